// The balls coming in: the opening burst after the countdown, the pace of the replacements,
// and the win that is tested only as a ball comes in. Once the match is decided nothing
// comes in, nothing is swallowed, and a restart changes nothing.
#include <map>
#include <set>

#include "game/base/pref_keys.hpp"
#include "game/levels/31_happy_dragons/tests/dragons_fixture.hpp"

namespace fo::game::testing {
namespace {

using namespace dragons;

TEST_F(DragonsTest, TheOpeningBurstBringsSevenOfEachFromTheirOwnSides) {
    open();
    chooseMode(false);
    const float chosen = now();
    wait(1.45f);
    EXPECT_TRUE(spawner().balls().empty()) << "nothing before the countdown ends";
    ASSERT_TRUE(waitFor([&] { return !spawner().balls().empty(); }, 0.2f));
    const float first = now() - chosen;
    EXPECT_NEAR(first, 1.5f, 2 * Engine::kHeadlessFrame);
    // Each ball read as it arrives; its heading is its own until it first meets something.
    std::map<const Level_31_Ball*, bool> seen;
    int reds = 0, blues = 0, headings = 0;
    while (seen.size() < 2 * size_t(kOpeningPairs) && now() - chosen < 4) {
        for (Level_31_Ball* b : spawner().balls()) {
            if (seen.count(b) || !b->hasStarted()) continue;
            seen[b] = true;
            const GameObject* parent = b->gameObject().parent();
            (b->isRed ? reds : blues) += 1;
            EXPECT_EQ(parent, (b->isRed ? spawner().leftParent : spawner().rightParent).get());
            EXPECT_FLOAT_EQ(b->speed, kBallSpeed);
            if (b->turns > 0) continue;
            ++headings;
            EXPECT_EQ(b->direction.x, b->isRed ? 1.0f : -1.0f);
            EXPECT_GE(std::fabs(b->direction.y), 0.25f);
            EXPECT_LE(std::fabs(b->direction.y), 0.5f);
        }
        step();
    }
    EXPECT_EQ(reds, kOpeningPairs);
    EXPECT_EQ(blues, kOpeningPairs);
    EXPECT_GT(headings, kOpeningPairs) << "most are read before they meet anything";
    EXPECT_NEAR(now() - chosen, 1.5f + (2 * kOpeningPairs - 1) * kSpawnGap, 3 * Engine::kHeadlessFrame);
    EXPECT_EQ(spawner().a, 2 * kOpeningPairs);
    wait(1.0f);
    EXPECT_EQ(spawner().balls().size(), 2 * size_t(kOpeningPairs)) << "nothing owed, nothing more";
}

// Owed balls come at most one of each colour every two gaps, until the debt is paid.
TEST_F(DragonsTest, ReplacementsComeAtMostOnePerColourEveryTwoGaps) {
    play(false);
    wait(1.5f);  // the burst is in
    spawner().redToSpawn = 3;
    spawner().blueToSpawn = 2;
    std::map<bool, std::vector<float>> arrivals;
    std::set<const Level_31_Ball*> seen;
    for (Level_31_Ball* b : spawner().balls()) seen.insert(b);
    for (int f = 0; f < 90; ++f) {
        step();
        for (Level_31_Ball* b : spawner().balls())
            if (seen.insert(b).second) arrivals[b->isRed].push_back(now());
    }
    ASSERT_EQ(arrivals[true].size(), 3u);
    ASSERT_EQ(arrivals[false].size(), 2u);
    for (bool red : {true, false})
        for (size_t i = 1; i < arrivals[red].size(); ++i)
            EXPECT_GE(arrivals[red][i] - arrivals[red][i - 1], 2 * kSpawnGap - Engine::kHeadlessFrame / 2);
    EXPECT_EQ(owed(true) + owed(false), 0);
}

struct WinCase {
    const char* name;
    int redBefore, blueBefore;
    bool redBites;
    std::vector<bool> ballsRed;  // what the bite swallows
    Player winner;
};
void PrintTo(const WinCase& c, std::ostream* os) { *os << c.name; }

class WinAtSpawn : public DragonsTest, public ::testing::WithParamInterface<WinCase> {};

// A side at 50 or more wins as the next ball comes in, within two gaps of the bite, and
// not before; red is asked first.
TEST_P(WinAtSpawn, TheNextBallDecidesIt) {
    const WinCase& c = GetParam();
    play(false);
    emptyArena();
    points(true) = c.redBefore;
    points(false) = c.blueBefore;
    float x = -1.5f;
    for (bool red : c.ballsRed) {
        placeBall(red, besideMouth(c.redBites, x));
        x += 1.0f;
    }
    biteKey(c.redBites);
    wait(0.5f);
    EXPECT_FALSE(decided()) << "no ball has come in since";
    EXPECT_EQ(winScreens(), 0);

    resumeReplacements();
    wait(2 * kSpawnGap + 0.05f);
    const bool wins = c.winner != Player::None;
    EXPECT_EQ(decided(), wins);
    EXPECT_EQ(winScreens(), wins ? 1 : 0);
    if (wins) {
        const std::string key = "HappyDragons";
        const bool red = c.winner == Player::Player1;
        EXPECT_EQ(prefs().getInt(keys::levelRed(key)), red ? 1 : 0);
        EXPECT_EQ(prefs().getInt(keys::levelBlue(key)), red ? 0 : 1);
        // Nothing comes in after the decision, though balls were still owed.
        const size_t balls = spawner().balls().size();
        wait(1.5f);
        EXPECT_EQ(spawner().balls().size(), balls);
        EXPECT_EQ(winScreens(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sides, WinAtSpawn,
    ::testing::Values(WinCase{"RedReachesFifty", 48, 10, true, {true}, Player::Player1},
                      WinCase{"BlueReachesFifty", 3, 49, false, {false}, Player::Player2},
                      WinCase{"BothThereRedFirst", 49, 50, true, {true}, Player::Player1},
                      WinCase{"ReachesAndDropsBackInOneBite", 48, 0, true, {true, false}, Player::None},
                      WinCase{"OneShort", 47, 0, true, {true}, Player::None}),
    [](const auto& info) { return std::string(info.param.name); });

// After the decision a restart, by its button or called all the same, leaves the match
// decided: nothing spawns, no bite swallows, and the win is recorded once.
TEST_F(DragonsTest, RestartAfterTheWinChangesNothing) {
    play(true, Difficulty::Hard);
    emptyArena();
    points(true) = 50;
    resumeReplacements();
    spawner().Owe(true);
    ASSERT_TRUE(waitFor([&] { return decided(); }, 0.3f));
    spawner().Owe(false);  // a spawn still due when the restart comes
    Level_31_Ball& left = placeBall(true, besideMouth(true, 1.0f));
    const int redWins = prefs().getInt(keys::levelRed("HappyDragons"));
    EXPECT_EQ(redWins, 1);

    game().RestartGame();
    game().StartNewGame();
    EXPECT_TRUE(decided());
    EXPECT_EQ(points(true), 50) << "the board is as the match ended";

    // A bite after the decision plays out but swallows nothing.
    dragon(true).JumpAndAttack();
    EXPECT_TRUE(dragon(true).isAttack);
    wait(1.0f);  // within the win screen's time, before the scene moves on
    EXPECT_FALSE(left.isHit);
    EXPECT_EQ(points(true), 50);
    EXPECT_EQ(prefs().getInt(keys::levelRed("HappyDragons")), 1);
    EXPECT_EQ(winScreens(), 1);
    EXPECT_EQ(liveBalls(false), 0) << "the ball owed never came";
}

// In a tournament the match starts at once against Medium: the countdown, then the burst
// and the computer's beat.
TEST_F(DragonsTest, ATournamentGameStartsAtOnceAgainstMedium) {
    // A start resets the tournament keys, so the running tournament is written after it.
    prefs().setInt("isTornamentPvP", 0);
    prefs().setInt("curTorVal", 3);
    ASSERT_TRUE(gm().LoadLevelByHomeScreen(levelNumber));
    step();
    EXPECT_FALSE(shown(ui().choicePanel));
    EXPECT_TRUE(shown(ui().CountDownScreen));
    EXPECT_EQ(game().currentPlayer, Player::AI);
    EXPECT_EQ(ai().currentDifficulty, Difficulty::Medium);
    EXPECT_FALSE(shown(game().blueBtn));
    wait(kPastTheCountdown + 2 * kOpeningPairs * kSpawnGap);
    EXPECT_GE(spawner().a, 2 * kOpeningPairs);
    EXPECT_GE(ai().bites, 1);
    EXPECT_EQ(rt().log().errorCount(), 0u);
}

// A restart in play starts over from nil-nil with a fresh burst and, against the computer,
// its beat.
TEST_F(DragonsTest, RestartInPlayStartsAFreshMatch) {
    play(true, Difficulty::Hard);
    wait(3.0f);
    points(true) = 12;
    points(false) = -4;
    spawner().Owe(true);
    press("Canvas/inGamePanel/restartButton");
    EXPECT_EQ(points(true), 0);
    EXPECT_EQ(points(false), 0);
    EXPECT_EQ(countText(false), "0");
    EXPECT_EQ(owed(true), 0);
    wait(2 * kOpeningPairs * kSpawnGap + 0.1f);
    EXPECT_GE(spawner().a, 2 * kOpeningPairs) << "a fresh burst";
    EXPECT_GE(ai().bites, 2) << "the computer bites again";
    EXPECT_FALSE(decided());
}

}  // namespace
}  // namespace fo::game::testing
