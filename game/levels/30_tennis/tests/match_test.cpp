// A match of jump tennis: points and serves, the five that win and what stops then, the
// jump, the buttons and keys of both sides, and a restart.
#include <string>

#include "game/base/pref_keys.hpp"
#include "game/levels/30_tennis/tests/tennis_fixture.hpp"

namespace fo::game::testing {
namespace {

using namespace tennis;

class MatchTest : public TennisTest {};

// Past a player, the other side scores; the ball waits at the scorer's serve spot through
// the whistle and is served from there 0.25 s later, toward the side that lost the point.
TEST_F(MatchTest, APointForEachSideAndTheScorersServe) {
    for (bool redScores : {true, false}) {
        SCOPED_TRACE(redScores ? "red scores" : "blue scores");
        play(false);
        waitForServe();
        const int whistles = countOf("sound", "whistle");
        scoreFor(redScores);
        EXPECT_EQ(game()->redWins, redScores ? 1 : 0);
        EXPECT_EQ(game()->blueWins, redScores ? 0 : 1);
        TextRenderer* label = (redScores ? game()->redWinText : game()->blueWinText).get();
        EXPECT_EQ(label->text, "1");
        EXPECT_EQ((redScores ? game()->blueWinText : game()->redWinText).get()->text, "0");
        EXPECT_EQ(countOf("sound", "whistle"), whistles + 1);
        const float serveX = redScores ? -court::kServeX : court::kServeX;
        EXPECT_NEAR(ballAt().x, serveX, 1e-3f);
        EXPECT_EQ(ball().direction, Vec2{}) << "waiting for the serve";
        EXPECT_EQ(ball().simpleTrail.get()->time, 0.0f);
        wait(kServeDelay - 0.05f);
        EXPECT_EQ(ball().direction, Vec2{}) << "not before 0.25 s";
        wait(0.1f);
        EXPECT_EQ(ball().direction.x, redScores ? 1.0f : -1.0f);
        EXPECT_GE(ball().direction.y, kServeSlopeLow);
        EXPECT_LE(ball().direction.y, kServeSlopeHigh);
        EXPECT_EQ(ball().simpleTrail.get()->time, kServeTrailTime);
        SetUp();
    }
}

// Fault mended as well: after the deciding point the serve still pending, a restart or a new
// game would put the match back in play, and the next point would decide it again.
TEST_F(MatchTest, FivePointsEndTheMatchOnceAndNothingPlaysAfter) {
    for (bool redWinsIt : {true, false}) {
        SCOPED_TRACE(redWinsIt ? "red wins" : "blue wins");
        play(false);
        waitForServe();
        for (int i = 0; i < 4; ++i) {
            scoreFor(redWinsIt);
            waitForServe();
        }
        EXPECT_NE(game()->currentState, GameState::GameOver) << "four are not enough";
        EXPECT_FALSE(game()->matchDecided());
        scoreFor(redWinsIt);
        EXPECT_EQ(game()->currentState, GameState::GameOver);
        EXPECT_TRUE(shown(redWinsIt ? ui().RedWinScreen : ui().BlueWinScreen));
        EXPECT_EQ(prefs().getInt(redWinsIt ? keys::levelRed("Tennis") : keys::levelBlue("Tennis")), 1);

        game()->StartNewGame();
        game()->RestartGame();
        EXPECT_EQ(game()->currentState, GameState::GameOver) << "no restart after the decision";
        const int jumps = red().jumps;
        red().Jump(false);
        blue().Jump(false);
        EXPECT_EQ(red().jumps, jumps) << "no jump either";
        wait(1.0f);
        EXPECT_EQ(ball().direction, Vec2{}) << "the pending serve did not serve";
        EXPECT_EQ(ball().rb.get()->velocity(), Vec2{});
        scoreFor(!redWinsIt);
        EXPECT_EQ(redWinsIt ? game()->blueWins : game()->redWins, 0) << "no more points";
        EXPECT_EQ(prefs().getInt(keys::levelRed("Tennis")) + prefs().getInt(keys::levelBlue("Tennis")), 1)
            << "one win recorded";
        SetUp();
    }
}

// Every jump starts from a standstill; the computer's is three quarters as strong.
TEST_F(MatchTest, AJumpStartsFromAStandstill) {
    play(true);
    for (bool isAi : {false, true}) {
        Rigidbody2D& body = *blue().rb.get();
        body.setVelocity({0, -6});
        blue().Jump(isAi);
        const float expected = game()->jumpForce * (isAi ? kComputerJump : 1.0f) / body.mass();
        EXPECT_NEAR(body.velocity().y, expected, 1e-3f) << (isAi ? "computer" : "player");
        EXPECT_EQ(body.velocity().x, 0);
        wait(1.5f);
    }
    // Taps in the air climb: there is no ground check.
    const float floorY = red().transform().position2D().y;
    for (int i = 0; i < 4; ++i) {
        red().Jump(false);
        wait(0.3f);
    }
    EXPECT_GT(red().transform().position2D().y, floorY + 2.5f);
}

// Each side's third of the screen and its button key jump its player; against the computer
// blue's button is gone and blue's key does nothing. Keys wait for the gate, fingers do not.
TEST_F(MatchTest, ButtonsAndKeysJumpTheirSide) {
    struct Input {
        const char* what;
        bool red;
        std::string key;  // empty: a finger on the side's third
    };
    const Input inputs[] = {
        {"red's finger", true, ""}, {"blue's finger", false, ""}, {"Space", true, "space"},
        {"Enter", false, "return"}, {"pad 0 A", true, "pad0 a"},  {"pad 1 A", false, "pad1 a"},
    };
    play(false);
    for (const Input& in : inputs) {
        SCOPED_TRACE(in.what);
        Level_30_Player& mine = in.red ? red() : blue();
        Level_30_Player& other = in.red ? blue() : red();
        const int mineBefore = mine.jumps, otherBefore = other.jumps;
        if (in.key.empty()) {
            const float h = float(engine->config().height), w = float(engine->config().width);
            engine->tap({w / 2, in.red ? h * 0.9f : h * 0.1f});
        } else {
            key(in.key, true);
            step();
            key(in.key, false);
        }
        step();
        EXPECT_EQ(mine.jumps, mineBefore + 1);
        EXPECT_EQ(other.jumps, otherBefore);
        wait(1.5f);
    }
    // The middle third is nobody's.
    const int both = red().jumps + blue().jumps;
    engine->tap({float(engine->config().width) / 2, float(engine->config().height) / 2});
    step();
    EXPECT_EQ(red().jumps + blue().jumps, both);
}

TEST_F(MatchTest, AgainstTheComputerBluesButtonAndKeysAreGone) {
    open();
    chooseMode(true);
    key("space", true);
    step();
    key("space", false);
    step();
    EXPECT_EQ(red().jumps, 0) << "a key in the countdown waits for the gate";
    wait(kPastTheCountdown);
    EXPECT_FALSE(shown(game()->blueBtn));
    const int blueJumps = blue().jumps;
    key("return", true);
    step();
    key("return", false);
    engine->tap({float(engine->config().width) / 2, float(engine->config().height) * 0.1f});
    step();
    EXPECT_EQ(blue().jumps, blueJumps) << "blue is the computer's";
    key("space", true);
    step();
    EXPECT_EQ(red().jumps, 1);
}

// A restart in play carries on from the score: the serve it cut short comes, the computer
// plays on; in the countdown the first serve still comes when the countdown ends.
TEST_F(MatchTest, ARestartCarriesOnFromTheScore) {
    play(true, Difficulty::Hard);
    waitForServe();
    scoreFor(true);
    ASSERT_EQ(ball().direction, Vec2{});
    game()->RestartGame();
    EXPECT_EQ(game()->redWins, 1) << "the score stands";
    wait(0.5f);
    EXPECT_NE(ball().direction, Vec2{}) << "the serve came";
    const int polls = ai().polls;
    wait(1.0f);
    EXPECT_GT(ai().polls, polls) << "the computer plays on";

    SetUp();
    open();
    chooseMode(false);
    wait(0.5f);
    game()->RestartGame();
    wait(kPastTheCountdown);
    EXPECT_TRUE(game()->ballStarted);
    EXPECT_NE(ball().direction, Vec2{}) << "served after the countdown";
}

}  // namespace
}  // namespace fo::game::testing
