// A restart in play leaves nothing of the old match behind: no piece or line, no piece still
// on its way into a safe, no torn note waiting to be cleared, no pending grab of the computer
// and one spawn chain only; the totals and the computer's count start again from nothing,
// the overlay shows and the money comes again a second later, with no countdown. And a
// tournament game waits on its mode panel like any other.
#include "engine/core/scene.hpp"
#include "game/base/pref_keys.hpp"
#include "game/levels/13_money_grabber/tests/money_fixture.hpp"

namespace fo::game::testing {
namespace {

using namespace money;

constexpr const char* kRestart = "Canvas/inGamePanel/restartButton";

int liveOf(Runtime& rt, bool lines) {
    return lines ? int(rt.scene().findObjectsOfType<Level_13_Line>(true).size())
                 : int(rt.scene().findObjectsOfType<Level_13_Money>(true).size());
}

TEST_F(MoneyTest, ARestartInPlayClearsTheTableAndStartsOneSpawnChain) {
    play(true, Difficulty::Medium);
    // Three pieces have come, the computer is about to grab the third.
    ASSERT_TRUE(waitFor([&] { return ai().a == 3; }, 8.0f));
    step();
    ASSERT_TRUE(ai().busy()) << "a grab is pending";
    // One coin on its way into red's safe, one note torn and waiting to be cleared.
    Level_13_Money& banked = place(false, beforeSafe(true, 0.6f));
    banked.rb.get()->setVelocity({0, -6});
    ASSERT_TRUE(waitFor([&] { return banked.banked(); }, 1.0f));
    Level_13_Money& note = place(true, {2, 2});
    note.TearMoney();
    step();
    EXPECT_EQ(total(true), 1);

    for (int i = 0; i < 3; ++i) {  // pressed again and again, still one match
        press(kRestart);
        step();
    }
    const float restarted = now();
    EXPECT_FALSE(shown(ui().CountDownScreen)) << "no countdown";
    EXPECT_TRUE(ui().DetectInput());
    EXPECT_TRUE(game().myCanvas.get()->gameObject().activeInHierarchy()) << "the overlay shows";
    step();
    EXPECT_EQ(liveOf(rt(), false), 0) << "every piece gone";
    EXPECT_EQ(liveOf(rt(), true), 0) << "every line gone";
    EXPECT_EQ(total(true), 0);
    EXPECT_EQ(total(false), 0);
    EXPECT_EQ(ai().a, 0);
    EXPECT_FALSE(ai().busy());
    EXPECT_FLOAT_EQ(game().redSafe.get()->transform().localScale.x, 1.0f) << "no pulse left half done";

    // The old grab and the old piece in flight never act; the first new piece comes a
    // second later and the next ones three seconds apart, from one chain.
    wait(kFirstSpawn - 0.1f);
    EXPECT_TRUE(pieces().empty());
    EXPECT_TRUE(lines().empty());
    EXPECT_EQ(total(true), 0);
    ASSERT_TRUE(waitFor([&] { return !pieces().empty(); }, 0.2f));
    EXPECT_NEAR(now() - restarted, kFirstSpawn, 2 * Engine::kHeadlessFrame);
    while (now() - restarted < kFirstSpawn + 2 * kSpawnEvery + 0.5f) step();
    EXPECT_EQ(ai().a, 3) << "one spawn chain";
    EXPECT_LE(liveOf(rt(), false), kMaxMoney);
    EXPECT_EQ(count("error"), 0u);
}

// Restarted while the countdown still runs: the money waits for the countdown's end.
TEST_F(MoneyTest, ARestartDuringTheCountdownStartsTheMoneyWhenItEnds) {
    open();
    chooseMode(false);
    const float chosen = now();
    wait(0.5f);
    game().RestartGame();
    ASSERT_TRUE(waitFor([&] { return !pieces().empty(); }, 4.0f));
    EXPECT_NEAR(now() - chosen, gm().countDownTime + kFirstSpawn, 3 * Engine::kHeadlessFrame);
    EXPECT_TRUE(game().myCanvas.get()->gameObject().activeInHierarchy());
    wait(kSpawnEvery * 2);
    EXPECT_EQ(pieces().size(), 3u) << "one spawn chain";
}

TEST_F(MoneyTest, InATournamentTheModePanelStillShows) {
    prefs().setInt(keys::kIsTornamentPvP, 1);
    prefs().setInt(keys::kCurTorVal, 2);
    prefs().setInt(keys::kGameNum, 1);
    open();
    wait(kPastTheCountdown);
    EXPECT_TRUE(shown(ui().choicePanel));
    EXPECT_FALSE(game().matchDecided());
    EXPECT_TRUE(pieces().empty()) << "no match started by itself";
    chooseMode(false);
    wait(kPastTheCountdown + kFirstSpawn);
    EXPECT_EQ(pieces().size(), 1u);
}

}  // namespace
}  // namespace fo::game::testing
