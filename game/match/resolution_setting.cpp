/*
 * Makes a single correction per start: Follow waits, then apply checks what it needs and rewrites
 * the y position, setting applied_ only when it got that far.
 */
#include "game/match/resolution_setting.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"

namespace fo::game {

Routine ResolutionSetting::Follow() {
    co_await nextFrame();
    co_await nextFrame();
    apply();
}

void ResolutionSetting::apply() {
    Level* level = script.get();
    if (!level) {
        log().debug("ResolutionSetting on " + gameObject().path() + ": no Level to follow");
        return;
    }
    // The negated comparison refuses NaN along with zero and negatives; isfinite refuses infinity,
    // which would bring y to 0.
    if (!(level->camSize > 0) || !std::isfinite(level->camSize)) {
        log().debug("ResolutionSetting on " + gameObject().path() + ": camSize " + std::to_string(level->camSize) +
                    " is not a positive size");
        return;
    }
    Camera* cam = Camera::main(scene());
    if (!cam) {
        log().debug("ResolutionSetting on " + gameObject().path() + ": no main camera");
        return;
    }
    Vec3 p = transform().position();
    // With orthographicSize 6 and camSize 5, a y of 2 becomes 2.4. It scales the current position,
    // so a second run would scale it again.
    p.y *= cam->orthographicSize / level->camSize;
    transform().setPosition(p);
    applied_ = true;
}

}  // namespace fo::game
