// Where the built mini-games join the product's level list. Each mini-game folder defines
// its registration function and names it in its CMakeLists.txt (faceoff_register_level);
// the build writes registerBuiltLevels from those lines, so no shared file names a game.
#pragma once

namespace fo::game {

class LevelList;

// Registers every mini-game that is built, each under its name key (generated).
void registerBuiltLevels(LevelList& list);

}  // namespace fo::game
