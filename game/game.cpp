// The executable's view of the game: the product's level list, installed on the engine.
#include "game/game.hpp"

#include "engine/harness/engine.hpp"
#include "game/game_install.hpp"
#include "game/base/level_list.hpp"
#include "game/base/lock_badges.hpp"

namespace fo::game {

// The application starts on the splash, which then loads the game scene.
void install(Engine& engine) {
    installGame(engine, productLevelList(), {.start = StartScene::Splash, .lockBadges = productLockBadges()});
}

std::string levelList() { return productLevelList().describe(); }

std::optional<std::string> openLevel(Engine& engine, int index) { return openLevelAtStart(engine, index); }

}  // namespace fo::game
