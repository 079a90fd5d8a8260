/*
 * Follows one finger from press to release, asks the swipe component for a target and passes that
 * to the level to act on. Only the finger that began a swipe can finish it. Each update drops the
 * swipe if that finger is no longer held or the input gate has closed.
 */
#include "game/levels/12_penalty_kicks/level_12_trigger.hpp"

#include <algorithm>

#include "game/levels/12_penalty_kicks/level_12.hpp"
#include "game/levels/12_penalty_kicks/level_12_swipe.hpp"

namespace fo::game {

void Level_12_Trigger::onPress(const PointerEventData& e) {
    if (isSwiping) return;
    isSwiping = true;
    touchId = e.pointerId;
    startPos = e.worldPosition;
}

void Level_12_Trigger::onRelease(const PointerEventData& e) {
    if (!isSwiping || e.pointerId != touchId) return;
    if (e.cancelled) {
        EndSwipe();
        return;
    }
    endPos = e.worldPosition;
    const Vec2 from = startPos;
    // Ended before acting, so the zone can already take a new press whatever the kick or dive sets
    // off.
    EndSwipe();
    Swiped(from, endPos);
}

void Level_12_Trigger::update() {
    if (!isSwiping) return;
    const auto& held = heldPointers();
    const bool stillDown = std::find(held.begin(), held.end(), touchId) != held.end();
    if (!stillDown || !gateOpen()) EndSwipe();
}

void Level_12_Trigger::EndSwipe() {
    isSwiping = false;
    touchId = -1;
}

void Level_12_Trigger::Swiped(Vec2 from, Vec2 to) {
    Level_12* g = level.get();
    Level_12_Swipe* s = _Swipe.get();
    if (!g || !s || (to - from).length() <= kMinSwipe) return;
    const bool kickTurn = g->currentState == GameState::Player1Turn || g->currentState == GameState::Player2Turn;
    if (isFootBall && kickTurn) {
        if (auto aim = s->GetGoalPosition(to)) g->TriggerClicked(*aim);
    } else if (!g->isGoal) {
        // The keeper's zone gets here in any state, the ball's only outside a kick turn; once a
        // goal is scored no dive is sent.
        if (auto dive = s->GetGoalKeeperPosition(to)) g->TriggerClickedForGoalKeeper(*dive);
    }
}

void Level_12_Trigger::inspect(Inspector& out) const {
    out.field("isFootBall", isFootBall).field("isSwiping", isSwiping).field("touchId", touchId);
}

}  // namespace fo::game
