// The executable's view of the game: the product's level list, installed on the engine.
#include "game/game.hpp"

#include "engine/harness/engine.hpp"
#include "game/common/game_install.hpp"
#include "game/common/level_list.hpp"

namespace fo::game {

void install(Engine& engine) { installGame(engine, productLevelList()); }

std::string levelList() { return productLevelList().describe(); }

std::optional<std::string> openLevel(Engine& engine, int index) { return openLevelAtStart(engine, index); }

}  // namespace fo::game
