// The match around the play: once decided nothing scores, flies or moves on (the clock, the
// spawning, the computer, the scroll and the rockets all stop); a restart starts the same
// mode again from nothing with one clock, one spawner and one end; and a rocket past the
// far edge is taken away with its flight.
#include "engine/tween/tweens.hpp"
#include "game/levels/21_space_kill/tests/jetpack_fixture.hpp"

namespace fo::game::testing {
namespace {

using namespace jetpack;

class AfterTheDecision : public JetpackTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AfterTheDecision, NothingScoresFliesOrMovesOn) {
    const bool vsComputer = GetParam();
    play(vsComputer);
    wait(5);  // things in both lanes, rockets on their way
    count(true) = count(false) = 0;
    game().UpdateScore(true, 3);
    game().UpdateScore(false, 2);
    game().CheckWinCondition();  // as the clock does when it runs out
    ASSERT_TRUE(decided());
    ASSERT_TRUE(shown(ui().RedWinScreen));

    // What was already on its way meets both riders, and red holds its half.
    place(kMine, true, rider(true).transform().position2D());
    place(kCoinLine, false, rider(false).transform().position2D());
    holdHalf(true, kRedFinger);
    const int pairs = spawner().hurdlePairs, rockets = spawner().rocketsSent;
    const int clock = game().timerCount;
    const Vec3 redProps = game().redProps.get()->transform().position();
    const Vec3 blueProps = game().blueProps.get()->transform().position();
    std::vector<std::pair<Handle<GameObject>, Vec3>> inFlight;
    for (Level_21_SpawnOb* r : spawner().rockets()) inFlight.push_back({r->gameObject().handle(), r->transform().position()});
    const int thrusts = rider(true).thrusts + rider(false).thrusts;
    wait(3);

    EXPECT_EQ(count(true), 3) << "a hit behind the win screen would have turned the result round";
    EXPECT_EQ(count(false), 2);
    EXPECT_EQ(countText(true), "3");
    EXPECT_EQ(rider(true).thrusts + rider(false).thrusts, thrusts) << "nobody flies, the computer neither";
    EXPECT_EQ(game().timerCount, clock) << "the clock stopped";
    EXPECT_FALSE(game().isInvoking());
    EXPECT_EQ(spawner().hurdlePairs, pairs);
    EXPECT_EQ(spawner().rocketsSent, rockets);
    EXPECT_FALSE(spawner().isInvoking());
    EXPECT_EQ(game().redProps.get()->transform().position(), redProps) << "the scroll stopped";
    EXPECT_EQ(game().blueProps.get()->transform().position(), blueProps);
    for (const auto& [h, at] : inFlight) {
        ASSERT_TRUE(h.get());
        EXPECT_EQ(h.get()->transform().position(), at) << "a rocket flew on";
        EXPECT_FALSE(tween::isTweening(*h.get()));
    }
    EXPECT_FALSE(ai().enabledZone());
    EXPECT_EQ(winScreens(), 1);
    EXPECT_EQ(prefs().getInt("SpaceKill_Red"), 1);
    EXPECT_EQ(prefs().getInt("SpaceKill_Blue"), 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, AfterTheDecision, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Computer" : "TwoPlayers"); });

// A restart in play: the counts, clock, pace, scroll, riders and lanes start again, once; the
// end comes a full match after the restart, and only then.
TEST_P(AfterTheDecision, ARestartInPlayStartsTheSameModeAgainOnce) {
    const bool vsComputer = GetParam();
    play(vsComputer, Difficulty::Medium);
    wait(9);
    count(true) = 4;
    count(false) = 6;
    key(buttonKey(true), true);
    const float restartedAt = now();
    press("Canvas/inGamePanel/restartButton");
    step();
    EXPECT_EQ(count(true), 0);
    EXPECT_EQ(count(false), 0);
    EXPECT_EQ(countText(false), "0");
    EXPECT_EQ(game().timerCount, game().winTimer - 1) << "the clock shows the whole match again";
    EXPECT_EQ(game().redLegs, 1);
    EXPECT_FLOAT_EQ(game().redSpeed, kFirstLeg);
    EXPECT_NEAR(spawner().spawnTime, 0.96f, 1e-5f) << "the pace starts over";
    EXPECT_EQ(spawner().hurdlePairs, 1) << "the lanes were cleared, then one pair";
    EXPECT_EQ(game().currentPlayer, vsComputer ? Player::AI : Player::Player2) << "the same mode";
    EXPECT_EQ(ai().enabledZone(), vsComputer);
    EXPECT_FALSE(rider(true).isFiring()) << "a key held through the restart flies only once pressed again";

    wait(5.0f);
    EXPECT_EQ(game().timerCount, game().winTimer - 6) << "one clock, not two";
    EXPECT_LE(spawner().hurdlePairs, 7) << "one spawner, not two";
    ASSERT_TRUE(waitFor([&] { return decided(); }, 45));
    EXPECT_NEAR(now() - restartedAt, float(game().winTimer), 0.05f);
    wait(1.0f);
    EXPECT_EQ(winScreens(), 1);
}

// Restarted in the countdown, play still starts when the countdown ends, with one clock.
TEST_F(JetpackTest, ARestartInTheCountdownStartsPlayOnceWhenItEnds) {
    open();
    chooseMode(true, Difficulty::Hard);
    wait(0.5f);
    game().RestartGame();
    EXPECT_FALSE(game().playing());
    ASSERT_TRUE(waitFor([&] { return game().playing(); }, 1.5f));
    const float began = now();
    EXPECT_FLOAT_EQ(game().redSpeed, kHardFirstLeg);
    wait(3.0f);
    EXPECT_EQ(game().timerCount, game().winTimer - 4);
    ASSERT_TRUE(waitFor([&] { return decided(); }, 45));
    EXPECT_NEAR(now() - began, float(game().winTimer), 0.05f);
    EXPECT_EQ(winScreens(), 1);
}

// Once decided, a restart that reaches the controller does nothing at all.
TEST_F(JetpackTest, ARestartAfterTheDecisionIsIgnored) {
    play(false);
    game().CheckWinCondition();
    ASSERT_TRUE(decided());
    const uint64_t generation = game().matchGeneration();
    game().StartNewGame();
    step(3);
    EXPECT_TRUE(logged("debug", "restart ignored"));
    EXPECT_EQ(game().matchGeneration(), generation);
    EXPECT_FALSE(game().playing());
    EXPECT_FALSE(game().isInvoking());
}

// A rocket warns for 2 s, flies across its lane and, past the far edge, is gone with its
// flight: nothing of it keeps running.
TEST_F(JetpackTest, ARocketWarnsFliesAndGoesPastTheFarEdge) {
    playQuiet(false);
    for (bool red : {true, false}) {
        SCOPED_TRACE(red ? "red" : "blue");
        spawner().Spawn_Rocket(red);
        ASSERT_EQ(spawner().rockets().size(), 1u);
        Handle<GameObject> h = spawner().rockets()[0]->gameObject().handle();
        GameObject& body = *h.get()->child(0);
        GameObject& warning = *h.get()->child(1);
        const float edge = (red ? game().allBounds[1] : game().allBounds[0]).get()->transform().position().x;
        EXPECT_NEAR(h.get()->transform().position().x, red ? edge - 0.5f : edge + 0.5f, 1e-4f) << "just inside its edge";
        wait(1.9f);
        EXPECT_TRUE(warning.activeSelf());
        EXPECT_FALSE(body.activeSelf()) << "nothing to hit while it warns";
        wait(0.2f);
        EXPECT_FALSE(warning.activeSelf());
        EXPECT_TRUE(body.activeSelf());
        EXPECT_TRUE(tween::isTweening(*h.get()));
        ASSERT_TRUE(waitFor([&] { return !h.get(); }, 1.5f)) << "still there after crossing its lane";
        EXPECT_TRUE(spawner().rockets().empty());
        EXPECT_EQ(rt().log().errorCount(), 0u);
    }
}

// Hurdles that have scrolled out past the far edge are taken away: a long match leaves
// no trail of them.
TEST_F(JetpackTest, HurdlesGoOnceTheyHaveScrolledPastTheFarEdge) {
    play(false);
    size_t most = 0;
    for (int i = 0; i < 40; ++i) {
        wait(1.0f);
        most = std::max(most, spawner().spawned().size());
    }
    EXPECT_GT(spawner().hurdlePairs, 35);
    EXPECT_LE(most, 30u) << "the lanes keep what is in view and little more";
}

}  // namespace
}  // namespace fo::game::testing
