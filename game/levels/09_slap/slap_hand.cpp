/*
 * Carries out a hand's actions as tweens and keeps its collider, drawing order and effects in
 * step. An action starts with begin(), then moveTo, scaleTo or squashThenReturn set the hand
 * going, and finish() closes it. Move, scale and arrow fade each have their own handle, so
 * starting one replaces only its predecessor. The collider is built for one scale, so the touch
 * and slap tests call syncShape on the hand they ask about before they query it.
 */
#include "game/levels/09_slap/slap_hand.hpp"

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"
#include "engine/graphics/renderer2d.hpp"
#include "engine/physics2d/physics_world2d.hpp"
#include "game/levels/09_slap/slap_rules.hpp"

namespace fo::game {

namespace {

constexpr float kStarsPopSeconds = 0.15f;

void forEachRenderer(const Handle<GameObject>& root, const std::function<void(Renderer2D&)>& fn) {
    GameObject* g = root.get();
    if (!g) return;
    std::vector<Renderer2D*> all;
    g->getComponentsInChildren<Renderer2D>(all, true);
    for (Renderer2D* r : all) fn(*r);
}

// A missing object gives the origin, the middle of the table, so moveTo checks its handle before
// it asks for a place.
Vec2 placeOf(const Handle<GameObject>& where) {
    GameObject* g = where.get();
    return g ? g->transform().position2D() : Vec2{};
}

}  // namespace

const char* handActionName(HandAction a) {
    switch (a) {
        case HandAction::None: return "None";
        case HandAction::Advance: return "Advance";
        case HandAction::Slap: return "Slap";
        case HandAction::Dodge: return "Dodge";
    }
    return "?";
}

// Only move and scale stop here; an arrow fade runs on. The caller gets the old action back
// because its remaining cleanup is the caller's to do.
HandAction SlapHand::begin(HandAction next) {
    HandAction cut = action_;
    move_.kill();
    scale_.kill();
    action_ = next;
    return cut;
}

// The check matters when ends arrive late: finish(Slap) while a Dodge runs leaves the Dodge in
// place.
void SlapHand::finish(HandAction done) {
    if (action_ == done) action_ = HandAction::None;
}

void SlapHand::moveTo(const Handle<GameObject>& where, float seconds, std::optional<Ease> ease,
                      std::function<void()> onArrive, float delay) {
    // Without a target the callback runs at once, before this call returns and without the delay,
    // so a chain of steps still reaches its end.
    if (!where) {
        log().debug("SlapHand " + gameObject().path() + ": a position object is missing; the hand stays");
        if (onArrive) onArrive();
        return;
    }
    move_.kill();
    move_ = tween::moveXY(gameObject(), placeOf(where), seconds);
    if (ease) move_.setEase(*ease);
    if (delay > 0) move_.setDelay(delay);
    if (onArrive) move_.onComplete(std::move(onArrive));
}

void SlapHand::scaleTo(float uniform, float seconds, std::optional<Ease> ease) {
    scale_.kill();
    scale_ = tween::scaleTo(gameObject(), uniform, seconds);
    if (ease) scale_.setEase(*ease);
}

// The squash takes 2 * 0.05 = 0.1 s and the return starts at 0.125 s, for the scale through the
// insert time and for the move through its delay. Both then last `seconds`, so growth and travel
// end together: with 0.35 s that is 0.475 s after the landing.
void SlapHand::squashThenReturn(const Handle<GameObject>& where, float seconds, std::optional<Ease> scaleEase,
                                std::function<void()> onArrive) {
    scale_.kill();
    TweenHandle squash = tween::scaleTo(gameObject(), slap::kSquashScale, slap::kSquashSeconds);
    squash.setLoops(2, LoopType::Yoyo);
    TweenHandle back = tween::scaleTo(gameObject(), slap::kRestScale, seconds);
    if (scaleEase) back.setEase(*scaleEase);
    scale_ = tween::sequence(gameObject()).append(squash).insert(slap::kReturnDelay, back);
    moveTo(where, seconds, std::nullopt, std::move(onArrive), slap::kReturnDelay);
}

void SlapHand::setShape(HandShape shape) {
    // This overrides every request, Rest included, so callers need not know who drives the hand.
    if (drivenByComputer) shape = HandShape::Computer;
    BoxCollider2D* c = collider.get();
    if (!c) return;
    const slap::HandShapeBox& box = shape == HandShape::Rest       ? slap::kRestShape
                                    : shape == HandShape::Computer ? slap::kComputerShape
                                    : isRed                        ? slap::kRedActionShape
                                                                   : slap::kBlueActionShape;
    shape_ = shape;
    if (!(c->offset() == box.offset)) c->setOffset(box.offset);
    if (!(c->size() == box.size)) c->setSize(box.size);
    builtScale_ = transform().lossyScale();
}

void SlapHand::setOrder(int order) {
    order_ = order;
    forEachRenderer(sprite, [order](Renderer2D& r) { r.sortingOrder = order; });
}

// Rebuilds only when the scale differs from the one last noted. builtScale_ starts at zero, so the
// first call on a hand of normal scale does rebuild.
void SlapHand::syncShape() {
    BoxCollider2D* c = collider.get();
    if (!c) return;
    Vec3 s = transform().lossyScale();
    if (s == builtScale_) return;
    builtScale_ = s;
    c->refresh();
}

bool SlapHand::covers(Vec2 world) {
    BoxCollider2D* c = collider.get();
    if (!c || !c->isActiveAndEnabled()) return false;
    // Scale first, then transforms: the point is tested against where the hand is now, even in the
    // middle of a move.
    syncShape();
    if (auto* physics = runtime().findSystem<PhysicsWorld2D>()) physics->syncTransforms();
    return c->overlapPoint(world);
}

Vec2 SlapHand::rayPoint() const {
    GameObject* g = rayPos.get();
    return g ? g->transform().position2D() : transform().position2D();
}

bool SlapHand::opponentUnderRay() {
    auto* physics = runtime().findSystem<PhysicsWorld2D>();
    if (!physics) {
        log().debug("SlapHand: no 2D physics; a slap finds nothing");
        return false;
    }
    // The other hand's collider is the one being tested, so it is that hand, not this one, whose
    // shape must match its scale.
    if (SlapHand* other = opponent.get()) other->syncShape();
    QueryFilter2D filter;
    filter.layerMask = layers;
    return physics->overlapPoint(rayPoint(), filter) != nullptr;
}

void SlapHand::showStars(bool on) {
    GameObject* s = slapStars.get();
    if (!s) return;
    // An earlier pop or turn must stop before the scale is set below, or it would go on writing
    // over the new start.
    tween::killTweensOf(*s);
    s->setActive(on);
    if (!on) return;
    s->transform().setPosition(rayPoint());
    s->transform().localScale = {0.3f, 0.3f, 1};
    tween::scaleTo(*s, 1.0f, kStarsPopSeconds).setEase(Ease::OutBack);
    // The turn lasts 0.125 + 0.35 = 0.475 s, as long as a landed touch slap takes to wait and
    // return.
    tween::localRotateZ(*s, 25, slap::kReturnDelay + slap::kSlapSeconds).setRelative();
}

void SlapHand::applyArrowAlpha() {
    float a = arrowAlpha_;
    forEachRenderer(arrow, [a](Renderer2D& r) { r.color.a = a; });
}

void SlapHand::showArrow() {
    if (GameObject* a = arrow.get()) a->setActive(true);
}

void SlapHand::fadeArrow(float alpha, float seconds) {
    arrowFade_.kill();
    // The fade runs on arrowAlpha_ and copies each value to the renderers, so a fade that replaces
    // another goes on from the alpha reached.
    arrowFade_ = tween::to<float>(
        TweenTarget(static_cast<const Component&>(*this)), [this] { return arrowAlpha_; },
        [this](float v) {
            arrowAlpha_ = v;
            applyArrowAlpha();
        },
        alpha, seconds);
}

void SlapHand::hideArrow() {
    if (GameObject* a = arrow.get()) a->setActive(false);
    fadeArrow(1, slap::kArrowResetSeconds);
}

void SlapHand::resetToStart() {
    tween::killTweensOf(gameObject());
    // The arrow fade is bound to this component and not to the game object, so it needs its own
    // kill.
    tween::killTweensOf(static_cast<const Component&>(*this));
    move_ = scale_ = arrowFade_ = TweenHandle{};
    action_ = HandAction::None;
    if (GameObject* rest = origHandPos.get()) transform().setPosition(rest->transform().position2D());
    transform().localScale = {slap::kRestScale, slap::kRestScale, 1};
    setShape(HandShape::Rest);
    setOrder(slap::kOrderResting);
    showStars(false);
    if (GameObject* a = arrow.get()) a->setActive(false);
    // Set directly, since hideArrow would start a new fade after everything has just been stopped.
    arrowAlpha_ = 1;
    applyArrowAlpha();
    syncShape();
}

void SlapHand::inspect(Inspector& out) const {
    const char* shapeName = shape_ == HandShape::Rest ? "Rest" : shape_ == HandShape::Computer ? "Computer" : "Action";
    out.field("isRed", isRed)
        .field("action", std::string(handActionName(action_)))
        .field("shape", std::string(shapeName))
        .field("order", order_)
        .field("arrowAlpha", arrowAlpha_)
        .field("drivenByComputer", drivenByComputer);
}

}  // namespace fo::game
