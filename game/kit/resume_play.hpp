// Play that starts again once the input gate opens: a game with no countdown of its own
// restarts its play (the spawner, the clock, the serve, the computer) at once from the
// in-game restart button, and, when the restart came while a countdown or a panel still
// closes the gate, in the first frame the gate is open again.
//
// The wait is a routine of `owner` (the game's controller), so the next restart, whose
// Level::beginMatch stops every routine of the level, or the owner's deactivation ends it
// before `resume` runs; `resume` runs at most once, and at once when the gate is open now.
#pragma once

#include <functional>

#include "engine/core/component.hpp"

namespace fo::game {

void resumeOnceGateOpens(Component& owner, std::function<void()> resume);

}  // namespace fo::game
