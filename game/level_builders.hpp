// Where the built mini-games join the product's level list. Each mini-game folder defines
// its registration function; adding one is one line in registerBuiltLevels (level_list.cpp
// keeps the numbers, the mini-game folder keeps everything else).
#pragma once

namespace fo::game {

class LevelList;

// Registers every mini-game that is built so far (none yet).
void registerBuiltLevels(LevelList& list);

}  // namespace fo::game
