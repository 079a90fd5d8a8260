// The computer bomber against its own blast: the forecast of where ticking bombs reach
// (walls stop an arm, the first brick ends it, a bomb under a cross goes off with it), the
// way out it walks, and in the arena a bomb it lays never catches it.
#include "game/levels/16_bomb_man/blast_forecast.hpp"
#include "game/levels/16_bomb_man/tests/bomber_fixture.hpp"

namespace fo::game::testing {
namespace {

using bomber::BlastForecast;
using bomber::TickingBomb;
using bomber::Tile;

// A 9 x 7 yard: walls round the edge and pillars on every second tile, one brick at (2, 0).
bomber::TileQuery yard() {
    return [](TileCell c) {
        if (std::abs(c.x) >= 4 || std::abs(c.y) >= 3) return Tile::Wall;
        if (c.x % 2 != 0 && c.y % 2 != 0) return Tile::Wall;
        if (c == TileCell{2, 0}) return Tile::Brick;
        return Tile::Floor;
    };
}

constexpr float kSecondsPerTile = 1 / 1.5f;

TEST(BlastForecastTable, TheWayOutEndsBeyondEveryReachAndIsWalkedInTime) {
    struct Case {
        const char* name;
        std::vector<TickingBomb> bombs;
        TileCell bomber;
        bool wayExists;
    };
    const Case cases[] = {
        {"OnItsOwnBombReachTwo", {{{0, 0}, 2, 3.2f}}, {0, 0}, true},
        {"TwoTilesAwayInLine", {{{0, 0}, 2, 3.2f}}, {-2, 0}, true},
        {"ReachThreeDownALongLane", {{{-2, 0}, 3, 3.2f}}, {-2, 0}, true},
        {"LongReachAlongTheRow", {{{0, -2}, 6, 3.2f}}, {0, -2}, true},
        {"BehindTheBrickIsOutOfReach", {{{0, 0}, 4, 3.2f}}, {3, 0}, true},
        {"AChainBringsAFarBlastForward", {{{0, 0}, 1, 0.4f}, {{0, 1}, 3, 3.2f}}, {0, 2}, false},
        {"TheSameBombUnchainedLeavesTime", {{{0, 1}, 3, 3.2f}}, {0, 2}, true},
        {"NoTimeLeft", {{{0, 0}, 2, 0.2f}}, {0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BlastForecast f(c.bombs, yard());
        std::vector<TileCell> way = bomber::wayOutOfReach(c.bomber, f, yard(), kSecondsPerTile, 0.3f);
        if (!c.wayExists) {
            EXPECT_TRUE(way.empty());
            continue;
        }
        ASSERT_GE(way.size(), 1u);
        EXPECT_EQ(way.front(), c.bomber);
        EXPECT_FALSE(f.blastAt(way.back())) << "ends at " << way.back().x << ", " << way.back().y;
        for (size_t i = 0; i < way.size(); ++i) {
            EXPECT_EQ(yard()(way[i]), Tile::Floor);
            if (i > 0) {
                EXPECT_EQ(std::abs(way[i].x - way[i - 1].x) + std::abs(way[i].y - way[i - 1].y), 1);
            }
            if (auto blast = f.blastAt(way[i])) {
                EXPECT_LT(float(i + 1) * kSecondsPerTile, *blast) << "caught on tile " << i;
            }
        }
    }
}

TEST(BlastForecastTable, ArmsStopAtWallsEndOnBricksAndChainsGoOffTogether) {
    BlastForecast f({{{0, 0}, 4, 2.0f}, {{-2, 0}, 1, 3.0f}, {{-2, 2}, 1, 1.0f}}, yard());
    EXPECT_TRUE(f.blastAt({2, 0})) << "the brick takes the arm's end";
    EXPECT_FALSE(f.blastAt({3, 0})) << "nothing beyond the brick";
    EXPECT_FALSE(f.blastAt({0, 3})) << "the wall stops the arm";
    EXPECT_FALSE(f.blastAt({1, 1}));
    ASSERT_EQ(f.explodesAt().size(), 3u);
    EXPECT_FLOAT_EQ(f.explodesAt()[1], 2.0f) << "set off by the first bomb's blast";
    EXPECT_FLOAT_EQ(f.explodesAt()[2], 1.0f) << "out of every other cross: its own fuse";
}

// In the arena the computer lays its bombs where it stands, from each of these tiles and
// with each reach, and walks off: no blast of its own ever catches it.
class OwnBlast : public BomberTest, public ::testing::WithParamInterface<std::tuple<TileCell, int>> {};

TEST_P(OwnBlast, NeverCatchesTheComputer) {
    auto [at, reach] = GetParam();
    play(true, false);
    ai().canMove = false;
    step(30);
    placeAt(blue(), at);
    ai().StopBomber();
    ai().canMove = true;
    // Every bomb the computer lays from here on reaches this far.
    blue()._bomb = [reach = reach, make = blue()._bomb](GameObject& parent, Vec2 p) {
        Level_16_Bomb* b = make(parent, p);
        if (b) b->blastReach = reach;
        return b;
    };
    ai().GetNextTask();
    int exploded = 0;
    std::vector<Handle<Level_16_Bomb>> seen;
    for (int frame = 0; frame < 60 * 30 && !blue().isDead(); ++frame) {
        for (const auto& h : blue().deployedBombs)
            if (std::find(seen.begin(), seen.end(), h) == seen.end()) seen.push_back(h);
        step();
    }
    for (const auto& h : seen) exploded += !h.get() || h.get()->exploded();
    EXPECT_FALSE(blue().isDead()) << "the computer died at " << blue().position().x << ", " << blue().position().y;
    EXPECT_GT(exploded, 0) << "it laid no bomb to escape from";
}

INSTANTIATE_TEST_SUITE_P(Tiles, OwnBlast,
                         ::testing::Combine(::testing::Values(TileCell{3, 5}, TileCell{3, 2}, TileCell{-1, -1}),
                                            ::testing::Values(1, 2, 3)),
                         [](const auto& info) {
                             TileCell c = std::get<0>(info.param);
                             auto n = [](int v) { return (v < 0 ? "M" : "") + std::to_string(std::abs(v)); };
                             return "At" + n(c.x) + "_" + n(c.y) + "Reach" +
                                    std::to_string(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace fo::game::testing
