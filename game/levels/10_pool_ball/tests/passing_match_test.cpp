// Whole matches against the computer while red only passes: red taps the cue ball each turn
// (where no button lies over it), and the computer, which must pot its seven and the black
// or drop the black early, brings the match to its decision within ten minutes of game time.
#include "engine/input/input_system.hpp"
#include "game/levels/10_pool_ball/tests/pool_fixture.hpp"

namespace fo::game::testing {
namespace {

struct PassingMatch {
    Difficulty difficulty;
    uint64_t seed;
};

class RedOnlyPasses : public PoolTest, public ::testing::WithParamInterface<PassingMatch> {
protected:
    void SetUp() override { boot(false, GetParam().seed); }

    // A point of the waiting cue ball's wide collider that a press reaches: its centre, or
    // beside it when a button covers the centre.
    std::optional<Vec2> pressPoint() {
        auto* input = rt().findSystem<InputSystem>();
        for (Vec2 off : {Vec2{0, 0}, Vec2{0.6f, 0}, Vec2{-0.6f, 0}, Vec2{0, 0.6f}, Vec2{0, -0.6f}}) {
            Vec2 at = screenOf(cue().position() + off);
            if (input->handlerUnder(at) == &cue().gameObject()) return at;
        }
        return std::nullopt;
    }
};

TEST_P(RedOnlyPasses, TheComputerBringsTheMatchToItsDecision) {
    Level_10& g = play(true, GetParam().difficulty);
    const float start = rt().time().time;
    int passes = 0;
    while (g.currentState != GameState::GameOver && rt().time().time - start < 600) {
        if (g.currentState == GameState::Player1Turn && g.tableAtRest() && ui().DetectInput()) {
            std::optional<Vec2> at = pressPoint();
            ASSERT_TRUE(at) << "the cue ball cannot be pressed at " << cue().position().x << ", " << cue().position().y;
            engine->tap(*at);
            ++passes;
            ASSERT_TRUE(g.shotRolling()) << "red's tap took no shot";
        } else {
            step();
        }
    }
    ASSERT_EQ(g.currentState, GameState::GameOver) << "no decision after 600 s: " << g.blueWins << " blue and " << g.redWins
                                  << " red down, " << passes << " passes";
    std::cout << "[ measured ] " << difficultyName(GetParam().difficulty) << " seed " << GetParam().seed
              << ": decided after " << rt().time().time - start << " s, " << g.blueWins << " blue / " << g.redWins
              << " red down, " << passes << " passes\n";
    EXPECT_TRUE(g.matchDecided());
    EXPECT_NE(shown(ui().BlueWinScreen), shown(ui().RedWinScreen)) << "exactly one side wins";
}

std::vector<PassingMatch> passingMatches() {
    std::vector<PassingMatch> out;
    for (Difficulty d : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard})
        for (uint64_t seed = 1; seed <= 5; ++seed) out.push_back({d, seed});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Seeds, RedOnlyPasses, ::testing::ValuesIn(passingMatches()), [](const auto& info) {
    return std::string(difficultyName(info.param.difficulty)) + "Seed" + std::to_string(info.param.seed);
});

}  // namespace
}  // namespace fo::game::testing
