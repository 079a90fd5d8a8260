// Both bats from the keys: red's W A S D and blue's arrows move each bat's aim inside its
// zone (up is up the screen for both), a key held through the countdown does nothing, and
// against the computer blue's keys move nothing.
#include "game/levels/02_ping_pong/tests/table_fixture.hpp"

namespace fo::game::testing {
namespace {

using namespace ping_pong_table;

TEST_F(TableTennisTest, EachSidesKeysMoveOnlyItsOwnBatInsideItsZone) {
    struct Case {
        const char* key;
        bool red;
        Vec2 towards;  // the bound the bat ends at, on the axis the key moves
    };
    const Case cases[] = {
        {"a", true, {-kBatReachX, 0}},  {"d", true, {kBatReachX, 0}},  {"w", true, {0, -kBatNearNet}},
        {"s", true, {0, -kEndLineY}},   {"left", false, {-kBatReachX, 0}}, {"right", false, {kBatReachX, 0}},
        {"up", false, {0, kEndLineY}},  {"down", false, {0, kBatNearNet}},
    };
    play(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        GameObject& mine = c.red ? redBat() : blueBat();
        GameObject& other = c.red ? blueBat() : redBat();
        const Vec2 otherAt = other.transform().position2D();
        key(c.key, true);
        wait(2);
        key(c.key, false);
        wait(0.5f);
        const Vec2 at = mine.transform().position2D();
        if (c.towards.x != 0) EXPECT_NEAR(at.x, c.towards.x, 0.05f);
        else EXPECT_NEAR(at.y, c.towards.y, 0.05f);
        EXPECT_EQ(other.transform().position2D(), otherAt);
    }
}

TEST_F(TableTennisTest, AKeyHeldThroughTheCountdownAndBluesKeysAgainstTheComputerDoNothing) {
    open();
    chooseMode(true, Difficulty::Hard);
    key("a", true);
    key("left", true);
    wait(kPastTheCountdown + 1);
    EXPECT_EQ(redBat().transform().position2D(), (Vec2{0, -kBatStartY}));
    EXPECT_EQ(blueBat().transform().position2D(), (Vec2{0, kBatStartY}));
    key("a", false);
    key("left", false);
    step();
    key("a", true);
    key("left", true);
    wait(1);
    EXPECT_LT(redBat().transform().position2D().x, -5);
    EXPECT_EQ(blueBat().transform().position2D(), (Vec2{0, kBatStartY}));
}

}  // namespace
}  // namespace fo::game::testing
