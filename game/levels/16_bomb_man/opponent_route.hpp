// The computer bomber's way to the other bomber: the cheapest walk over the arena's tiles
// where a standing brick can be walked through at the price of bombing it first, from a
// tile the bomber can get away from that bomb. The first brick on that way is the one worth
// breaking; with none on it, the other bomber is in walking reach.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "game/levels/16_bomb_man/blast_forecast.hpp"

namespace fo::game::bomber {

// A brick costs this many plain tiles: the walk up to it, the bomb, the flight and the
// wait for the blast before the way is open.
inline constexpr int kBrickTileCost = 6;

struct RouteRules {
    TileQuery tileAt;
    // Tiles the walk keeps off (a slime there or next to it); the start is never one.
    std::function<bool(TileCell)> keepOff = [](TileCell) { return false; };
    // Whether a bomb laid on this tile could be walked away from in time.
    std::function<bool(TileCell)> canBombFrom = [](TileCell) { return true; };
    // Extra price of stepping on a tile (a slime may appear there).
    std::function<int(TileCell)> extraCost = [](TileCell) { return 0; };
    int brickCost = kBrickTileCost;
};

struct OpponentRoute {
    std::vector<TileCell> tiles;       // from the start to the goal, both included
    std::optional<size_t> firstBrick;  // index in `tiles` of the first standing brick
};

// Cheapest first over floor and bricks (walls stop it); none when nothing but walls, kept-off
// tiles and bricks that cannot be bombed safely lie between.
std::optional<OpponentRoute> routeThroughBricks(TileCell from, TileCell to, const RouteRules& rules);

}  // namespace fo::game::bomber
