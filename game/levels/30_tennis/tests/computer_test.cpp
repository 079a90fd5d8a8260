// The computer's blue player: when it jumps, how often it looks, and whole matches against
// it at each difficulty, played to their one decision.
#include <random>
#include <string>

#include "game/base/pref_keys.hpp"
#include "game/levels/30_tennis/tests/tennis_fixture.hpp"

namespace fo::game::testing {
namespace {

using namespace tennis;

class ComputerTest : public TennisTest {};

// Situation -> whether it jumps: the path's height where it crosses blue's line, over blue's
// body; the ball's heading; whether the ball has got past red.
TEST_F(ComputerTest, ItJumpsOnlyForAHighBallComingItsWay) {
    struct Case {
        const char* what;
        float ballX;
        float above;  // the path's height over blue's body
        Vec2 heading;
        bool jumps;
    };
    const Case cases[] = {
        {"well above, coming", 0, 3.0f, {1, 0}, true},
        {"rising to well above", -4, 1.0f, {1, 0.2f}, true},  // 1 + 0.2 x 12 (to the strip's face)
        {"within the racket's reach", 0, 2.0f, {1, 0}, false},
        {"just under the test", 0, 2.35f, {1, 0}, false},
        {"well above but going to red", 0, 3.0f, {-1, 0}, false},
        {"behind red", -8.6f, 3.0f, {1, 0}, false},
        {"no heading: nothing ahead", 0, 3.0f, {0, 0}, false},
    };
    play(false);  // no computer running beside the test
    wait(2.0f);   // both on the floor
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const float bodyY = blue().transform().position2D().y;
        putBall({c.ballX, bodyY + c.above});
        ball().direction = c.heading;
        line().Look();
        const int jumps = blue().jumps;
        EXPECT_EQ(ai().LookAndJump(), c.jumps);
        EXPECT_EQ(blue().jumps, jumps + (c.jumps ? 1 : 0));
        if (c.jumps) {
            EXPECT_NEAR(ai().Y_Val, line().lastHitPoint.y, 1e-5f) << "it remembers the height";
        }
        ball().direction = {};
        wait(2.0f);
    }
}

// Over ten seconds of play, one look every 0.4 s on Easy, 0.25 s on Medium, 0.1 s on Hard.
TEST_F(ComputerTest, ItLooksAtItsDifficultysRate) {
    struct Case {
        Difficulty difficulty;
        float period;
    };
    for (const Case& c : {Case{Difficulty::Easy, kEasyPoll}, Case{Difficulty::Medium, kMediumPoll},
                          Case{Difficulty::Hard, kHardPoll}}) {
        SCOPED_TRACE(difficultyName(c.difficulty));
        open();
        chooseMode(true, c.difficulty);
        wait(1.5f);  // the countdown, after which the looks begin
        EXPECT_EQ(ai().polls, 0) << "not during the countdown";
        const int before = ai().polls;
        wait(10.0f);
        const float looks = float(ai().polls - before);
        EXPECT_NEAR(looks, 10.0f / c.period, 1.5f);
        SetUp();
    }
}

// Red plays as a person might: now and then, a moment late, it sees that a ball coming its
// way will pass high over it and jumps. Every match ends in one decision, and Hard takes more points off red.
struct Played {
    bool decided = false;
    int red = 0, blue = 0;
};

class WholeMatch : public TennisTest {
public:
    Played playOut(Difficulty d, float reaction, uint64_t seed) {
        std::mt19937 person(static_cast<uint32_t>(seed));
        std::bernoulli_distribution sees(0.7);
        play(true, d);
        float nextLook = now();
        for (int frame = 0; frame < 60 * 240 && game()->currentState != GameState::GameOver; ++frame) {
            if (now() >= nextLook) {
                nextLook = now() + reaction;
                const Vec2 b = ballAt();
                const Vec2 dir = ball().direction;
                const float body = red().transform().position2D().y;
                if (dir.x < 0 && b.x > red().transform().position2D().x) {
                    const float crossY = b.y + dir.y * (b.x - red().transform().position2D().x);
                    if (crossY > body + kJumpAbove && sees(person)) red().Jump(false);
                }
            }
            step();
        }
        return {game()->matchDecided(), game()->redWins, game()->blueWins};
    }
};

TEST_F(WholeMatch, EachDifficultyPlaysToOneDecision) {
    int blueByDifficulty[3] = {};
    for (Difficulty d : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard}) {
        for (uint64_t seed : {1u, 2u, 3u}) {
            SCOPED_TRACE(std::string(difficultyName(d)) + " seed " + std::to_string(seed));
            MiniGameBoot boot;
            boot.seed = seed;
            bootGame("Tennis", buildLevel30, drawLevel30, boot);
            const Played p = playOut(d, 0.3f, seed);
            ASSERT_TRUE(p.decided) << "no decision after four minutes: " << p.red << "-" << p.blue;
            EXPECT_EQ(std::max(p.red, p.blue), kPointsToWin);
            EXPECT_EQ(prefs().getInt(keys::levelRed("Tennis")) + prefs().getInt(keys::levelBlue("Tennis")), 1);
            blueByDifficulty[static_cast<int>(d)] += p.blue;
        }
    }
    EXPECT_GT(blueByDifficulty[2], blueByDifficulty[0]) << "Hard scores more than Easy";
}

// Nobody at red's end: the computer's returns get past the standing player and it wins.
TEST_F(WholeMatch, AnIdleRedLosesToEvenTheEasyComputer) {
    play(true, Difficulty::Easy);
    ASSERT_TRUE(waitFor([&] { return game()->matchDecided(); }, 240.0f)) << game()->redWins << "-" << game()->blueWins;
    EXPECT_EQ(game()->blueWins, kPointsToWin);
    EXPECT_TRUE(shown(ui().BlueWinScreen));
}

}  // namespace
}  // namespace fo::game::testing
