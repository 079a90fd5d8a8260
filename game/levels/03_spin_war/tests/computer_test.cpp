// How the tops move when nobody steers them, the computer's chase before and after its
// values arrive, and whole matches against the computer played to their decision.
#include <cmath>
#include <ostream>
#include <string>

#include "game/levels/03_spin_war/tests/spin_fixture.hpp"

namespace fo::game::testing {
namespace {

constexpr float kStep = 0.02f;

void expectVelocity(const std::optional<Vec2>& v, Vec2 expected) {
    ASSERT_TRUE(v);
    EXPECT_NEAR(v->x, expected.x, 1e-3f);
    EXPECT_NEAR(v->y, expected.y, 1e-3f);
}

TEST_F(SpinTest, APlayersTopSteersOrDriftsToTheCentre) {
    play(false);
    place(red(), {0, -2});
    place(blue(), {1.5f, 0});
    step();
    expectVelocity(red().stepVelocity(kStep), {0, 0.5f});   // unit vector × 25 × step
    expectVelocity(blue().stepVelocity(kStep), {-0.5f, 0});
    key("a", true);
    key("up", true);
    step();
    expectVelocity(red().stepVelocity(kStep), {-6, 0});     // axes × 300 × step
    expectVelocity(blue().stepVelocity(kStep), {0, 6});     // up the screen, as blue's thumb pushes
    key("a", false);
    key("up", false);
    step();
    // With the other top out, the drift is the raw offset to the centre.
    pushOut(blue());
    ASSERT_TRUE(waitOut(blue()));
    place(red(), {0, -2});
    expectVelocity(red().stepVelocity(kStep), {0, 1});
    expectVelocity(blue().stepVelocity(kStep), {0, 0});  // out: still
}

TEST_F(SpinTest, TopsStandStillOnceTheMatchIsOver) {
    play(false);
    game()->redWins = 3;
    pushOut(blue());
    ASSERT_TRUE(waitOut(blue()));
    key("w", true);
    wait(1.1f);
    ASSERT_EQ(game()->currentState, GameState::GameOver);
    expectVelocity(red().stepVelocity(kStep), {0, 0});
    EXPECT_EQ(velocityOf(red()), (Vec2{0, 0}));
}

class SpinChase : public SpinTest, public ::testing::WithParamInterface<Difficulty> {};

TEST_P(SpinChase, TheComputersTopChasesRedWithItsValuesFromTheEndOfTheCountdown) {
    const Difficulty d = GetParam();
    open();
    chooseMode(true, d);
    wait(0.5f);
    // Still counting down: the top's own values, already after red.
    EXPECT_EQ(blue().idleMovementSpeed, spin_arena::kIdleMovementSpeed);
    EXPECT_FALSE(shown(game()->blueJoystick)) << "nobody's thumb steers the computer";
    place(red(), {0, -1.5f});
    place(blue(), {0, 1.5f});
    expectVelocity(blue().stepVelocity(kStep), {0, -0.5f});
    const float chosenAt = now() - 0.5f;
    ASSERT_TRUE(waitFor([this] { return blue().idleMovementSpeed != spin_arena::kIdleMovementSpeed; }, 1.5f));
    EXPECT_NEAR(now() - chosenAt, 1.5f, 0.05f) << "the values come with the end of the countdown";
    const Level_03_AI::Values v = Level_03_AI::valuesFor(d);
    EXPECT_EQ(blue().idleMovementSpeed, v.chaseSpeed);
    EXPECT_EQ(blue().simpleForce, v.knockBack);
    place(red(), {0, -1});
    place(blue(), {0, 1});
    key("up", true);  // the computer's side takes no keys
    step();
    expectVelocity(blue().stepVelocity(kStep), {0, -v.chaseSpeed * kStep});
    // A restart in play keeps the difficulty's values.
    game()->RestartGame();
    step();
    EXPECT_EQ(blue().idleMovementSpeed, v.chaseSpeed);
}

// A whole match against the computer with red left idle: it ends, and it ends once.
TEST_P(SpinChase, AMatchAgainstTheComputerReachesItsDecision) {
    play(true, GetParam());
    ASSERT_TRUE(waitFor([this] { return game()->currentState == GameState::GameOver; }, 240.0f))
        << game()->redWins << ":" << game()->blueWins;
    EXPECT_TRUE(game()->redWins == 4 || game()->blueWins == 4);
    EXPECT_EQ(prefs().getInt("AllTimesRed", 0) + prefs().getInt("AllTimesBlue", 0), 1);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, SpinChase,
                         ::testing::Values(Difficulty::Easy, Difficulty::Medium, Difficulty::Hard),
                         [](const auto& info) { return std::string(difficultyName(info.param)); });

struct Outcome {
    int redPoints, bluePoints;
    float seconds;
};

// Red plays a plain attacker: straight at blue's top along the longer axis, back toward the
// centre when it strays near the rim. Played to the decision.
Outcome attackTheComputer(SpinTest& t, Difficulty d) {
    t.play(true, d);
    const float start = t.now();
    std::string held;
    while (t.game()->currentState != GameState::GameOver && t.now() - start < 240) {
        Vec2 to = t.blue().position() - t.red().position();
        if (t.red().position().length() > 1.6f) to = -t.red().position();
        const std::string want = std::fabs(to.x) > std::fabs(to.y) ? (to.x > 0 ? "d" : "a") : (to.y > 0 ? "w" : "s");
        if (want != held) {
            t.lift(held);
            t.hold(want);
            held = want;
        }
        t.step(3);
    }
    return {t.game()->redWins, t.game()->blueWins, t.now() - start};
}

TEST_F(SpinTest, HardTakesPointsOffAnAttackerThatEasyNeverDoes) {
    const Outcome easy = attackTheComputer(*this, Difficulty::Easy);
    SetUp();
    const Outcome hard = attackTheComputer(*this, Difficulty::Hard);
    EXPECT_EQ(easy.redPoints, Level_03::kPointsToWin);
    EXPECT_GT(hard.bluePoints, easy.bluePoints);
    EXPECT_GT(hard.seconds, easy.seconds) << "the attacker needs longer against Hard";
}

TEST_F(SpinTest, OnlyTheFirstFewHitSoundsArePickedAndNoneWithoutClips) {
    play(false);
    for (size_t count : {0u, 1u, 2u, 3u, 5u}) {
        game()->collides.assign(count, SoundClip{"hit"});
        for (size_t i = 0; i < count; ++i) game()->collides[i].name = "clip" + std::to_string(i);
        for (int roll = 0; roll < 40; ++roll) {
            const SoundClip* c = game()->hitClip();
            if (count == 0) {
                EXPECT_EQ(c, nullptr);
                continue;
            }
            ASSERT_NE(c, nullptr);
            const auto index = static_cast<size_t>(c - game()->collides.data());
            EXPECT_LT(index, std::min<size_t>(3, count));
        }
    }
}

}  // namespace
}  // namespace fo::game::testing
