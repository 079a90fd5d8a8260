/*
 * Weighs a bomber's walking times against the slimes' arrival times. roomAhead floods outward from
 * a tile, keeping those the bomber reaches ahead of the slimes; roomiestStep compares such floods
 * for staying and for each neighbour, and clearOfSlimes wraps the same test as rules for a way
 * out. walkSteps is the plain flood that leaves slimes out. Slime times and delays all count in
 * seconds from now.
 */
#include "game/levels/16_bomb_man/slime_clearance.hpp"

#include <algorithm>
#include <deque>
#include <limits>
#include <tuple>

namespace fo::game::bomber {

namespace {
constexpr TileCell kSteps[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
bool before(TileCell a, TileCell b) { return std::tie(a.x, a.y) < std::tie(b.x, b.y); }
bool walkable(TileCell c, const ClearanceRules& rules) { return rules.tileAt(c) == Tile::Floor && !rules.shut(c); }
float slimeTime(const SlimeReach& slimes, TileCell c) {
    // Infinity for a tile no slime reaches lets it pass every "before the slime" comparison.
    return slimes.touchAt(c).value_or(std::numeric_limits<float>::infinity());
}
}  // namespace

std::map<TileCell, int, bool (*)(TileCell, TileCell)> walkSteps(TileCell from, const ClearanceRules& rules) {
    std::map<TileCell, int, bool (*)(TileCell, TileCell)> steps(before);
    std::deque<TileCell> open{from};
    // The start is not tested for being walkable, so a bomber standing on a shut tile can still
    // set off.
    steps[from] = 0;
    while (!open.empty()) {
        TileCell here = open.front();
        open.pop_front();
        for (TileCell s : kSteps) {
            TileCell next{here.x + s.x, here.y + s.y};
            if (steps.count(next) || !walkable(next, rules)) continue;
            steps[next] = steps[here] + 1;
            open.push_back(next);
        }
    }
    return steps;
}

Room roomAhead(TileCell from, float startDelay, const SlimeReach& slimes, const ClearanceRules& rules) {
    auto clear = [&](TileCell c, int n) {
        // With no delay, 0.25 seconds a tile and a margin of 0.1, a tile three steps off needs a
        // slime time above 0.85.
        return startDelay + float(n) * rules.secondsPerTile + rules.margin < slimeTime(slimes, c);
    };
    if (!clear(from, 0)) return {};
    std::map<TileCell, int, bool (*)(TileCell, TileCell)> steps(before);
    std::deque<TileCell> open{from};
    steps[from] = 0;
    Room room{0, slimeTime(slimes, from)};
    while (!open.empty()) {
        TileCell here = open.front();
        open.pop_front();
        for (TileCell s : kSteps) {
            TileCell next{here.x + s.x, here.y + s.y};
            // A tile refused here is not marked, but breadth-first order means later tries come
            // with as many steps or more.
            if (steps.count(next) || !walkable(next, rules) || !clear(next, steps[here] + 1)) continue;
            steps[next] = steps[here] + 1;
            room.lasts = std::max(room.lasts, slimeTime(slimes, next));
            open.push_back(next);
        }
    }
    room.tiles = int(steps.size());
    return room;
}

TileCell roomiestStep(TileCell from, const SlimeReach& slimes, const ClearanceRules& rules) {
    // Where the room lasts as long either way, the step that puts the slimes further off.
    auto score = [&](TileCell c, float delay) {
        Room room = roomAhead(c, delay, slimes, rules);
        return std::make_tuple(room.lasts, slimeTime(slimes, c), room.tiles);
    };
    TileCell best = from;
    auto bestScore = score(from, 0);
    for (TileCell s : kSteps) {
        TileCell next{from.x + s.x, from.y + s.y};
        if (!walkable(next, rules)) continue;
        auto sc = score(next, rules.secondsPerTile);
        // Tuples compare left to right, and the strict test keeps the earlier choice on a tie.
        if (sc > bestScore) {
            best = next;
            bestScore = sc;
        }
    }
    return best;
}

WayOutRules clearOfSlimes(const SlimeReach& slimes, const ClearanceRules& rules, float hold) {
    WayOutRules out;
    out.canPass = [&slimes](TileCell c, float leaves) { return leaves < slimeTime(slimes, c); };
    out.canEndAt = [&slimes, rules, hold](TileCell c, float arrives) {
        Room room = roomAhead(c, arrives, slimes, rules);
        // Both sides count from now: arriving at 1.2 with a hold of 2 needs room lasting to 3.2.
        // The tile count rejects an empty room even when arrival and hold are both 0.
        return room.tiles > 0 && room.lasts >= arrives + hold;
    };
    return out;
}

}  // namespace fo::game::bomber
