// The computer's blue side: its blind hammering rhythm from half a second after red's first
// nail, its ten nails in the second phase and never an eleventh, its hits counted as blue's
// with the blue hand's own controller switched off, and whole matches against it at each
// difficulty, played to their decision, in which Hard hammers clearly better than Easy.
#include "game/levels/17_rythm_hammer/tests/hammer_fixture.hpp"

namespace fo::game::testing {
namespace {

using namespace hammer;

class ComputerRhythm : public HammerTest, public ::testing::WithParamInterface<Difficulty> {
public:
    // Red's first nail, pressed with a finger; the time the press was taken.
    float redsFirstNail() {
        fingerDown(kRedFinger, endPoint(true));
        step();
        const float at = now();
        fingerUp(kRedFinger);
        step();
        return at;
    }
};

TEST_P(ComputerRhythm, HammersBlindOnItsBeatFromHalfASecondAfterRedsFirstNail) {
    const Interval range = strokeInterval(GetParam());
    play(true, GetParam());
    wait(3);
    EXPECT_EQ(hand(false).strokes, 0) << "nothing before red's first nail, whatever the countdown";
    EXPECT_FALSE(game().timerStart) << "no clock before the first nail";
    const float first = redsFirstNail();
    std::vector<float> strokes;
    int seen = 0;
    while (now() - first < 6) {
        step();
        if (hand(false).strokes > seen) {
            seen = hand(false).strokes;
            strokes.push_back(now() - first);
        }
    }
    const float every = ai().strokeWait;
    EXPECT_GE(every, range.min);
    EXPECT_LE(every, range.max);
    ASSERT_GE(strokes.size(), 3u);
    EXPECT_NEAR(strokes[0], kComputerStartsAfter + every, 2 * Engine::kHeadlessFrame);
    for (size_t i = 1; i < strokes.size(); ++i)
        EXPECT_NEAR(strokes[i] - strokes[i - 1], every, 1.5f * Engine::kHeadlessFrame) << "stroke " << i;
    EXPECT_EQ(ai().strokesMade, int(strokes.size()));
}

TEST_P(ComputerRhythm, PlacesItsTenNailsOnItsBeatAndNoMore) {
    const Interval range = placingInterval(GetParam());
    play(true, GetParam());
    redsFirstNail();
    wait(0.3f);
    game().timer = 0.02f;
    ASSERT_TRUE(waitFor([&] { return game().phase == 1; }, 1));
    const float swapped = now();
    EXPECT_EQ(game().currentPlayer, Player::Player1);
    EXPECT_TRUE(ai().stopTurn) << "its hammering is over";
    std::vector<float> claims;
    int lowest = kNailsPerSide;
    while (now() - swapped < 16 && !decided()) {
        const int before = game().blueNails;
        step();
        lowest = std::min(lowest, game().blueNails);
        if (game().blueNails < before) claims.push_back(now() - swapped);
        EXPECT_NE(game().BlueNailText.get()->text, "x -1");
    }
    const float every = ai().placingWait;
    EXPECT_GE(every, range.min);
    EXPECT_LE(every, range.max);
    ASSERT_EQ(int(claims.size()), kNailsPerSide);
    EXPECT_EQ(lowest, 0) << "never below nought";
    EXPECT_NEAR(claims[0], kComputerStartsAfter + every, 2 * Engine::kHeadlessFrame);
    for (size_t i = 1; i < claims.size(); ++i) EXPECT_NEAR(claims[i] - claims[i - 1], every, 1.5f * Engine::kHeadlessFrame);
    EXPECT_EQ(ai().nailsPlaced, kNailsPerSide);
    EXPECT_EQ(hand(false).placed, kNailsPerSide);
    EXPECT_EQ(ai().id, kLastNailId) << "its tenth nail is number 30";
    // Its last nail, unhammered, ends the phase and the match.
    ASSERT_TRUE(decided());
    EXPECT_EQ(game().redNailLeft, 0) << "red struck at nothing";
    EXPECT_EQ(game().phase, 2);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, ComputerRhythm,
                         ::testing::Values(Difficulty::Easy, Difficulty::Medium, Difficulty::Hard),
                         [](const auto& info) { return std::string(difficultyName(info.param)); });

// The computer's strokes are blue's: the blue hammer knows its side itself, and the blue
// hand's input controller is switched off, still there, rather than removed.
TEST_F(HammerTest, TheComputersHitsAreBluesWithTheBlueControllerOffNotGone) {
    play(true, Difficulty::Hard);
    Level_17_HandInput* blue = game().blueInput.get();
    ASSERT_NE(blue, nullptr) << "the controller is still on the blue end";
    EXPECT_FALSE(blue->enabled());
    EXPECT_FALSE(hammerHead(false).isRed);
    playNails(true, 4, 0.6f, [](int) { return false; });
    EXPECT_GE(game().blueScore, 3) << "Hard drives in nearly all";
    EXPECT_EQ(game().redScore, 0);
    EXPECT_EQ(hammerHead(false).hits, game().blueScore);
    EXPECT_EQ(game().blueNailLeft, kNailsPerSide - (4 - game().blueScore));
    press("Canvas/inGamePanel/restartButton");
    step();
    EXPECT_FALSE(game().blueInput.get()->enabled()) << "still the computer's after a restart";
    EXPECT_EQ(rt().log().errorCount(), 0u);
}

// Whole matches against the computer at each difficulty, three seeds each. Red plays the same
// way every time: ten nails 0.6 s apart, then a stroke at each of the computer's nails with a
// timing slip drawn by the test. Every match reaches its one decision, and the computer
// misses fewer nails the harder it plays.
TEST_F(HammerTest, WholeMatchesAgainstTheComputerReachTheirDecisionAndHardHammersBetter) {
    int blueMisses[3] = {0, 0, 0}, redMisses[3] = {0, 0, 0}, redWins[3] = {0, 0, 0}, draws[3] = {0, 0, 0};
    float length[3] = {0, 0, 0};
    for (Difficulty d : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard}) {
        for (uint64_t seed : {1u, 2u, 3u}) {
            SCOPED_TRACE(std::string(difficultyName(d)) + " seed " + std::to_string(seed));
            boot(seed);
            play(true, d);
            const float started = now();
            Random slips(seed);
            // Red places.
            playNails(true, kNailsPerSide, 0.6f, [](int) { return false; }, 15);
            ASSERT_TRUE(waitFor([&] { return game().phase == 1; }, 12)) << "the first phase never ended";
            // Red hammers each of the computer's nails, a little early or late.
            std::vector<float> lead;
            for (int k = 0; k < kNailsPerSide; ++k) lead.push_back(slips.range(-0.35f, 0.6f));
            std::vector<Handle<Component>> seen;
            std::vector<bool> tried;
            while (!decided() && now() - started < 120) {
                for (Level_17_Nails* n : nails(false)) {
                    bool known = false;
                    for (const Handle<Component>& h : seen) known = known || h.get() == n;
                    if (!known) {
                        seen.push_back(n->handle());
                        tried.push_back(false);
                    }
                }
                bool struck = false;
                for (size_t k = 0; k < seen.size() && k < lead.size() && !struck; ++k) {
                    auto* n = static_cast<Level_17_Nails*>(seen[k].get());
                    if (!n || n->isNailed || n->atWall || tried[k]) continue;
                    if (nailY(*n) <= strikeY(true) + lead[k]) {
                        tried[k] = true;  // one try at each
                        tapEnd(true);
                        struck = true;
                    }
                }
                if (!struck) step();
            }
            ASSERT_TRUE(decided()) << "the match never ended";
            if (!game().isDraw) {
                ASSERT_TRUE(waitFor([&] { return winScreens() == 1; }, 2));
            } else {
                EXPECT_EQ(resultText(), "Draw!");
            }
            wait(1);
            EXPECT_LE(winScreens(), 1) << "one decision";
            const int i = int(d);
            blueMisses[i] += kNailsPerSide - game().blueNailLeft;
            redMisses[i] += kNailsPerSide - game().redNailLeft;
            redWins[i] += game().redNailLeft > game().blueNailLeft ? 1 : 0;
            draws[i] += game().isDraw ? 1 : 0;
            length[i] += now() - started;
        }
    }
    printf("the computer's misses: Easy %d, Medium %d, Hard %d; red's misses %d %d %d; red won %d %d %d, "
           "drew %d %d %d of 3; match seconds %.0f %.0f %.0f\n",
           blueMisses[0], blueMisses[1], blueMisses[2], redMisses[0], redMisses[1], redMisses[2], redWins[0], redWins[1],
           redWins[2], draws[0], draws[1], draws[2], length[0] / 3, length[1] / 3, length[2] / 3);
    EXPECT_GT(blueMisses[0], blueMisses[1]);
    EXPECT_GE(blueMisses[1], blueMisses[2]);
    EXPECT_GE(blueMisses[0], blueMisses[2] + 6) << "Hard clearly better than Easy";
    EXPECT_GE(redWins[0], redWins[2]);
}

// A first phase whose placer places nothing still ends: the clock starts after a phase's
// worth of waiting, the roles change, and red, hammering nothing, loses the match.
TEST_F(HammerTest, AgainstTheComputerAnIdleRedStillMeetsAnEnd) {
    play(true, Difficulty::Hard);
    wait(hammer::kIdlePlacerSeconds - 1);
    EXPECT_FALSE(game().timerStart) << "a placer thinking it over has the time";
    EXPECT_EQ(game().phase, 0);
    ASSERT_TRUE(waitFor([&] { return decided(); }, 120)) << "the match never ended";
    EXPECT_EQ(hand(false).strokes, 0) << "nothing came for the computer to hammer";
    EXPECT_EQ(rt().log().errorCount(), 0u);
}

}  // namespace
}  // namespace fo::game::testing
