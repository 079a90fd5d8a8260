// Pull the rope under the tap duel's fixture: its scene, and where its pullers stand.
#pragma once

#include "game/kit/tap_duel/tests/tap_duel_fixture.hpp"
#include "game/levels/05_pull_the_rope/level_05.hpp"
#include "game/levels/05_pull_the_rope/level_05_scene.hpp"

namespace fo::game::testing {

struct PullTheRope {
    using Controller = Level_05;
    using Figure = Level_05_Sumo;
    using Computer = Level_05_AI;
    static constexpr const char* kKey = "PullTheRope";
    static constexpr auto build = buildLevel05;
    static constexpr auto draw = drawLevel05;
    static constexpr float kStartY = 1.95f;
    // Blue a hair short of its line and red the rope's length behind: red's one heave
    // drags blue over.
    static constexpr float kSlideShort = 0.1f, kSlideGap = 2 * kStartY, kSlideSeconds = 1.0f;
};

using RopeTest = TapDuelTest<PullTheRope>;

}  // namespace fo::game::testing
