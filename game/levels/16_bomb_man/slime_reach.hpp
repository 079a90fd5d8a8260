// How soon a slime could touch a bomber on each tile: the slimes walk the floor at their
// own pace, turn back from a ticking bomb (so its tile is shut to them until it has gone
// off) and come through a brick once a forecast blast has broken it. A bomber's way out of
// a blast is only a way out where it is through each tile before any slime can be there.
#pragma once

#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "game/levels/16_bomb_man/blast_forecast.hpp"

namespace fo::game::bomber {

// A slime that sets off from `at` `from` seconds from now (one yet to come out of a spawn
// point sets off later).
struct SlimeStart {
    TileCell at;
    float from = 0;
};

class SlimeReach {
public:
    // No slime anywhere: every tile is free of them for ever.
    SlimeReach() = default;
    // `secondsPerTile` is the slimes' pace; `touchTiles` how far from a tile's centre a slime
    // already touches a bomber standing on it (half of both bodies).
    SlimeReach(const std::vector<TileCell>& slimes, const TileQuery& tileAt, const BlastForecast& blasts,
               float secondsPerTile, float touchTiles);
    SlimeReach(const std::vector<SlimeStart>& slimes, const TileQuery& tileAt, const BlastForecast& blasts,
               float secondsPerTile, float touchTiles);

    // Seconds until a slime could first touch a bomber on `c`; none when no slime gets there.
    std::optional<float> touchAt(TileCell c) const;

private:
    struct CellOrder {
        bool operator()(TileCell a, TileCell b) const { return std::tie(a.x, a.y) < std::tie(b.x, b.y); }
    };
    std::map<TileCell, float, CellOrder> arrival_;
    float touchSeconds_ = 0;
};

}  // namespace fo::game::bomber
