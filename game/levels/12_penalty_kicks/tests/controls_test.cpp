// Keys and pads: the shooter turns its aim along the aim points with left and right, as its
// own view shows them, and kicks on letting go of its button; the keeper dives with left or
// right and its button. The computer's side takes no keys.
#include "game/levels/12_penalty_kicks/tests/penalty_fixture.hpp"

namespace fo::game::testing {
namespace {

using namespace penalty_pitch;

class ControlsTest : public PenaltyTest {
public:
    void tapKey(const std::string& name) {
        key(name, true);
        step();
        key(name, false);
        step();
    }
};

TEST_F(ControlsTest, KeysAimKickAndDiveForTheSideWhoseTurnItIs) {
    struct Case {
        bool vsComputer;
        GameState state;
        const char* direction;  // tapped to aim, or held to dive
        const char* button;
        int aim;        // the kick's aim point; -1 for no kick
        float keeperX;  // where the keeper ends
    } cases[] = {
        {false, GameState::Player1Turn, "d", "space", 2, 0},                // red aims right of the middle
        {false, GameState::Player2Turn, "right", "return", 1, 0},           // blue's right, seen turned
        {false, GameState::Player1Turn, "left", "return", -1, kDiveX[0]},   // blue keeps: its screen left
        {false, GameState::Player2Turn, "a", "space", -1, kDiveX[1]},       // red keeps in the turned view
        {true, GameState::Player1Turn, "left", "return", -1, 0},            // the computer keeps for itself
        {true, GameState::AITurn, "d", "space", -1, kDiveX[0]},             // red keeps: d is world left here
    };
    for (const Case& c : cases) {
        SetUp();
        Level_12& g = play(c.vsComputer);
        g.currentState = c.state;
        const bool keeping = c.aim < 0;
        const std::string what = std::string(c.direction) + " + " + c.button + " in state " + std::to_string(int(c.state));
        if (keeping) {
            key(c.direction, true);
            step();
            tapKey(c.button);
            key(c.direction, false);
        } else {
            tapKey(c.direction);
            tapKey(c.button);
        }
        wait(0.2f);
        EXPECT_EQ(g.isFootBallShoot, !keeping) << what;
        EXPECT_EQ(g.footBalTarget.index, c.aim) << what;
        EXPECT_NEAR(at(keeper()).x, c.keeperX, 0.01f) << what;
    }
}

TEST_F(ControlsTest, AButtonHeldThroughTheCountdownKicksOnlyWhenPressedAgain) {
    open();
    chooseMode(false);
    key("space", true);
    wait(kPastTheCountdown);
    key("space", false);
    step();
    Level_12& g = *game();
    EXPECT_FALSE(g.isFootBallShoot);
    tapKey("space");
    EXPECT_TRUE(g.isFootBallShoot);
    EXPECT_EQ(g.footBalTarget.index, 0);
}

}  // namespace
}  // namespace fo::game::testing
