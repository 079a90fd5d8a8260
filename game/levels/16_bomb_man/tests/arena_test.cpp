// The arena map: fair to both ends of the table, each bomber with a corner to hide in from
// its first bomb, the two corners parted by bricks but joined once bricks break, and bad
// maps refused with a reason.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <stdexcept>

#include "game/levels/16_bomb_man/arena_layout.hpp"

namespace fo::game::bomber {
namespace {

// Fewest bricks to break on a walk from a to b (0-1 breadth-first search); -1: no way.
int bricksBetween(const ArenaLayout& a, TileCell from, TileCell to) {
    std::map<std::pair<int, int>, int> best;
    std::deque<std::pair<TileCell, int>> open{{from, 0}};
    best[{from.x, from.y}] = 0;
    while (!open.empty()) {
        auto [c, cost] = open.front();
        open.pop_front();
        if (c == to) return cost;
        if (cost > best[{c.x, c.y}]) continue;
        for (TileCell d : {TileCell{1, 0}, TileCell{-1, 0}, TileCell{0, 1}, TileCell{0, -1}}) {
            TileCell n{c.x + d.x, c.y + d.y};
            if (!a.walkable(n)) continue;
            int step = a.at(n) == Tile::Brick ? 1 : 0;
            auto it = best.find({n.x, n.y});
            if (it != best.end() && it->second <= cost + step) continue;
            best[{n.x, n.y}] = cost + step;
            if (step) open.push_back({n, cost + step});
            else open.push_front({n, cost});
        }
    }
    return -1;
}

TEST(ArenaLayout, IsTheSameFromBothEndsAndPartsTheCornersByBricks) {
    ArenaLayout a = bomberArena();
    EXPECT_EQ(a.columns(), 9);
    EXPECT_EQ(a.rows(), 13);
    for (int y = -a.halfHeight(); y <= a.halfHeight(); ++y)
        for (int x = -a.halfWidth(); x <= a.halfWidth(); ++x)
            EXPECT_EQ(a.at({x, y}), a.at({-x, -y})) << "tile " << x << ", " << y << " differs from its half-turn twin";
    EXPECT_EQ(a.redStart(), (TileCell{-3, -5}));
    EXPECT_EQ(a.blueStart(), (TileCell{3, 5}));
    ASSERT_EQ(a.slimeSpawns().size(), 2u);
    int bricks = bricksBetween(a, a.redStart(), a.blueStart());
    EXPECT_GE(bricks, 2) << "the bombers must bomb their way to each other";
    EXPECT_LE(bricks, 4) << "a few bombs must be enough";
    for (TileCell s : a.slimeSpawns()) {
        EXPECT_GE(bricksBetween(a, s, a.redStart()), 1) << "a slime must not reach red before a brick breaks";
        EXPECT_GE(bricksBetween(a, s, a.blueStart()), 1);
    }
}

TEST(ArenaLayout, EachCornerHasAFreeTurnToHideFromTheFirstBomb) {
    ArenaLayout a = bomberArena();
    for (TileCell start : {a.redStart(), a.blueStart()}) {
        int sign = start.x < 0 ? 1 : -1;  // toward the middle
        TileCell side{start.x + sign, start.y}, turn{start.x, start.y + (start.y < 0 ? 1 : -1)};
        EXPECT_EQ(a.at(start), Tile::Floor);
        EXPECT_EQ(a.at(side), Tile::Floor);
        EXPECT_EQ(a.at(turn), Tile::Floor);
        // A bomb on `side` reaches along its row and column; a pillar shields `turn`.
        EXPECT_EQ(a.at({side.x, turn.y}), Tile::Wall);
    }
}

TEST(ArenaLayout, RefusesBadMapsNamingWhatIsWrong) {
    struct Case {
        std::vector<std::string> map;
        const char* says;
    };
    const Case cases[] = {
        {{"###", "#RB#", "###"}, "row 1 has 4 tiles"},
        {{"####", "#RB#", "####"}, "both sides must be odd"},
        {{"###", "#R#", "#x#", "#B#", "###"}, "row 2, column 1 holds 'x'"},
        {{"###", "#R#", "#.#", "#R#", "###"}, "exactly one R and one B"},
    };
    for (const Case& c : cases) {
        try {
            ArenaLayout bad(c.map);
            ADD_FAILURE() << "accepted a map that should say: " << c.says;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace fo::game::bomber
