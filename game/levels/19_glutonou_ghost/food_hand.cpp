/*
 * Carries a hand through a reach as a chain of tween endings and delayed calls. PickFoodItem marks
 * the hand busy and moves it; on arrival CheckFoodOnTable asks the level for the food under it,
 * and the answer leads to grabbed or slapped. Both paths end in goHome and clear the busy flag,
 * the slapped one only after its stars. Points go to the level first and are shown from its total.
 * A reset has to stop tweens and delayed calls alike, or a step of the old chain would run in the
 * new match.
 */
#include "game/levels/19_glutonou_ghost/food_hand.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"
#include "engine/effects/animator.hpp"
#include "engine/physics2d/physics_world2d.hpp"
#include "engine/tween/tweens.hpp"
#include "game/feedback/sound_manager.hpp"
#include "game/levels/19_glutonou_ghost/food_grab_rules.hpp"
#include "game/levels/19_glutonou_ghost/level_19.hpp"
#include "game/levels/19_glutonou_ghost/level_19_food.hpp"

namespace fo::game {

using namespace food;

namespace {

void show(const Handle<GameObject>& h, bool on) {
    if (GameObject* g = h.get(); g && g->activeSelf() != on) g->setActive(on);
}

// Callers pass the hand's own height as the fallback, so without a marker the hand stays level and
// the rest of the chain still follows.
float heightOf(const Handle<GameObject>& h, float otherwise) {
    GameObject* g = h.get();
    return g ? g->transform().position().y : otherwise;
}

void killTweens(const Handle<GameObject>& h) {
    if (GameObject* g = h.get()) tween::killTweensOf(*g);
}

void playSound(Runtime& rt, const SoundClip& clip) {
    if (SoundManager* s = SoundManager::Instance(rt)) s->PlayClip(clip, true);
}

}  // namespace

// Old tweens are killed before the new ones are made, since stopMotion would otherwise kill the
// reach itself. A hand without a level also refuses, because nothing could judge its grab.
bool FoodHand::PickFoodItem() {
    Level19* g = game();
    if (busy_ || !g) return false;
    stopMotion();
    setBusy(true);
    tween::scaleTo(gameObject(), kReachScale, kReachSeconds).setEase(Ease::Linear);
    // The food is judged on arrival, not at the press: a reach begun 0.2 seconds before the food
    // appears lands 0.15 seconds after it and can take it.
    tween::moveY(gameObject(), heightOf(handPickPos, transform().position().y), kReachSeconds)
        .setEase(Ease::Linear)
        .onComplete([this] { CheckFoodOnTable(); });
    return true;
}

// Looks at a single point, the probe's or else the hand's own position, and only on the layers
// given. Null covers no physics, an empty spot and a collider without a food component; the caller
// answers each with a slap.
Level19_Food* FoodHand::foodUnderHand() {
    auto* physics = runtime().findSystem<PhysicsWorld2D>();
    if (!physics) {
        log().debug("FoodHand: no 2D physics; the hand finds nothing on the table");
        return nullptr;
    }
    GameObject* probe = rayPos.get();
    Vec2 at = probe ? probe->transform().position2D() : transform().position2D();
    QueryFilter2D filter;
    filter.layerMask = layers;
    Collider2D* hit = physics->overlapPoint(at, filter);
    return hit ? hit->gameObject().getComponent<Level19_Food>() : nullptr;
}

// TakeServedFood both asks and claims. Once it returns true the serving is closed, so a second
// hand landing on the same food is slapped, and so is one that lands during the flicker.
void FoodHand::CheckFoodOnTable() {
    Level19* g = game();
    if (!g) return;
    Level19_Food* f = foodUnderHand();
    // The table gives the food to the first hand that finds it while it is served.
    if (f && g->TakeServedFood(*f, isRed)) grabbed(*f);
    else slapped();
}

void FoodHand::grabbed(Level19_Food& f) {
    Level19* g = game();
    ++grabs;
    playSound(runtime(), g->EatSound);
    CheckScore(f.food_id);
    show(openHand, false);
    showHeld(f.food_id);
    show(fist, true);
    // The fist stays until the hand is home, 0.35 seconds later, and only then may it reach again.
    goHome([this] {
        show(fist, false);
        show(openHand, true);
        setBusy(false);
    });
    invoke("RestartFoodShuffling", kRestartCallSeconds, [this] { RestartFoodShuffling(); });
}

// The spatula is only for show: if one of its three objects is missing, the stun below still runs.
// Its rest position is copied now, for the callback that sends it back.
void FoodHand::slapped() {
    ++slaps;
    GameObject* spatula = Spatula.get();
    GameObject* hit = SpatulaPos.get();
    GameObject* rest = SpatulaOrigPos.get();
    if (spatula && hit && rest) {
        Vec2 back = rest->transform().position2D();
        tween::moveXY(*spatula, hit->transform().position2D(), kSpatulaSeconds)
            .setEase(Ease::Linear)
            .onComplete([this, back] {
                if (Level19* g = game()) playSound(runtime(), g->slapSound);
                if (GameObject* burst = slapEffect.get()) {
                    // Leftovers of an earlier burst are cleared first, because the turn is
                    // relative to the current angle and the growth starts from the current size.
                    // The burst is full size after 0.5 seconds and is hidden when its turn ends at
                    // one second.
                    tween::killTweensOf(*burst);
                    burst->setActive(true);
                    burst->transform().setLocalRotationZ(0);
                    burst->transform().localScale = {1, 1, 1};
                    tween::scaleTo(*burst, kSlapEffectScale, kSlapEffectGrowSeconds).setEase(Ease::Linear);
                    tween::localRotateZ(*burst, -180, kSlapEffectTurnSeconds)
                        .setRelative()
                        .setEase(Ease::Linear)
                        .onComplete([this] {
                            if (GameObject* b = slapEffect.get()) {
                                b->transform().localScale = {1, 1, 1};
                                b->setActive(false);
                            }
                        });
                }
                if (GameObject* s = Spatula.get())
                    tween::moveXY(*s, back, kSpatulaSeconds).setEase(Ease::Linear).setDelay(kSpatulaSeconds);
            });
    } else {
        log().debug("FoodHand " + gameObject().path() + ": no spatula to slap with");
    }
    // Stunned: left at the table a moment, then home, then the stars.
    invoke("ReturnAfterSlap", kStunAtTableSeconds, [this] {
        goHome([this] {
            if (GameObject* s = stars.get()) {
                tween::killTweensOf(*s);
                s->transform().setLocalRotationZ(0);
                s->setActive(true);
                // Four quarter turns, one a second; the stun ends after three of them.
                tween::localRotateZ(*s, starsSpin * kStarTurns, float(kStarTurns) * 90.0f / kStarDegreesPerSecond)
                    .setRelative()
                    .setEase(Ease::Linear);
            }
            // Counted from the hand's arrival home, so a slapped hand is out for 1 + 0.35 + 3 =
            // 4.35 seconds from the moment it was judged.
            invoke("resetStars", kStarsSeconds, [this] { resetStars(); });
        });
    });
}

// Only the height and scale change. The callback hangs on the move, which lasts as long as the
// scaling, so the hand is at rest size when it runs.
void FoodHand::goHome(std::function<void()> arrived) {
    tween::killTweensOf(gameObject());
    tween::scaleTo(gameObject(), kRestScale, kReachSeconds).setEase(Ease::Linear);
    tween::moveY(gameObject(), heightOf(origPos, transform().position().y), kReachSeconds)
        .setEase(Ease::Linear)
        .onComplete(std::move(arrived));
}

// A food's id is also its worth: food 3 adds 3, the penalty food takes 5. When the level refuses
// the points, the score text, the popup and the win check are all skipped.
void FoodHand::CheckScore(int id) {
    Level19* g = game();
    if (!g) return;
    int delta = id == kPenaltyId ? -kPenaltyPoints : id;
    if (!g->AddPoints(isRed, delta)) return;
    showPoints(g->pointsOf(isRed));
    if (TextRenderer* p = popup.get()) {
        // Built from the id, so it agrees with the points taken as long as kPenaltyId and
        // kPenaltyPoints are equal, both 5 now.
        p->text = (id == kPenaltyId ? "-" : "+") + std::to_string(id);
        p->gameObject().setActive(true);
    }
    invoke("setOfScore", kPopupSeconds, [this] { setOfScore(); });
    // Comes last, so the winning total is already on screen when the match is decided.
    g->CheckWinCondition();
}

void FoodHand::showPoints(int points) {
    TextRenderer* t = score.get();
    if (!t) return;
    t->text = std::to_string(points);
    if (!zoomsScore) return;
    // The trigger is set only if the animator's controller has a Zoom parameter, so a score text
    // without that animation just changes its number.
    Animator* a = t->gameObject().getComponent<Animator>();
    if (a && a->controller() && a->controller()->parameterIndex("Zoom") >= 0) a->setTrigger("Zoom");
}

void FoodHand::setOfScore() {
    if (TextRenderer* p = popup.get()) p->gameObject().setActive(false);
}

// Ends the stun. The spin still has a second to run here, so it is killed before the stars are
// hidden.
void FoodHand::resetStars() {
    killTweens(stars);
    show(stars, false);
    setBusy(false);
}

void FoodHand::RestartFoodShuffling() {
    if (Level19* g = game()) g->RequestServing();
}

// The touch area is enabled exactly when the hand is not busy; the test skips the call when it
// already is in the right state.
void FoodHand::setBusy(bool on) {
    busy_ = on;
    if (BoxCollider2D* c = touchArea.get(); c && c->enabled() == on) c->setEnabled(!on);
}

// Stops tweens only. Delayed calls such as the return after a slap go on, which is why resetToRest
// also calls cancelInvoke.
void FoodHand::stopMotion() {
    tween::killTweensOf(gameObject());
    killTweens(Spatula);
    killTweens(slapEffect);
    killTweens(stars);
}

// An id with no drawing hides them all and leaves the fist empty.
void FoodHand::showHeld(int id) {
    for (auto& [heldId, object] : heldFoods) show(object, heldId == id);
}

// Motion and delayed calls stop before anything is put back, so nothing moves a piece after it is
// placed. This works from the middle of a reach or a stun, and the hand can reach again at once.
void FoodHand::resetToRest() {
    stopMotion();
    cancelInvoke();
    if (GameObject* rest = origPos.get()) transform().setPosition(rest->transform().position2D());
    transform().localScale = {kRestScale, kRestScale, 1};
    if (GameObject* s = Spatula.get(); s && SpatulaOrigPos.get())
        s->transform().setPosition(SpatulaOrigPos.get()->transform().position2D());
    if (GameObject* b = slapEffect.get()) {
        b->transform().localScale = {1, 1, 1};
        b->transform().setLocalRotationZ(0);
    }
    if (GameObject* s = stars.get()) s->transform().setLocalRotationZ(0);
    show(slapEffect, false);
    show(stars, false);
    show(fist, false);
    show(openHand, true);
    setOfScore();
    grabs = slaps = 0;
    setBusy(false);
}

void FoodHand::inspect(Inspector& out) const {
    out.field("isRed", isRed).field("busy", busy_).field("grabs", grabs).field("slaps", slaps);
}

}  // namespace fo::game
