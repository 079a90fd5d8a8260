// The bombers from the keys and pads: each side walks with its own directions (or its pad's
// stick) and bombs with its own button, as its joystick and bomb button would.
#include "game/kit/tests/key_taps.hpp"
#include "game/levels/16_bomb_man/tests/bomber_fixture.hpp"

namespace fo::game::testing {
namespace {

// Drives the bombers through held keys, sticks and button taps, then reads positions and live bomb
// counts. Each test begins in a started two-player match without slimes, so the computer does not
// steer blue and no slime disturbs a measured walk.
class BomberKeysTest : public BomberTest {
protected:
    void SetUp() override {
        BomberTest::SetUp();
        play(false, false);
    }
    Level_16_BombMan& side(bool isRed) { return isRed ? red() : blue(); }
};

// The way is a unit vector along one axis; the checks on the walk rely on that.
struct WalkCase {
    const char* key;
    bool red;
    Vec2 way;
};

TEST_F(BomberKeysTest, EachDirectionKeyWalksItsOwnSidesBomberThatWay) {
    for (const WalkCase& c : {WalkCase{"d", true, {1, 0}}, WalkCase{"w", true, {0, 1}},
                              WalkCase{"pad0 dpright", true, {1, 0}}, WalkCase{"pad0 dpup", true, {0, 1}},
                              WalkCase{"left", false, {-1, 0}}, WalkCase{"down", false, {0, -1}},
                              WalkCase{"pad1 dpleft", false, {-1, 0}}, WalkCase{"pad1 dpdown", false, {0, -1}}}) {
        SCOPED_TRACE(c.key);
        Vec2 mine = side(c.red).position(), theirs = side(!c.red).position();
        key(c.key, true);
        wait(0.3f);
        key(c.key, false);
        Vec2 walked = side(c.red).position() - mine;
        // Progress along the way: for "left", way (-1, 0), a walk of (-0.8, 0) gives 0.8.
        EXPECT_GT(walked.x * c.way.x + walked.y * c.way.y, 0.5f);
        // Swapping the components leaves only sideways drift: for way (0, 1) this is |walked.x|.
        EXPECT_LT(std::fabs(walked.x * c.way.y) + std::fabs(walked.y * c.way.x), 0.1f) << "along the key's line only";
        EXPECT_LT(Vec2::distance(side(!c.red).position(), theirs), 0.1f) << "the other side stands";
        wait(0.3f);
        // The cases share one match, so the walker returns to a fixed tile instead of starting
        // where the last walk ended.
        placeAt(side(c.red), c.red ? TileCell{-3, -5} : TileCell{3, 5});
    }
}

TEST_F(BomberKeysTest, APadsStickWalksItsSidesBomber) {
    Vec2 at = blue().position();
    engine->input().setStick(1, {-0.9f, 0.1f});
    wait(0.3f);
    engine->input().setStick(1, {0, 0});
    EXPECT_LT(blue().position().x, at.x - 0.5f);
}

TEST_F(BomberKeysTest, EachButtonKeyLaysItsOwnSidesBomb) {
    struct BombCase {
        const char* key;
        bool red;
    };
    for (const BombCase& c : {BombCase{"space", true}, BombCase{"pad0 a", true}, BombCase{"return", false},
                              BombCase{"pad1 a", false}}) {
        SCOPED_TRACE(c.key);
        // A fresh match per case, so a bomb still ticking from "space" is not counted for "pad0
        // a", which is also red's.
        boot();
        play(false, false);
        tapKeys(*this, {c.key});
        EXPECT_EQ(side(c.red).liveBombs(), 1);
        EXPECT_EQ(side(!c.red).liveBombs(), 0);
    }
}

}  // namespace
}  // namespace fo::game::testing
