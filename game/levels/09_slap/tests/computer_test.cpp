// The computer opponent over a long span of game time, at each difficulty, measured the
// way a player sees it: when its hand sets off, how long a slap takes to land, and when it
// pulls its hand away from red's slaps and whether it gets clear.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "game/levels/09_slap/tests/slap_fixture.hpp"

namespace fo::game::testing {
namespace {

constexpr float kFrame = Engine::kHeadlessFrame;

class ComputerTest : public SlapTest, public ::testing::WithParamInterface<Difficulty> {
protected:
    SlapTiming figures() const { return Level_09_AI::timingFor(GetParam()); }
    // Frames until the computer's next slap sets off; its time, or a negative time.
    float nextComputerSlap(float within) {
        Level_09& g = game();
        if (!waitFor([&] { return !g.aiMoved; }, within)) return -1;
        if (!waitFor([&] { return g.aiMoved; }, within)) return -1;
        return now();
    }
    static int nearestWhole(float s) { return static_cast<int>(std::lround(s)); }
};

// The slap interval is drawn once per start of the slap routine, from the whole seconds of
// the table; the first slap comes a second (the advance) plus one interval after the start.
// Red never pulls away here, so the computer keeps the slap; a restart after two slaps
// starts the routine again with a fresh draw.
TEST_P(ComputerTest, SlapsEveryWholeIntervalOfTheTableAndLandsInItsSlapDuration) {
    const SlapTiming t = figures();
    Level_09& g = play(true, GetParam());
    std::map<int, int> drawn;
    float start = now() - 1.6f - 2 * kFrame;  // the mode was chosen before the countdown
    for (int run = 0; run < 20; ++run) {
        float first = nextComputerSlap(8);
        ASSERT_GT(first, 0) << "run " << run;
        float firstAfter = first - start - 1.0f;  // less the advance
        int points = g.bluePoints;
        ASSERT_TRUE(waitFor([&] { return g.bluePoints == points + 1; }, 2));
        EXPECT_NEAR(now() - first, t.slapIntensity, 1.5f * kFrame) << "the slap lands after its duration";
        float second = nextComputerSlap(8);
        ASSERT_GT(second, 0) << "run " << run;
        float interval = second - first;
        int w = nearestWhole(interval);
        EXPECT_NEAR(interval, float(w), 1.5f * kFrame) << "whole seconds";
        EXPECT_NEAR(firstAfter, float(w), 3.5f * kFrame) << "the first slap waits the same interval";
        EXPECT_GE(w, t.minWait);
        EXPECT_LE(w, t.maxWait);
        ++drawn[w];
        press("Canvas/inGamePanel/restartButton");
        start = now() - kFrame;  // the restart came with the lift, a frame ago
    }
    // Every value of the table turns up, none much more often than an even share.
    for (int w = t.minWait; w <= t.maxWait; ++w) {
        EXPECT_GE(drawn[w], 2) << w << " s was (almost) never drawn";
        EXPECT_LE(drawn[w], 20 * 3 / (t.maxWait - t.minWait + 1)) << w << " s was drawn far too often";
    }
}

// Red slaps the computer's resting hand again and again. The computer pulls away a uniform
// delay of the table after red's slap starts, and red's slap reaches its hand 0.35 s after
// it starts: the dodge succeeds exactly when the delay is short enough for the hand to be
// clear by then, so the success rate grows with difficulty as the delay window narrows.
TEST_P(ComputerTest, PullsAwayAfterADelayOfTheTableAndGetsClearWhenItIsShortEnough) {
    const SlapTiming t = figures();
    Level_09& g = play(true, GetParam());
    struct Dodge {
        float delay;
        bool clear;
    };
    std::vector<Dodge> dodges;
    auto takeTheSlap = [&] {
        // Red pulls away from the computer's slap so that its hand is away as the slap
        // lands (a dodge is out and back in half a second), so the slap comes to red.
        ASSERT_TRUE(waitFor([&] { return g.aiMoved; }, 8));
        wait(0.15f);
        touch(true);
        ASSERT_TRUE(waitFor([&] { return g.currentPlayer == Player::Player1 && handReady(true); }, 3));
    };
    takeTheSlap();
    while (dodges.size() < 30) {
        if (g.redPoints == 4) {
            press("Canvas/inGamePanel/restartButton");
            takeTheSlap();
        }
        ASSERT_TRUE(waitFor([&] { return handReady(true) && handAtRest(false); }, 3));
        int points = g.redPoints;
        Vec2 rest = handPlace(false);
        fingerDown(0, handOnScreen(true));
        step();
        fingerUp(0);
        ASSERT_TRUE(g.redMoved);
        float slapStart = now();
        float moved = -1;
        while (g.redMoved && now() - slapStart < 2) {
            step();
            if (moved < 0 && Vec2::distance(handPlace(false), rest) > 1e-4f) moved = now() - slapStart;
        }
        ASSERT_GT(moved, 0) << "the computer never pulled away";
        bool clear = g.redPoints == points;
        dodges.push_back({moved, clear});
        if (clear) takeTheSlap();
    }
    float lowest = 10, highest = 0, latestClear = 0, earliestCaught = 10;
    int cleared = 0;
    for (const Dodge& d : dodges) {
        lowest = std::min(lowest, d.delay);
        highest = std::max(highest, d.delay);
        if (d.clear) {
            ++cleared;
            latestClear = std::max(latestClear, d.delay);
        } else {
            earliestCaught = std::min(earliestCaught, d.delay);
        }
    }
    float width = t.maxDodge - t.minDodge;
    EXPECT_GE(lowest, t.minDodge - kFrame);
    EXPECT_LE(highest, t.maxDodge + 2 * kFrame);
    EXPECT_LT(lowest, t.minDodge + 0.3f * width) << "the delay is spread over the whole window";
    EXPECT_GT(highest, t.maxDodge - 0.3f * width);
    // One threshold splits them (within a frame): every early dodge clear, every late one caught.
    EXPECT_LE(latestClear, earliestCaught + kFrame);
    // The share that gets clear is the share of the window below that threshold.
    float threshold = cleared == 0 ? t.minDodge : cleared == int(dodges.size()) ? t.maxDodge
                                                                              : (latestClear + earliestCaught) / 2;
    float expected = std::clamp((threshold - t.minDodge) / width, 0.0f, 1.0f);
    float rate = float(cleared) / float(dodges.size());
    EXPECT_NEAR(rate, expected, 0.2f) << "threshold " << threshold;
    EXPECT_GT(threshold, 0.27f) << "red's slap takes 0.35 s: a dodge at the shortest delay gets clear";
    EXPECT_LT(threshold, 0.35f) << "and a dodge starting as red's slap lands does not";
    RecordProperty("clearRate", std::to_string(rate));
    std::printf("%s: %d of %zu dodges clear (threshold %.3f s)\n", std::string(difficultyName(GetParam())).c_str(),
                cleared, dodges.size(), threshold);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, ComputerTest,
                         ::testing::Values(Difficulty::Easy, Difficulty::Medium, Difficulty::Hard),
                         [](const auto& info) { return std::string(difficultyName(info.param)); });

}  // namespace
}  // namespace fo::game::testing
