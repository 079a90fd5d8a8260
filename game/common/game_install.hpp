// Installs the game on an engine with a given level list: the product's (game.cpp) or a
// test list. Registers the game scene, the design-event log, and loads the game scene.
#pragma once

#include <optional>
#include <string>

#include "game/common/level_list.hpp"

namespace fo {
class Engine;
}

namespace fo::game {

void installGame(Engine& engine, LevelList levels);
// Opens level `index` as the game starts (the developer switch of the game manager), after
// checking it can be opened; otherwise says why, naming the valid range.
std::optional<std::string> openLevelAtStart(Engine& engine, int index);

}  // namespace fo::game
