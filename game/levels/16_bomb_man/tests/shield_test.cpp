// The computer cornered by a slime in the arena's top-right pocket: it will not lay a bomb
// whose only way out runs up into the slime, and with the slime coming up the lane below it
// lays its bomb where it turns the slime back and walks off round the corner, out of reach.
#include "game/levels/16_bomb_man/tests/bomber_fixture.hpp"

namespace fo::game::testing {
namespace {

class ShieldBomb : public BomberTest {};

TEST_F(ShieldBomb, RefusesABombThatRunsIntoASlimeAndShieldsItselfWhenCornered) {
    struct Case {
        const char* name;
        TileCell bomber, slime;
        bool plainWayOut;  // the blast alone can be outrun from the bomber's tile
        bool slimeSafeHere;
        std::optional<TileCell> shieldAt;  // where it would lay its shield bomb
        const char* task;                  // what it decides with its bomb to hand
        int bombsLaid;                     // by that decision
    };
    // The pocket is (2, 5), (3, 5), (3, 4), (3, 3); the brick at (3, 2) is broken, so the
    // lane x = 3 runs down to (3, 1) and the brick at (2, 3) stands beside (3, 3).
    const Case cases[] = {
        // Its way out of a bomb at (3, 3) runs up into the pocket the slime holds: no bomb
        // there; it steps up to (3, 4) first, where a bomb turns the slime back and the way
        // out runs down the lane, past the blast's reach.
        {"TheOnlyWayOutRunsIntoTheSlime", {3, 3}, {2, 5}, true, false, TileCell{3, 4}, "Follow Shield Path", 0},
        // A bomb at (3, 4) shuts the lane; (2, 5) is round the corner from its blast.
        {"TheSlimeComesUpTheLane", {3, 4}, {3, 1}, true, true, TileCell{3, 4}, "Deploy Shield Bomb", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boot();
        play(true, false);
        ai().canMove = false;
        // Broken as a blast breaks it: its collider off, then the brick itself.
        if (Level_16_Brick* b = brickAt({3, 2})) {
            if (auto* box = b->gameObject().getComponentInChildren<BoxCollider2D>()) box->setEnabled(false);
            b->Destroy();
        }
        placeAt(blue(), c.bomber);
        slimes().Deploy(Vec2{float(c.slime.x), float(c.slime.y)}, &blue());
        step(1);
        ASSERT_EQ(slimes().liveSlimes().size(), 1u);
        EXPECT_EQ(!ai().wayOutOfReach(ai().forecast(true)).empty(), c.plainWayOut);
        EXPECT_EQ(ai().slimeSafeBombAt(c.bomber), c.slimeSafeHere);
        std::vector<TileCell> way = ai().wayToShield();
        ASSERT_EQ(!way.empty(), c.shieldAt.has_value());
        if (c.shieldAt) {
            EXPECT_EQ(way.back(), *c.shieldAt);
        }
        EXPECT_LT(ai().roomHere().lasts, Level_16_AI::kCorneredSeconds) << "the slime corners it";
        ai().StopBomber();
        ai().canMove = true;
        ai().GetNextTask();
        EXPECT_GT(countOf("debug", std::string("Task </color> = ") + c.task), 0);
        EXPECT_EQ(blue().liveBombs(), c.bombsLaid);
    }
}

}  // namespace
}  // namespace fo::game::testing
