// A way out of a blast that keeps clear of the slimes: when a slime reaches each tile, that
// a ticking bomb turns it back and a broken brick lets it through, and that a way out which
// runs into a slime is no way out, while one a ticking bomb shields is.
#include "game/levels/16_bomb_man/slime_clearance.hpp"
#include "game/levels/16_bomb_man/tests/bomber_fixture.hpp"

namespace fo::game::testing {
namespace {

using bomber::BlastForecast;
using bomber::SlimeReach;
using bomber::Tile;

// A lane x = -4..4 at y = 0 with a side pocket at (0, 1), walled all round; bricks as given.
bomber::TileQuery lane(std::vector<TileCell> bricks = {}) {
    return [bricks](TileCell c) {
        bool floor = (c.y == 0 && std::abs(c.x) <= 4) || c == TileCell{0, 1};
        if (!floor) return Tile::Wall;
        return std::find(bricks.begin(), bricks.end(), c) != bricks.end() ? Tile::Brick : Tile::Floor;
    };
}

constexpr float kBomberTile = 1 / 1.5f, kSlimeTile = 1.0f, kTouch = 0.8f;

TEST(SlimeReachTable, SlimesWalkTheFloorWaitOutBombsAndComeThroughBrokenBricks) {
    struct Case {
        const char* name;
        std::vector<bomber::TickingBomb> bombs;
        std::vector<TileCell> bricks;
        TileCell tile;
        std::optional<float> touch;
    };
    const Case cases[] = {
        {"AlongTheLane", {}, {}, {0, 0}, 4 - kTouch},
        {"OnItsOwnTile", {}, {}, {-4, 0}, 0.0f},
        {"ABombTurnsItBackUntilItGoesOff", {{{-2, 0}, 1, 2.5f}}, {}, {0, 0}, 2.5f + 2 - kTouch},
        {"ABrickNoBlastReachesShutsTheWay", {}, {{-1, 0}}, {0, 0}, std::nullopt},
        {"ABlastOpensTheBrick", {{{1, 0}, 2, 3.0f}}, {{-1, 0}}, {0, 0}, 3.0f + 1 - kTouch},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BlastForecast f(c.bombs, lane(c.bricks));
        SlimeReach reach(std::vector<TileCell>{{-4, 0}}, lane(c.bricks), f, kSlimeTile, kTouch);
        std::optional<float> touch = reach.touchAt(c.tile);
        ASSERT_EQ(touch.has_value(), c.touch.has_value());
        if (touch) {
            EXPECT_NEAR(*touch, *c.touch, 1e-4f);
        }
    }
}

TEST(SlimeEscapeTable, NoWayOutRunsIntoASlimeAndABombShieldsOne) {
    struct Case {
        const char* name;
        TileCell bomb;
        std::vector<TileCell> slimes;
        bool wayExists;
        std::optional<TileCell> endsAt;
    };
    const Case cases[] = {
        // A fresh bomb at (2, 0) reaching two tiles: out of reach only past (0, 0).
        {"NoSlime", {2, 0}, {}, true, TileCell{0, 1}},
        {"TheOnlyWayOutRunsIntoASlime", {2, 0}, {{-2, 0}}, false, std::nullopt},
        {"ASlimeBehindTheBombIsTurnedBack", {-2, 0}, {{-4, 0}}, true, TileCell{1, 0}},
        // The pocket at (0, 1) is out of reach, and the slime coming along the lane is still
        // far enough off to leave time to go on from it; the far end lies behind the bomb.
        {"APocketTheSlimeIsTooFarToCorner", {1, 0}, {{-4, 0}}, true, TileCell{0, 1}},
        {"TheFarEndBehindTheBomb", {1, 0}, {{-3, 0}}, true, TileCell{4, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bomber::TileQuery tiles = lane();
        BlastForecast f({{c.bomb, 2, 3.2f}}, tiles);
        SlimeReach slimes(c.slimes, tiles, f, kSlimeTile, kTouch);
        bomber::ClearanceRules rules;
        rules.tileAt = tiles;
        rules.shut = [&f](TileCell t) { return f.bombOn(t) || f.blastAt(t).has_value(); };
        rules.secondsPerTile = kBomberTile;
        rules.margin = 0.3f;
        std::vector<TileCell> way =
            bomber::wayOutOfReach(c.bomb, f, tiles, kBomberTile, 0.3f, bomber::clearOfSlimes(slimes, rules, 2.0f));
        EXPECT_EQ(!way.empty(), c.wayExists);
        if (c.endsAt && !way.empty()) {
            EXPECT_EQ(way.back(), *c.endsAt);
        }
        // Without the slimes the blast alone can always be outrun here.
        EXPECT_FALSE(bomber::wayOutOfReach(c.bomb, f, tiles, kBomberTile, 0.3f).empty());
    }
}

TEST(SlimeClearanceTable, TheStepWithTheLongestLastingRoomLeadsAwayFromTheSlime) {
    bomber::TileQuery tiles = lane();
    BlastForecast none({}, tiles);
    bomber::ClearanceRules rules;
    rules.tileAt = tiles;
    rules.secondsPerTile = kBomberTile;
    struct Case {
        const char* name;
        TileCell bomber, slime, step;
    };
    const Case cases[] = {
        {"SlimeOnTheRight", {-2, 0}, {3, 0}, {-3, 0}},
        {"SlimeOnTheLeft", {-2, 0}, {-4, 0}, {-1, 0}},
        // Up into the pocket is a dead end: the lane away from the slime lasts longer.
        {"NotIntoThePocket", {0, 0}, {2, 0}, {-1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SlimeReach slimes({c.slime}, tiles, none, kSlimeTile, kTouch);
        EXPECT_EQ(bomber::roomiestStep(c.bomber, slimes, rules), c.step);
    }
}

}  // namespace
}  // namespace fo::game::testing
