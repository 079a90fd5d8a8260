// The computer going after the other bomber: the way to them through the bricks it can bomb
// and get away from, and in the arena, with no slime about, it walks up to an idle red,
// bombs it and is not caught by its own blast.
#include "game/levels/16_bomb_man/opponent_route.hpp"
#include "game/levels/16_bomb_man/tests/bomber_fixture.hpp"

namespace fo::game::testing {
namespace {

using bomber::Tile;

// A lane of seven tiles, x = -3..3 at y = 0, walled all round.
bomber::TileQuery lane(std::vector<TileCell> bricks) {
    return [bricks](TileCell c) {
        if (c.y != 0 || std::abs(c.x) > 3) return Tile::Wall;
        return std::find(bricks.begin(), bricks.end(), c) != bricks.end() ? Tile::Brick : Tile::Floor;
    };
}

TEST(OpponentRouteTable, GoesThroughTheFirstBrickOnlyWhereItCanBeBombedSafely) {
    struct Case {
        const char* name;
        std::vector<TileCell> bricks;
        std::vector<TileCell> unsafeSpots;
        std::optional<size_t> firstBrick;  // none with `reaches` false: no route at all
        bool reaches;
    };
    const Case cases[] = {
        {"OpenLane", {}, {}, std::nullopt, true},
        {"OneBrickBetween", {{0, 0}}, {}, size_t{3}, true},
        {"TwoBricksTheFirstCounts", {{-1, 0}, {1, 0}}, {}, size_t{2}, true},
        {"NoSafeSpotBeforeTheBrick", {{0, 0}}, {{-1, 0}}, std::nullopt, false},
        {"LaterSpotsAreJudgedLater", {{-1, 0}, {1, 0}}, {{0, 0}}, size_t{2}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bomber::RouteRules rules;
        rules.tileAt = lane(c.bricks);
        rules.canBombFrom = [&](TileCell s) {
            return std::find(c.unsafeSpots.begin(), c.unsafeSpots.end(), s) == c.unsafeSpots.end();
        };
        auto route = bomber::routeThroughBricks({-3, 0}, {3, 0}, rules);
        ASSERT_EQ(route.has_value(), c.reaches);
        if (!route) continue;
        EXPECT_EQ(route->tiles.size(), 7u);
        EXPECT_EQ(route->tiles.front(), (TileCell{-3, 0}));
        EXPECT_EQ(route->tiles.back(), (TileCell{3, 0}));
        EXPECT_EQ(route->firstBrick, c.firstBrick);
    }
}

TEST(OpponentRouteTable, KeepsOffSlimesAndWalksRoundACheaperWay) {
    // A ring: the short way along y = 0 passes a slime, the long way round y = 1 is free.
    bomber::RouteRules rules;
    rules.tileAt = [](TileCell c) {
        return (std::abs(c.x) <= 2 && (c.y == 0 || c.y == 1)) ? Tile::Floor : Tile::Wall;
    };
    rules.keepOff = [](TileCell c) { return c == TileCell{0, 0}; };
    auto route = bomber::routeThroughBricks({-2, 0}, {2, 0}, rules);
    ASSERT_TRUE(route);
    for (TileCell t : route->tiles) EXPECT_FALSE(t == (TileCell{0, 0}));
    EXPECT_FALSE(route->firstBrick);
}

// Red stands still on a tile of the arena; every brick is broken and no slime comes.
class HuntsRed : public BomberTest, public ::testing::WithParamInterface<TileCell> {};

TEST_P(HuntsRed, WalksUpBombsItAndStaysOutOfItsOwnBlast) {
    Level_16& g = play(true, false);
    ai().canMove = false;
    for (Level_16_Brick* b : rt().scene().findObjectsOfType<Level_16_Brick>()) b->Destroy();
    placeAt(red(), GetParam());
    step(2);
    ai().StopBomber();
    ai().canMove = true;
    ai().GetNextTask();
    ASSERT_TRUE(waitFor([&] { return g.gameOver(); }, 40.0f)) << "the computer never got red";
    EXPECT_TRUE(red().isDead());
    EXPECT_FALSE(blue().isDead()) << "caught by its own blast";
    EXPECT_GT(countOf("debug", "Task </color> = Deploy Opponent Bomb"), 0);
    EXPECT_GT(countOf("debug", "Task </color> = Follow Opponent Path"), 0);
}

INSTANTIATE_TEST_SUITE_P(RedStandsAt, HuntsRed,
                         ::testing::Values(TileCell{-3, -5}, TileCell{3, -5}, TileCell{-3, 5}, TileCell{1, -1}),
                         [](const auto& info) {
                             auto n = [](int v) { return (v < 0 ? "M" : "") + std::to_string(std::abs(v)); };
                             return "X" + n(info.param.x) + "Y" + n(info.param.y);
                         });

}  // namespace
}  // namespace fo::game::testing
