/*
 * Works out which tiles the ticking bombs will burn and when, and searches for a walk to a tile
 * that stays clear. The constructor measures each bomb's cross once and then settles the chained
 * times; blastAt and the search only read those results. A forecast is therefore a snapshot: after
 * a brick breaks or a bomb is laid, a new one has to be built.
 */
#include "game/levels/16_bomb_man/blast_forecast.hpp"

#include <algorithm>
#include <deque>
#include <map>
#include <utility>

namespace fo::game::bomber {

namespace {
constexpr TileCell kSteps[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};

// TileCell has only equality, so the maps need this order: by x, then by y.
bool before(TileCell a, TileCell b) { return a.x != b.x ? a.x < b.x : a.y < b.y; }
struct CellOrder {
    bool operator()(TileCell a, TileCell b) const { return before(a, b); }
};
}  // namespace

// With a reach of 2, a brick on the first tile gives an arm of 1, a wall there gives 0, and a wall
// on the second tile gives 1.
BlastArms blastArms(TileCell at, int reach, const TileQuery& tileAt) {
    auto arm = [&](int dx, int dy) {
        int n = 0;
        for (int k = 1; k <= reach; ++k) {
            Tile t = tileAt({at.x + dx * k, at.y + dy * k});
            if (t == Tile::Wall) break;
            n = k;
            if (t == Tile::Brick) break;
        }
        return n;
    };
    BlastArms a;
    a.right = arm(1, 0);
    a.up = arm(0, 1);
    a.left = arm(-1, 0);
    a.down = arm(0, -1);
    return a;
}

// The bomb's own tile counts as covered even when all four arms are 0.
bool underCross(TileCell bomb, const BlastArms& arms, TileCell c) {
    int dx = c.x - bomb.x, dy = c.y - bomb.y;
    if (dy == 0) return dx >= -arms.left && dx <= arms.right;
    if (dx == 0) return dy >= -arms.down && dy <= arms.up;
    return false;
}

BlastForecast::BlastForecast(std::vector<TickingBomb> bombs, const TileQuery& tileAt) : bombs_(std::move(bombs)) {
    for (const TickingBomb& b : bombs_) {
        arms_.push_back(blastArms(b.tile, b.reach, tileAt));
        explodesAt_.push_back(b.secondsLeft);
    }
    // A blast sets off every bomb under it: relax until no bomb goes off any earlier.
    for (size_t round = 0; round < bombs_.size(); ++round) {
        bool changed = false;
        for (size_t a = 0; a < bombs_.size(); ++a)
            for (size_t b = 0; b < bombs_.size(); ++b)
                if (a != b && explodesAt_[a] < explodesAt_[b] && underCross(bombs_[a].tile, arms_[a], bombs_[b].tile)) {
                    // Times only ever go down. If A blows at 0.5 and covers B, which covers C,
                    // both B and C end at 0.5; depending on the order of the bombs this may take
                    // several rounds, but never more than there are bombs.
                    explodesAt_[b] = explodesAt_[a];
                    changed = true;
                }
        if (!changed) break;
    }
}

std::optional<float> BlastForecast::blastAt(TileCell c) const {
    std::optional<float> first;
    for (size_t i = 0; i < bombs_.size(); ++i)
        if (underCross(bombs_[i].tile, arms_[i], c) && (!first || explodesAt_[i] < *first)) first = explodesAt_[i];
    return first;
}

bool BlastForecast::bombOn(TileCell c) const {
    return std::any_of(bombs_.begin(), bombs_.end(), [c](const TickingBomb& b) { return b.tile == c; });
}

std::vector<TileCell> wayOutOfReach(TileCell from, const BlastForecast& forecast, const TileQuery& tileAt,
                                    float secondsPerTile, float margin, const WayOutRules& rules) {
    // Breadth first: the first tile out of reach is the nearest, and every tile is reached
    // as early as it can be, so its blast (and any slime) is the hardest it can be to outrun.
    std::map<TileCell, TileCell, CellOrder> cameFrom;
    // Doubles as the visited set. The start has a step count but no entry in cameFrom, which is
    // why the walk back stops at `from`.
    std::map<TileCell, int, CellOrder> steps;
    std::deque<TileCell> open{from};
    steps[from] = 0;
    while (!open.empty()) {
        TileCell here = open.front();
        open.pop_front();
        int n = steps[here];
        std::optional<float> blast = forecast.blastAt(here);
        // If the start is already clear and the rules accept it, the way is that one tile.
        if (!blast && rules.canEndAt(here, float(n) * secondsPerTile)) {
            std::vector<TileCell> way{here};
            while (!(way.back() == from)) way.push_back(cameFrom[way.back()]);
            std::reverse(way.begin(), way.end());
            return way;
        }
        // Still here when it blows, or when a slime comes: no way on from this tile.
        float leaves = float(n + 1) * secondsPerTile + margin;
        // At 0.25 seconds a tile and a margin of 0.1, a tile one step away is left at 0.6: a blast
        // at 0.5 closes it, one at 0.7 does not. Only this tile is dropped; the others in the
        // queue go on.
        if (blast && leaves > *blast) continue;
        if (!rules.canPass(here, leaves)) continue;
        for (TileCell s : kSteps) {
            TileCell next{here.x + s.x, here.y + s.y};
            // The start itself is not put to this test, so a bomber can walk off the bomb under
            // its feet.
            if (steps.count(next) || tileAt(next) != Tile::Floor || forecast.bombOn(next)) continue;
            steps[next] = n + 1;
            cameFrom[next] = here;
            open.push_back(next);
        }
    }
    return {};
}

std::vector<TileCell> wayOutOfReach(TileCell from, const BlastForecast& forecast, const TileQuery& tileAt,
                                    float secondsPerTile, float margin) {
    // The default rules accept every tile, so only the blasts count.
    return wayOutOfReach(from, forecast, tileAt, secondsPerTile, margin, WayOutRules{});
}

}  // namespace fo::game::bomber
