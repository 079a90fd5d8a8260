// One crate layout a match, chosen by the stored counter modulo the number of layouts
// (negative and huge counters included, and no layouts at all), every other one off; the
// counter moves on with each decided match, so the next match meets the next layout; and in
// every layout the computer, walking straight on, gets all the way up the track.
#include <climits>
#include <ostream>
#include <string>

#include "game/levels/18_klutz/tests/klutz_fixture.hpp"

namespace fo::game::testing {
namespace {

struct LayoutCase {
    const char* name;
    int stored;
    int layout;
};
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class LayoutChoice : public KlutzTest, public ::testing::WithParamInterface<LayoutCase> {
protected:
    void SetUp() override { boot(GetParam().stored); }
};

TEST_P(LayoutChoice, TheCounterPicksOneLayoutAndSwitchesTheOthersOff) {
    const LayoutCase& c = GetParam();
    open();
    ASSERT_EQ(game()->allObstacles.size(), klutz_track::layouts().size());
    EXPECT_EQ(game()->activeLayout, c.layout);
    for (size_t i = 0; i < game()->allObstacles.size(); ++i)
        EXPECT_EQ(shown(game()->allObstacles[i]), int(i) == c.layout) << "layout " << i;
    EXPECT_EQ(prefs().getInt("Klutz_Level"), c.stored) << "opening moves nothing";
}

INSTANTIATE_TEST_SUITE_P(Counters, LayoutChoice,
                         ::testing::Values(LayoutCase{"Zero", 0, 0}, LayoutCase{"One", 1, 1},
                                           LayoutCase{"PastTheLast", 5, 1}, LayoutCase{"MinusOne", -1, 3},
                                           LayoutCase{"MinusSix", -6, 2}, LayoutCase{"Smallest", INT_MIN, 0},
                                           LayoutCase{"Largest", INT_MAX, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KlutzTest, WithoutLayoutsTheTrackIsClearAndThePlayGoesOn) {
    boot(3, bareTrack);
    start(false);
    EXPECT_EQ(game()->activeLayout, -1);
    EXPECT_TRUE(logged("debug", "no obstacle layouts"));
    until(6.0f);
    hold("up");
    ASSERT_TRUE(waitFor([this] { return blue().isDead; }, 0.2f));
    wait(1.1f);
    EXPECT_EQ(wins(), 1);
    EXPECT_EQ(prefs().getInt("Klutz_Level"), 4);
    EXPECT_EQ(rt().log().errorCount(), 0u);
}

TEST_F(KlutzTest, EachDecidedMatchBringsTheNextLayout) {
    for (int match = 0; match < 5; ++match) {
        SCOPED_TRACE("match " + std::to_string(match));
        start(false);
        EXPECT_EQ(game()->activeLayout, match % 4);
        until(6.0f);
        hold(match % 2 ? "w" : "up");
        ASSERT_TRUE(waitFor([this] { return game()->gameOver(); }, 0.2f));
        lift(match % 2 ? "w" : "up");
        EXPECT_EQ(prefs().getInt("Klutz_Level"), match + 1);
        // The win screen, the panel after it, and the reload to the home screen.
        const uint64_t loads = rt().sceneLoadCount();
        ASSERT_TRUE(waitFor([&] { return rt().sceneLoadCount() > loads && shown(ui().HomeSCreen); }, 10.0f));
        EXPECT_EQ(prefs().getInt("Klutz_Level"), match + 1);
    }
}

// The computer alone on the track, the view carried along with it: it never sticks.
class LayoutRun : public KlutzTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override { boot(GetParam()); }
};

TEST_P(LayoutRun, TheComputerWalkingStraightOnReachesTheFinish) {
    start(true, Difficulty::Hard);
    ASSERT_EQ(game()->activeLayout, GetParam());
    // Green for good, and red out of the way, riding alongside so the view follows.
    robot().stopAllRoutines();
    robot().isGreen = true;
    body(red()).setSimulated(false);
    ai().makeMovement = true;
    float stillFor = 0, lastY = blue().position().y;
    while (!game()->gameOver() && stillFor < 1.0f && now() - greenAt < 40) {
        red().transform().setPosition(Vec3{-3.5f, blue().position().y, 0});
        step();
        const float y = blue().position().y;
        stillFor = y - lastY > 1e-3f ? 0 : stillFor + 1.0f / 60;
        lastY = y;
    }
    EXPECT_LT(stillFor, 1.0f) << "stuck at " << blue().position().x << ", " << blue().position().y;
    ASSERT_TRUE(game()->gameOver());
    EXPECT_TRUE(blue().isWin);
    wait(0.6f);
    EXPECT_NEAR(blue().position().y, klutz_track::kHopY, 1e-3f) << "over the finish line";
}

INSTANTIATE_TEST_SUITE_P(Layouts, LayoutRun, ::testing::Values(0, 1, 2, 3));

}  // namespace
}  // namespace fo::game::testing
