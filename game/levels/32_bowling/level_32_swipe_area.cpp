/*
 * Passes one finger's press, drag and lift on to the level as screen points, holding that finger's
 * id from press to release.
 */
#include "game/levels/32_bowling/level_32_swipe_area.hpp"

#include "game/levels/32_bowling/level_32.hpp"

namespace fo::game {

void Level_32_SwipeArea::onPress(const PointerEventData& e) {
    if (finger_ >= 0) return;
    finger_ = e.pointerId;
    if (Level_32* g = level.get()) g->TouchBegan(e.screenPosition);
}

void Level_32_SwipeArea::onDragTo(const PointerEventData& e) {
    if (e.pointerId != finger_) return;
    if (Level_32* g = level.get()) g->TouchMoved(e.screenPosition);
}

void Level_32_SwipeArea::onRelease(const PointerEventData& e) {
    if (e.pointerId != finger_) return;
    // Freed before the level is looked up, so a missing level cannot leave the area held.
    finger_ = -1;
    Level_32* g = level.get();
    if (!g) return;
    if (e.cancelled) g->TouchCancelled();
    else g->TouchEnded(e.screenPosition);
}

}  // namespace fo::game
