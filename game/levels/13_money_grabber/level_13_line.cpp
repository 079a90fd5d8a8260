/*
 * Joins a hand fixed to a piece of money with a dot that follows a finger, a key hand or the
 * computer's own drift. Init ties the line to its piece; update then keeps the target point fresh
 * each frame, while fixedUpdate moves the dot and works out the pull, the drawing and the colour.
 * _worldPos carries the point from one to the other. EndDragging closes the line and destroys its
 * object, and _active guards the steps after it.
 */
#include "game/levels/13_money_grabber/level_13_line.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.hpp"
#include "engine/core/time.hpp"
#include "engine/graphics/camera_component.hpp"
#include "game/kit/gated_input.hpp"
#include "game/levels/13_money_grabber/level_13.hpp"
#include "game/levels/13_money_grabber/level_13_key_hand.hpp"
#include "game/levels/13_money_grabber/level_13_money.hpp"

namespace fo::game {

using namespace money;

namespace {
// The line thins as it stretches, like the elastic it is.
constexpr float kThickest = 0.16f, kThinnest = 0.06f, kThinningPerUnit = 0.012f;

Vec2 at(const Handle<GameObject>& h) {
    // A missing object counts as lying at the origin.
    const GameObject* g = h.get();
    return g ? g->transform().position2D() : Vec2{};
}
}  // namespace

void Level_13_Line::Init(Level_13_Money& target, Level_13& controller, bool ai, const PointerState* touch,
                         Level_13_KeyHand* hand) {
    lineOffset = {0, 0, -1};
    isAILine = ai;
    // Touch ids below 0 are refused by TryGetTouch, so -1 stands for no finger.
    touchID = touch ? touch->id : -1;
    // Together with the frame number below, this tells the line's own press from a later one with
    // the same id.
    pressTime_ = touch ? touch->pressTime : 0;
    madeOnFrame_ = runtime().time().frameCount;
    keyHand = Handle<Level_13_KeyHand>(hand);
    level = Handle<Level_13>(&controller);
    _TargetMoney = Handle<Level_13_Money>(&target);
    // The piece keeps a list of its lines, and several may be on it at once. While held it gets
    // the held drag, which EndDragging takes back after the last line.
    target.draggingLines.push_back(Handle<Level_13_Line>(this));
    target.level = level;
    if (Rigidbody2D* body = target.rb.get()) body->setLinearDrag(kHeldDrag);
    if (GameObject* h = _hand.get()) {
        // As a child of the piece, the hand moves and turns with it, so the grab point stays fixed
        // on the money.
        h->setParent(&target.gameObject(), true);
        h->setActive(true);
    }
    setActive(_dot, true);
    _worldPos = at(_dot);
    previousPosition = Vec3{_worldPos, 0};
    _velocity = {};
    direction = {};
    curIsRed = false;  // so the red look below is put on
    SetColor(true);
    _active = true;
    // Both ends start at the dot, so nothing is drawn stretched before the first physics step.
    if (LineRenderer* r = lineRenderer.get()) r->points = {_worldPos, _worldPos};
}

bool Level_13_Line::TryGetTouch(int id, const PointerState*& touch) const {
    touch = nullptr;
    const InputSystem* input = runtime().findSystem<InputSystem>();
    const PointerState* p = input && id >= 0 ? input->pointer(id) : nullptr;
    if (!p || p->phase == PointerPhase::Ended || p->cancelled) return false;
    // The same id pressed again is another touch: a lift and a new press may both fall
    // between two looks.
    if (p->pressTime != pressTime_) return false;
    // The line's own touch can be in Began on the frame that made the line; seen in that phase on
    // a later frame, it is a new press.
    if (p->phase == PointerPhase::Began && runtime().time().frameCount != madeOnFrame_) return false;
    touch = p;
    return true;
}

void Level_13_Line::HandleInput(Vec2 screenPoint) {
    // Without a main camera the last point stays in force.
    if (Camera* cam = Camera::main(scene())) _worldPos = cam->screenToWorld(screenPoint);
}

void Level_13_Line::HandleAIInput() {
    const Level_13* l = level.get();
    const Level_13_AI* ai = l ? l->aiController.get() : nullptr;
    const float speed = ai ? ai->moveSpeed : kAIMoveSpeed;
    const Vec2 dot = at(_dot);
    // Each step covers a share of the way that is left, so the dot slows as it nears the slot. A
    // speed of 0.5 with steps of 0.02 s gives 0.01, one hundredth of the rest. The clamp keeps a
    // high speed from overshooting.
    const float t = std::clamp(speed * time().fixedDeltaTime, 0.0f, 1.0f);
    _worldPos = dot + (l ? l->slot(false) - dot : Vec2{}) * t;
}

// False means the line has just been ended and the caller must stop working with it.
bool Level_13_Line::follow() {
    if (isAILine) return true;
    if (!inputGateOpen(runtime())) {
        EndDragging();
        return false;
    }
    if (keyHand) {
        const Level_13_KeyHand* k = keyHand.get();
        // The hand no longer naming this line as its own is the sign of release, and covers a hand
        // that is gone or has taken another line.
        if (!k || k->holding() != this) {
            EndDragging();
            return false;
        }
        _worldPos = k->point();
        return true;
    }
    const PointerState* touch = nullptr;
    if (!TryGetTouch(touchID, touch)) {
        EndDragging();
        return false;
    }
    HandleInput(touch->position);
    return true;
}

// Every frame: a finger is followed (and let go of) even in frames without a physics step.
void Level_13_Line::update() {
    // Refreshes the point but moves nothing; dot, pull and drawing wait for the physics step.
    if (_active) follow();
}

void Level_13_Line::fixedUpdate() {
    if (!_active) return;
    const Level_13_Money* m = _TargetMoney.get();
    // A piece that can no longer move ends the line, the computer's included.
    if (!m || !m->canMove) {
        EndDragging();
        return;
    }
    if (isAILine) HandleAIInput();
    else if (!follow()) return;
    HandleRotationAndVelocity();
}

void Level_13_Line::HandleRotationAndVelocity() {
    GameObject* dot = _dot.get();
    GameObject* hand = _hand.get();
    const Level_13_Money* m = _TargetMoney.get();
    const Level_13* l = level.get();
    if (!dot || !hand || !m || !l) return;
    dot->transform().setPosition(Vec3{_worldPos, 0});
    // Read anew each step, because the piece may have carried the hand along since the last one.
    const Vec2 from = hand->transform().position2D();
    direction = money::direction(_worldPos - from);
    // With no direction (the dot on the hand) the hand keeps the way it points.
    if (direction != Vec2{}) hand->transform().setRotationZ(std::atan2(direction.y, direction.x) * kRad2Deg - 90);
    // The computer's line passes 0 where a player's passes _error.
    _velocity = pull(from, _worldPos, m->dragSpeed, l->distanceMultiplier, isAILine ? 0 : _error);
    if (LineRenderer* r = lineRenderer.get()) {
        const Vec2 offset = lineOffset.xy();
        r->points = {_worldPos + offset, from + offset};
        // At 5 units the width is 0.16 - 0.06 = 0.10; from about 8.3 units on it stays at 0.06.
        const float w = std::clamp(kThickest - kThinningPerUnit * Vec2::distance(_worldPos, from), kThinnest, kThickest);
        r->setWidth(w);
    }
    applyColorRule();
}

void Level_13_Line::applyColorRule() {
    const Level_13* l = level.get();
    const Vec2 dot = _worldPos;
    const Vec2 prev = previousPosition.xy();
    // Stored before the early returns, so the next call compares against this step's point even if
    // no colour was decided now.
    previousPosition = Vec3{dot, 0};
    if (!l) return;
    const GameObject* red = l->redSafe.get();
    const GameObject* blue = l->blueSafe.get();
    if (!red || !blue) return;
    const std::optional<bool> look = lookAfterMove(prev, dot, at(_hand), transform().position2D(),
                                                   red->transform().position2D(), blue->transform().position2D());
    // No value means the move decided nothing and the present look stays.
    if (look) SetColor(*look);
}

void Level_13_Line::SetColor(bool isRed) {
    // Nothing is switched when the look is unchanged, which is why Init has to set the opposite
    // value before its first call.
    if (isRed == curIsRed) return;
    curIsRed = isRed;
    setActive(redHand, isRed);
    setActive(blueHand, !isRed);
    setActive(redDot, isRed);
    setActive(blueDot, !isRed);
    if (LineRenderer* r = lineRenderer.get()) r->setColors(isRed ? redLine : blueLine);
}

void Level_13_Line::EndDragging() {
    if (!_active) return;
    // Cleared before anything else, so a second call does nothing and the piece's count of active
    // lines is taken with this one already off.
    _active = false;
    _velocity = {};
    if (Level_13_Money* m = _TargetMoney.get())
        if (Rigidbody2D* body = m->rb.get(); body && m->activeLines() == 0) body->setLinearDrag(kLooseDrag);
    if (GameObject* h = _hand.get()) {
        h->setActive(false);
        // Taken back from the piece so that it goes with the line's object.
        h->setParent(&gameObject(), true);
    }
    // A line let go is done with: it goes rather than piling up switched off.
    scene().destroy(gameObject());
}

void Level_13_Line::onDestroy() {
    // Covers a line destroyed without EndDragging: its hand would still hang on the piece and stay
    // behind there.
    GameObject* h = _hand.get();
    if (h && h->parent() != &gameObject()) scene().destroy(*h);
}

void Level_13_Line::inspect(Inspector& out) const {
    out.field("_active", _active)
        .field("isAILine", isAILine)
        .field("touchID", touchID)
        .field("curIsRed", curIsRed)
        .field("_velocity", _velocity)
        .field("_worldPos", _worldPos);
}

}  // namespace fo::game
