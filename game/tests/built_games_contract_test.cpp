// What every built mini-game owes the match around it, checked on each one the product
// list registers (a game added later is covered as soon as it is registered): it opens
// from its row on the home screen, each mode reaches the countdown and then play, restart
// and exit behave in every phase of a match, a decision is recorded once, and leaving
// puts the clock back to normal speed. The template game's own contract tests hold the
// finer points (countdown ticks, turn markers, tournaments); here only what any game could
// break.
//
// The decision is forced the way a game's own rules reach it: the state set to GameOver
// and the controller's ShowWinner called. Each game's tests play their way to one.
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "game/base/pref_keys.hpp"
#include "game/tests/mini_game_fixture.hpp"

namespace fo::game::testing {
namespace {

std::vector<int> builtLevels() {
    std::vector<int> out;
    const LevelList list = productLevelList();
    for (int i = 0; i < list.size(); ++i)
        if (list.built(i)) out.push_back(i);
    return out;
}
std::string keyOf(int index) { return productLevelList().at(index)->key; }

enum class Phase { Countdown, Play, Decided };
const char* const kPhaseNames[] = {"InTheCountdown", "InPlay", "AfterTheDecision"};
void PrintTo(Phase p, std::ostream* os) { *os << kPhaseNames[static_cast<int>(p)]; }

struct Mode {
    const char* name;
    bool vsComputer;
    Difficulty difficulty;
};
void PrintTo(const Mode& m, std::ostream* os) { *os << m.name; }
const Mode kTwoPlayers{"TwoPlayers", false, Difficulty::Easy};
const Mode kComputerHard{"ComputerHard", true, Difficulty::Hard};

struct Stats {
    int red = 0, blue = 0, allRed = 0, allBlue = 0;
    bool operator==(const Stats&) const = default;
};
void PrintTo(const Stats& s, std::ostream* os) {
    *os << "red " << s.red << ", blue " << s.blue << " (all games " << s.allRed << ", " << s.allBlue << ")";
}

constexpr const char* kRestart = "Canvas/inGamePanel/restartButton";
constexpr const char* kExit = "Canvas/inGamePanel/resetButton";
constexpr const char* kRateLater = "Canvas/rateUsScreen/Card/LaterBtn";
// The win screen stays three seconds, the panel after it three more: time enough to leave.
constexpr float kLeaveWithin = 10.0f;

class BuiltGameContract : public MiniGameTest {
public:
    std::string key;

    void bootLevel(int index) {
        key = keyOf(index);
        bootProduct(index);
    }
    Stats stats() {
        return {prefs().getInt(keys::levelRed(key)), prefs().getInt(keys::levelBlue(key)),
                prefs().getInt(keys::kAllTimesRed), prefs().getInt(keys::kAllTimesBlue)};
    }
    // From the home screen through the mode choice to `phase` of the match; null when the
    // game has no controller to drive.
    Level* reach(Phase phase, const Mode& mode) {
        openFromHome();
        Level* l = level();
        if (!l) return nullptr;
        chooseMode(mode.vsComputer, mode.difficulty);
        if (phase == Phase::Countdown) return l;  // it has just begun
        wait(kPastTheCountdown + 1.0f);  // a second of play, the computer taking its part
        if (phase == Phase::Decided) decide(*l, Player::Player1);
        return l;
    }
    void decide(Level& l, Player winner) {
        l.currentState = GameState::GameOver;
        l.ShowWinner(winner);
    }
    // Runs until the scene has been loaded again and shows the home screen. A game that asks
    // for a rating after its match holds the reload for the player's answer: "Later".
    bool backHome(uint64_t loadsBefore) {
        return waitFor(
            [&] {
                if (shown("Canvas/rateUsScreen") && !engine->whyPressMisses(kRateLater)) press(kRateLater);
                return rt().sceneLoadCount() > loadsBefore && shown(ui().HomeSCreen);
            },
            kLeaveWithin);
    }
};

// --- Opening and the modes ----------------------------------------------------------------

class OpeningTest : public BuiltGameContract, public ::testing::WithParamInterface<int> {};

TEST_P(OpeningTest, EveryModeFromTheHomeRowReachesTheCountdownThenPlay) {
    const Mode modes[] = {kTwoPlayers,
                          {"ComputerEasy", true, Difficulty::Easy},
                          {"ComputerMedium", true, Difficulty::Medium},
                          kComputerHard};
    for (const Mode& mode : modes) {
        SCOPED_TRACE(mode.name);
        bootLevel(GetParam());
        openFromHome();
        GameObject* root = gm().levelRoot(GetParam());
        ASSERT_TRUE(root && root->activeInHierarchy()) << "the row did not open " << key;
        EXPECT_TRUE(shown(ui().choicePanel));
        EXPECT_FALSE(shown(ui().HomeSCreen));
        Level* l = level();
        ASSERT_NE(l, nullptr);
        chooseMode(mode.vsComputer, mode.difficulty);
        EXPECT_FALSE(shown(ui().choicePanel));
        EXPECT_TRUE(shown(ui().CountDownScreen));
        EXPECT_FALSE(ui().DetectInput()) << "the countdown holds the players back";
        // The mode reached the controller: what it reports, and the difficulty its computer plays.
        EXPECT_EQ(countOf("event", key + (mode.vsComputer ? "_PvAi" : "_PvP")), 1);
        if (mode.vsComputer) {
            EXPECT_EQ(l->aiDifficulty(), static_cast<int>(mode.difficulty));
            EXPECT_EQ(countOf("event", key + "_" + std::string(difficultyName(mode.difficulty))), 1);
        }
        EXPECT_EQ(countOf("event", "lvl_" + key + "_start"), 1);

        wait(kPastTheCountdown);
        EXPECT_FALSE(shown(ui().CountDownScreen));
        EXPECT_TRUE(shown(ui().inGamePanel));
        EXPECT_TRUE(ui().DetectInput());
        EXPECT_NE(l->currentState, GameState::GameOver) << "decided before anyone played";
        EXPECT_FALSE(l->matchDecided());
    }
}

INSTANTIATE_TEST_SUITE_P(Built, OpeningTest, ::testing::ValuesIn(builtLevels()),
                         [](const auto& info) { return keyOf(info.param); });

// --- Restart and exit in each phase -------------------------------------------------------

using PhaseCase = std::tuple<int, Phase, Mode>;

class PhaseTest : public BuiltGameContract, public ::testing::WithParamInterface<PhaseCase> {
protected:
    Phase phase() const { return std::get<1>(GetParam()); }
    const Mode& mode() const { return std::get<2>(GetParam()); }
    // The match in its phase.
    Level* match = nullptr;

    void SetUp() override {
        bootLevel(std::get<0>(GetParam()));
        match = reach(phase(), mode());
        ASSERT_NE(match, nullptr) << key << " has no controller";
    }
};

// Each built game in each phase, in either mode.
auto phaseCases() {
    return ::testing::Combine(::testing::ValuesIn(builtLevels()),
                              ::testing::Values(Phase::Countdown, Phase::Play, Phase::Decided),
                              ::testing::Values(kTwoPlayers, kComputerHard));
}
std::string phaseCaseName(const ::testing::TestParamInfo<PhaseCase>& info) {
    const auto& [index, phase, mode] = info.param;
    return keyOf(index) + "_" + kPhaseNames[static_cast<int>(phase)] + "_" + mode.name;
}

class RestartTest : public PhaseTest {};

// What a restart does to the board is each game's own rule (one arena carries on where it
// stands), so here: it never decides or records anything, play is open after it, and once
// the match is decided it does nothing at all.
TEST_P(RestartTest, KeepsAMatchPlayableAndIsRefusedOnceDecided) {
    Level& l = *match;
    const Stats before = stats();
    const uint64_t generation = l.matchGeneration();
    switch (phase()) {
        case Phase::Countdown:
            // The in-game buttons are not up yet: a finger there restarts nothing...
            EXPECT_TRUE(engine->whyPressMisses(kRestart));
            tapWhere(kRestart);
            EXPECT_EQ(l.matchGeneration(), generation);
            // ...and a restart that reaches the controller all the same leaves a match
            // that opens for play when the countdown ends.
            l.RestartGame();
            wait(kPastTheCountdown);
            EXPECT_FALSE(shown(ui().CountDownScreen));
            EXPECT_TRUE(ui().DetectInput());
            break;
        case Phase::Play:
            press(kRestart);
            EXPECT_FALSE(shown(ui().CountDownScreen)) << "a restart starts without a countdown";
            EXPECT_TRUE(ui().DetectInput());
            break;
        case Phase::Decided:
            EXPECT_TRUE(engine->whyPressMisses(kRestart)) << "under the win screen";
            l.RestartGame();
            EXPECT_EQ(l.matchGeneration(), generation);
            EXPECT_TRUE(logged("debug", "RestartGame ignored"));
            break;
    }
    const bool decided = phase() == Phase::Decided;
    EXPECT_EQ(l.matchDecided(), decided);
    EXPECT_EQ(l.currentState == GameState::GameOver, decided);
    // Whatever the old match left pending acts on the new one, if anywhere, in its first seconds.
    wait(2.0f);
    EXPECT_EQ(stats(), before);
    EXPECT_EQ(rt().time().timeScale, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Built, RestartTest, phaseCases(), phaseCaseName);

class ExitTest : public PhaseTest {};

TEST_P(ExitTest, LeavesForTheHomeScreenOnceAtNormalSpeed) {
    Level& l = *match;
    const Stats before = stats();
    const uint64_t loads = rt().sceneLoadCount();
    switch (phase()) {
        case Phase::Countdown:
            EXPECT_TRUE(engine->whyPressMisses(kExit));
            tapWhere(kExit);
            step();
            EXPECT_EQ(countOf("event", "lvl_" + key + "_cross"), 0) << "a finger on a button not yet up";
            l.ResetGame();  // an exit that reaches the controller all the same
            break;
        case Phase::Play:
            press(kExit);
            break;
        case Phase::Decided:
            // Under the win screen (whose own buttons may sit where it was): the decided
            // match leaves on its own.
            EXPECT_TRUE(engine->whyPressMisses(kExit));
            l.ResetGame();
            EXPECT_TRUE(logged("debug", "ResetGame ignored"));
            break;
    }
    const bool decided = phase() == Phase::Decided;
    EXPECT_EQ(countOf("event", "lvl_" + key + "_cross"), decided ? 0 : 1);
    ASSERT_TRUE(backHome(loads)) << key << " never got back to the home screen";
    EXPECT_EQ(rt().sceneLoadCount(), loads + 1);
    EXPECT_EQ(rt().time().timeScale, 1.0f);
    wait(3.0f);
    EXPECT_EQ(rt().sceneLoadCount(), loads + 1) << "one exit, one reload";
    EXPECT_EQ(stats(), before) << "leaving records no win";
}

INSTANTIATE_TEST_SUITE_P(Built, ExitTest, phaseCases(), phaseCaseName);

// --- One decision per match ---------------------------------------------------------------

struct Decision {
    const char* name;
    Mode mode;
    Player winner, second;
    bool blueWins;
};
void PrintTo(const Decision& d, std::ostream* os) { *os << d.name; }
using DecisionCase = std::tuple<int, Decision>;

class DecisionTest : public BuiltGameContract, public ::testing::WithParamInterface<DecisionCase> {};

TEST_P(DecisionTest, CountsOnceAndTheGameGoesHomeAtNormalSpeed) {
    const auto& [index, c] = GetParam();
    bootLevel(index);
    Level* match = reach(Phase::Play, c.mode);
    ASSERT_NE(match, nullptr) << key << " has no controller";
    Level& l = *match;
    const Stats before = stats();
    const uint64_t loads = rt().sceneLoadCount();
    decide(l, c.winner);
    decide(l, c.second);  // a second decision in the same match: a late timer, two contacts at once
    EXPECT_TRUE(logged("debug", "ShowWinner ignored: this match is already decided"));
    EXPECT_TRUE(shown(c.blueWins ? ui().BlueWinScreen : ui().RedWinScreen));
    EXPECT_FALSE(shown(c.blueWins ? ui().RedWinScreen : ui().BlueWinScreen));
    // The game runs on under the win screen until it leaves: nothing of its own may count
    // the match again.
    ASSERT_TRUE(backHome(loads)) << key << " never got back to the home screen";
    Stats expected = before;
    (c.blueWins ? expected.blue : expected.red) += 1;
    (c.blueWins ? expected.allBlue : expected.allRed) += 1;
    EXPECT_EQ(stats(), expected);
    EXPECT_EQ(countOf("event", "lvl_" + key + "_comp"), 1);
    EXPECT_EQ(rt().sceneLoadCount(), loads + 1);
    EXPECT_EQ(rt().time().timeScale, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Built, DecisionTest,
    ::testing::Combine(::testing::ValuesIn(builtLevels()),
                       ::testing::Values(Decision{"RedBeatsBlue", kTwoPlayers, Player::Player1, Player::Player2, false},
                                         Decision{"BlueBeatsRed", kTwoPlayers, Player::Player2, Player::Player1, true},
                                         Decision{"ComputerBeatsRed", kComputerHard, Player::AI, Player::Player1, true})),
    [](const auto& info) { return keyOf(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name; });

}  // namespace
}  // namespace fo::game::testing
