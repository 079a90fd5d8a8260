// Where the ticking bombs will blow, and when: each bomb's cross with its own reach, stopped
// by walls and ended on the first brick, and the chains (a bomb under another's cross goes
// off with it). Plain tiles and numbers, so the computer bomber's safety can be checked
// without an arena, and the bombs measure their blasts by the same rule.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "game/levels/16_bomb_man/arena_layout.hpp"
#include "game/levels/16_bomb_man/arena_renderers.hpp"

namespace fo::game::bomber {

// What lies on a tile, as a blast and a walk see it.
using TileQuery = std::function<Tile(TileCell)>;

// A cross of `reach` tiles each way from `at`: an arm stops short of a wall and ends on the
// first brick it meets.
BlastArms blastArms(TileCell at, int reach, const TileQuery& tileAt);
bool underCross(TileCell bomb, const BlastArms& arms, TileCell c);

struct TickingBomb {
    TileCell tile;
    int reach = 2;
    float secondsLeft = 0;
};

class BlastForecast {
public:
    BlastForecast(std::vector<TickingBomb> bombs, const TileQuery& tileAt);

    // Seconds until the first blast over `c`; none when no ticking bomb reaches it.
    std::optional<float> blastAt(TileCell c) const;
    bool bombOn(TileCell c) const;
    // When each bomb goes off, chains counted, in the order given.
    const std::vector<float>& explodesAt() const { return explodesAt_; }

private:
    std::vector<TickingBomb> bombs_;
    std::vector<BlastArms> arms_;
    std::vector<float> explodesAt_;
};

// The shortest walk from `from` (its first tile) to a tile no blast reaches, over floor that
// holds no bomb but the one it may stand on, leaving each tile on the way `margin` seconds
// before its blast when a tile takes `secondsPerTile`. Empty when there is none.
std::vector<TileCell> wayOutOfReach(TileCell from, const BlastForecast& forecast, const TileQuery& tileAt,
                                    float secondsPerTile, float margin);
// What else a way out must keep clear of (the slimes): whether a tile may be passed when
// the bomber leaves it at `leaves` seconds, and whether the way may end on one reached at
// `arrives`.
struct WayOutRules {
    std::function<bool(TileCell, float leaves)> canPass = [](TileCell, float) { return true; };
    std::function<bool(TileCell, float arrives)> canEndAt = [](TileCell, float) { return true; };
};
std::vector<TileCell> wayOutOfReach(TileCell from, const BlastForecast& forecast, const TileQuery& tileAt,
                                    float secondsPerTile, float margin, const WayOutRules& rules);

}  // namespace fo::game::bomber
