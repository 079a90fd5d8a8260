/*
 * Sets a canvas's width-or-height match once, on waking, from its viewport's size; without a
 * canvas it logs a debug line and changes nothing.
 */
#include "game/base/multi_rez.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "game/base/canvas_match.hpp"

namespace fo::game {

void MultiRez::awake() {
    Canvas* c = canvasObj.get();
    if (!c) c = gameObject().getComponent<Canvas>();
    if (!c) {
        log().debug("MultiRez: no canvas on '" + gameObject().path() + "'");
        return;
    }
    Rect v = c->viewport();
    c->setMatchWidthOrHeight(clampedCanvasMatchWeight(v.w, v.h));
}

}  // namespace fo::game
