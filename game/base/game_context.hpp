// What the game installs once per runtime and every game scene reads: the level list in
// use (the product's, or a test list), which games carry a lock badge, and the names of
// the two scenes.
#pragma once

#include <string>
#include <vector>

#include "game/base/level_list.hpp"

namespace fo {
class Runtime;
}

namespace fo::game {

inline constexpr const char* kGameSceneName = "Game";
// The start-up scene: the splash, which then loads the game scene.
inline constexpr const char* kSplashSceneName = "Splash";

struct GameContext {
    LevelList levels;
    std::vector<int> lockBadges;  // level numbers whose buttons carry a lock badge
};

void installGameContext(Runtime& rt, LevelList levels, std::vector<int> lockBadges = {});
// The installed level list; an empty one when the game was not installed.
const LevelList& levelListOf(Runtime& rt);
// Whether the button of `level` carries a lock badge in this install.
bool hasLockBadge(Runtime& rt, int level);

}  // namespace fo::game
