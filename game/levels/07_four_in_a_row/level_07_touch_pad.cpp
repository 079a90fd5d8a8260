/*
 * Each press, drag and release looks the ball in play up afresh and hands it the finger id and
 * world position, so nothing is remembered between touches. With no controller or ball the touch
 * is dropped.
 */
#include "game/levels/07_four_in_a_row/level_07_touch_pad.hpp"

#include "game/levels/07_four_in_a_row/level_07.hpp"

namespace fo::game {

Level_07_Ball* Level_07_TouchPad::ball() const {
    Level_07* g = level.get();
    return g ? g->BallInPlay() : nullptr;
}

void Level_07_TouchPad::onPress(const PointerEventData& e) {
    if (Level_07_Ball* b = ball()) b->BeginDrag(e.pointerId, e.worldPosition);
}

void Level_07_TouchPad::onDragTo(const PointerEventData& e) {
    if (Level_07_Ball* b = ball()) b->DragTo(e.pointerId, e.worldPosition);
}

void Level_07_TouchPad::onRelease(const PointerEventData& e) {
    if (Level_07_Ball* b = ball()) b->EndDrag(e.pointerId, e.worldPosition, e.cancelled);
}

}  // namespace fo::game
