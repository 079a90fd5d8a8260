// Room to move away from the slimes: the tiles a bomber can walk to before any slime could
// touch it there. A corridor's dead end looks safe from a slime until the slime comes in
// after it; counting the room ahead of each step shows the dead end for the trap it is.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "game/levels/16_bomb_man/slime_reach.hpp"

namespace fo::game::bomber {

struct ClearanceRules {
    TileQuery tileAt;
    // Tiles it cannot walk onto (a ticking bomb).
    std::function<bool(TileCell)> shut = [](TileCell) { return false; };
    float secondsPerTile = 1;
    // Spare time it keeps over a slime on every tile it counts.
    float margin = 0;
};

struct Room {
    int tiles = 0;  // reached, each before a slime could touch the bomber there
    // Seconds until the slimes could have it cornered: the latest a slime reaches any of
    // those tiles (infinite when one of them is out of every slime's way).
    float lasts = 0;
};

// The room ahead of a bomber that sets off from `from` `startDelay` seconds from now.
Room roomAhead(TileCell from, float startDelay, const SlimeReach& slimes, const ClearanceRules& rules);

// Of staying on `from` and the steps to its neighbours, the one whose room lasts longest
// (then the tile a slime reaches later, then the bigger room; staying, then up, down, left,
// right, first on ties).
TileCell roomiestStep(TileCell from, const SlimeReach& slimes, const ClearanceRules& rules);

// A way out of a blast that keeps clear of the slimes: each tile is left before a slime
// could touch the bomber there, and it ends where the room ahead lasts `hold` seconds past
// the arrival. `slimes` must outlive the rules.
WayOutRules clearOfSlimes(const SlimeReach& slimes, const ClearanceRules& rules, float hold);

// Plain walking steps from `from` to every tile it can reach.
std::map<TileCell, int, bool (*)(TileCell, TileCell)> walkSteps(TileCell from, const ClearanceRules& rules);

}  // namespace fo::game::bomber
