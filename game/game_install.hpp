// Installs the game on an engine with a given level list: the product's (game.cpp) or a
// test list. Registers both scenes and the design-event log, and loads the first scene:
// the splash, as the application starts, or the game scene straight away (tests, tools).
// Either way it is a start: the tournament keys and the list's scroll position are reset
// (by the splash, or here before the game scene loads).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/base/level_list.hpp"

namespace fo {
class Engine;
}

namespace fo::game {

enum class StartScene { Game, Splash };

struct GameSetup {
    StartScene start = StartScene::Game;
    // Level numbers whose buttons carry a lock badge; none unless asked (the product asks
    // for productLockBadges()).
    std::vector<int> lockBadges;
};

void installGame(Engine& engine, LevelList levels, GameSetup setup = {});
// Opens level `index` as the game starts (the developer switch of the game manager), after
// checking it can be opened; otherwise says why, naming the valid range. Started on the
// splash, the game skips it (doing its start-up resets) and goes to the game scene.
std::optional<std::string> openLevelAtStart(Engine& engine, int index);

}  // namespace fo::game
