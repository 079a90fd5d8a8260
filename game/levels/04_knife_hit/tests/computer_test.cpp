// The computer's blue knives: when they come, how often, the aimed first knife at Hard, and
// whole matches against it to their decision.
#include "engine/physics2d/shape_colliders2d.hpp"
#include "game/levels/04_knife_hit/tests/knife_fixture.hpp"

namespace fo::game::testing {
namespace {

using namespace knife;
constexpr float kFrame = Engine::kHeadlessFrame;

class ComputerRhythm : public KnifeTest, public ::testing::WithParamInterface<Difficulty> {
protected:
    // Seconds from the mode's choice to the computer's first throw, and between its next two.
    std::pair<float, float> firstAndInterval() {
        open();
        chooseMode(true, GetParam());
        const float chosen = now();
        EXPECT_TRUE(waitFor([&] { return ai().throws == 1; }, 5));
        const float first = now() - chosen;
        const float at = now();
        EXPECT_TRUE(waitFor([&] { return ai().throws == 2; }, 5));
        return {first, now() - at};
    }
};

TEST_P(ComputerRhythm, FirstAfterTheCountdownThenOneEachWait) {
    auto [first, interval] = firstAndInterval();
    EXPECT_NEAR(first, 1.5f + kComputerAfterCountdown, 2.5f * kFrame);
    EXPECT_NEAR(interval, Level_04_AI::waitFor(GetParam()), 1.5f * kFrame);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, ComputerRhythm,
                         ::testing::Values(Difficulty::Easy, Difficulty::Medium, Difficulty::Hard));

struct AimCase {
    const char* name;
    Difficulty difficulty;
    // What lies under the blue knife: an obstacle knife, a plain wall, or nothing at all.
    enum { Obstacle, Wall, Nothing } path;
    float firstThrow;  // after the mode's choice
};

class Aim : public KnifeTest, public ::testing::WithParamInterface<AimCase> {};

// Hard holds its first knife while a knife lies in its path, for two seconds at most; a
// path with no knife in it (nothing at all, or anything else) is clear. Easy never aims.
TEST_P(Aim, FirstThrowWaitsOnlyForAKnifeInThePath) {
    const AimCase c = GetParam();
    open();
    chooseMode(true, c.difficulty);
    const float chosen = now();
    turnLog(22.5f);  // obstacle 1 stands straight up
    if (c.path == AimCase::Obstacle) setActive(game().allDefaultKnives[1], true);
    if (c.path != AimCase::Obstacle) game().mainLogOriginal.get()->transform().localPosition.x = 20;
    if (c.path == AimCase::Wall) {
        GameObject& wall = rt().scene().createObject("Wall", game().gameObject().transform().gameObject().parent());
        wall.transform().localPosition = {0, -1, 0};
        wall.addComponent<BoxCollider2D>().setSize({3, 0.2f});
    }
    ASSERT_TRUE(waitFor([&] { return ai().throws == 1; }, 6));
    EXPECT_NEAR(now() - chosen, c.firstThrow, 3.5f * kFrame);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, Aim,
    ::testing::Values(AimCase{"HardBehindAnObstacle", Difficulty::Hard, AimCase::Obstacle, 1.75f + kLongestAim},
                      AimCase{"HardOverAWall", Difficulty::Hard, AimCase::Wall, 1.75f},
                      AimCase{"HardOverNothing", Difficulty::Hard, AimCase::Nothing, 1.75f},
                      AimCase{"EasyBehindAnObstacle", Difficulty::Easy, AimCase::Obstacle, 1.75f}),
    [](const ::testing::TestParamInfo<AimCase>& i) { return std::string(i.param.name); });

// Whole matches against a red side throwing on a steady beat: every match reaches its
// decision, and the faster computer does better.
TEST_F(KnifeTest, MatchesAgainstTheComputerEndAndHardDoesBetterThanEasy) {
    int margin[3] = {0, 0, 0};
    for (Difficulty d : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard}) {
        for (uint64_t seed : {1u, 2u, 3u}) {
            boot(seed);
            play(true, d);
            ASSERT_TRUE(redThrowsUntilDecided(0.8f, 150)) << "difficulty " << int(d) << " seed " << seed;
            EXPECT_TRUE(wins(true) == kKnivesToWin || wins(false) == kKnivesToWin);
            EXPECT_EQ(winScreens(), 1);
            margin[int(d)] += wins(false) - wins(true);
        }
    }
    RecordProperty("margins", std::to_string(margin[0]) + " " + std::to_string(margin[1]) + " " + std::to_string(margin[2]));
    printf("blue's margins: Easy %d, Medium %d, Hard %d\n", margin[0], margin[1], margin[2]);
    EXPECT_GT(margin[2], margin[0]) << "Easy " << margin[0] << ", Medium " << margin[1] << ", Hard " << margin[2];
}

}  // namespace
}  // namespace fo::game::testing
