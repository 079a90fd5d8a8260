// What the executable asks of the game: register its scenes and open the first one, list
// the mini-games, and open one by level index.
#pragma once

#include <optional>
#include <string>

namespace fo {
class Engine;
}

namespace fo::game {

// Registers every scene and loads the start-up scene.
void install(Engine& engine);
// One line per mini-game: index, name key, title, and whether it is built.
std::string levelList();
// Opens level `index` from the home screen. On failure returns why (naming the valid range).
std::optional<std::string> openLevel(Engine& engine, int index);

}  // namespace fo::game
