// What the game installs once per runtime and every game scene reads: the level list in
// use (the product's, or a test list) and the name of the game scene.
#pragma once

#include <string>

#include "game/common/level_list.hpp"

namespace fo {
class Runtime;
}

namespace fo::game {

inline constexpr const char* kGameSceneName = "Game";

struct GameContext {
    LevelList levels;
};

void installGameContext(Runtime& rt, LevelList levels);
// The installed level list; an empty one when the game was not installed.
const LevelList& levelListOf(Runtime& rt);

}  // namespace fo::game
