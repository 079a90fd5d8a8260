// Sumo push under the tap duel's fixture: its scene, and where its wrestlers stand.
#pragma once

#include "game/kit/tap_duel/tests/tap_duel_fixture.hpp"
#include "game/levels/11_sumo/level_11.hpp"
#include "game/levels/11_sumo/level_11_scene.hpp"

namespace fo::game::testing {

struct Sumo {
    using Controller = Level_11;
    using Figure = Level_11_Sumo;
    using Computer = Level_11_AI;
    static constexpr const char* kKey = "Sumo";
    static constexpr auto build = buildLevel11;
    static constexpr auto draw = drawLevel11;
    static constexpr float kStartY = 0.62f;
    // Blue just inside its line and red against it, a hair apart: red's one shove drives
    // blue out.
    static constexpr float kSlideShort = 0.3f, kSlideGap = 1.21f, kSlideSeconds = 0.8f;
};

using SumoTest = TapDuelTest<Sumo>;

}  // namespace fo::game::testing
