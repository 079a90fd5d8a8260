// The computer's blue dragon: its blind beat at each difficulty, and whole matches against
// it to their decision, with red biting on a beat of its own or not at all.
#include "game/levels/31_happy_dragons/tests/dragons_fixture.hpp"

namespace fo::game::testing {
namespace {

using namespace dragons;

class ComputerBeat : public DragonsTest, public ::testing::WithParamInterface<Difficulty> {};

// From the end of the countdown on, one bite every beat; on Hard, whose beat is barely longer
// than a bite, none is lost to the bite before it.
TEST_P(ComputerBeat, BitesOnItsBeatFromTheEndOfTheCountdown) {
    const float every = Level_31_AI::biteEvery(GetParam());
    open();
    chooseMode(true, GetParam());
    const float chosen = now();
    emptyArena();  // no balls, so no decision cuts the span short
    std::vector<float> bites;
    int seen = 0;
    const float span = 12.2f;
    while (now() - chosen < 1.5f + span) {
        step();
        if (dragon(false).bites > seen) {
            seen = dragon(false).bites;
            bites.push_back(now() - chosen);
        }
    }
    ASSERT_FALSE(bites.empty());
    EXPECT_NEAR(bites.front(), 1.5f, 2 * Engine::kHeadlessFrame);
    for (size_t i = 1; i < bites.size(); ++i) EXPECT_NEAR(bites[i] - bites[i - 1], every, 1.5f * Engine::kHeadlessFrame);
    EXPECT_NEAR(int(bites.size()), 1 + int(span / every), 1);
    EXPECT_EQ(ai().bites, ai().attempts) << "a beat fell inside a running bite";
    EXPECT_EQ(dragon(true).bites, 0) << "the computer plays blue only";
}

INSTANTIATE_TEST_SUITE_P(Difficulties, ComputerBeat,
                         ::testing::Values(Difficulty::Easy, Difficulty::Medium, Difficulty::Hard));

// Whole matches against a red side that bites every second: each reaches its one decision,
// and the faster the computer's beat the better blue does.
TEST_F(DragonsTest, MatchesAgainstTheComputerEndAndHardDoesBetterThanEasy) {
    int margin[3] = {0, 0, 0};
    float length[3] = {0, 0, 0};
    for (Difficulty d : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard}) {
        for (uint64_t seed : {1u, 2u, 3u}) {
            SCOPED_TRACE("difficulty " + std::to_string(int(d)) + " seed " + std::to_string(seed));
            boot(seed);
            play(true, d);
            const float started = now();
            while (!decided() && now() - started < 300) {
                biteKey(true);
                wait(1.0f - 2 * Engine::kHeadlessFrame);
            }
            ASSERT_TRUE(decided()) << "the match never ended";
            EXPECT_TRUE(points(true) >= kPointsToWin || points(false) >= kPointsToWin);
            EXPECT_EQ(winScreens(), 1);
            EXPECT_TRUE(game().matchDecided());
            margin[int(d)] += points(false) - points(true);
            length[int(d)] += now() - started;
        }
    }
    printf("blue's margins: Easy %d, Medium %d, Hard %d; match seconds: %.0f %.0f %.0f\n", margin[0], margin[1],
           margin[2], length[0] / 3, length[1] / 3, length[2] / 3);
    EXPECT_GT(margin[1], margin[0]);
    EXPECT_GT(margin[2], margin[1]);
}

// Nobody at the red end: the computer still brings the match to its end.
TEST_F(DragonsTest, AnIdleRedSideStillMeetsAnEnd) {
    play(true, Difficulty::Easy);
    ASSERT_TRUE(waitFor([&] { return decided(); }, 400)) << "blue " << points(false);
    EXPECT_GE(points(false), kPointsToWin);
    EXPECT_EQ(points(true), 0);
    EXPECT_EQ(winScreens(), 1);
}

}  // namespace
}  // namespace fo::game::testing
