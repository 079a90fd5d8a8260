// The match around the rounds: the mode panel's line, both sides from keys and pads, a key
// held through the countdown, and whole matches against the computer at each difficulty.
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/random.hpp"
#include "game/levels/20_mines_are_coming/tests/mines_fixture.hpp"

namespace fo::game::testing {
namespace {

TEST_F(MinesTest, TheModePanelSaysHowToPlayFromSticksAndKeys) {
    open();
    const std::string line = labelText("Canvas/choicePanel/Card/howToPlay");
    EXPECT_NE(line.find("stick"), std::string::npos) << line;
    EXPECT_NE(line.find("keys"), std::string::npos) << line;
}

struct KeyCase {
    const char* name;
    bool red;
    std::string key;  // empty: the pad's stick
    Vec2 padStick;
    Vec2 way;
};
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }
const KeyCase kKeys[] = {
    {"RedD", true, "d", {}, {1, 0}},
    {"RedW", true, "w", {}, {0, 1}},
    {"RedPadDpad", true, "pad0 dpleft", {}, {-1, 0}},
    {"RedPadStick", true, "", {0, -0.9f}, {0, -1}},
    {"BlueLeft", false, "left", {}, {-1, 0}},
    {"BlueDown", false, "down", {}, {0, -1}},
    {"BluePadStick", false, "", {0.9f, 0}, {1, 0}},
};
class MinesKeys : public MinesTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(MinesKeys, EachSidesKeysAndPadRunItsOwnRunner) {
    const KeyCase& c = GetParam();
    play(false);
    Level_20_Character& mine = runner(c.red);
    Level_20_Character& theirs = runner(!c.red);
    place(mine, {0, c.red ? -3.2f : 3.2f});
    const Vec2 from = mine.position(), theirsAt = theirs.position();
    if (!c.key.empty()) key(c.key, true);
    else engine->input().setStick(c.red ? 0 : 1, c.padStick);
    wait(0.4f);
    if (!c.key.empty()) key(c.key, false);
    else engine->input().setStick(c.red ? 0 : 1, {});
    const Vec2 moved = mine.position() - from;
    EXPECT_GT(Vec2::dot(moved, c.way), 0.5f);
    EXPECT_LT(Vec2::distance(theirs.position(), theirsAt), 1e-3f) << "the other side stands";
}

INSTANTIATE_TEST_SUITE_P(Keys, MinesKeys, ::testing::ValuesIn(kKeys),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MinesTest, AKeyHeldThroughTheCountdownDoesNothingUntilPressedAgain) {
    open();
    chooseMode(false);
    key("d", true);
    wait(kPastTheCountdown + 0.4f);
    EXPECT_LT(Vec2::distance(red().position(), minefield::kRedStart), 1e-3f);
    key("d", false);
    step();
    key("d", true);
    wait(0.4f);
    key("d", false);
    EXPECT_GT(red().position().x, 0.5f);
}

// --- Whole matches ------------------------------------------------------------------------------

struct Result {
    bool decided;
    Player winner;
    int rounds;
};

// A red player who knows no better than to run to a tile of its own choosing each round:
// the nearest tile to a point it picks at random, held on its stick.
Result playTheComputer(MinesTest& t, Difficulty d, bool redFindsSafety, int maxRounds) {
    t.play(true, d);
    Random pick(5);
    int round = -1;
    Vec2 goal = minefield::kRedStart;
    while (!t.game()->over() && t.game()->roundsStarted <= maxRounds) {
        if (t.game()->roundsStarted != round && t.roundTime() > Level_20::kArmAfter + 0.05f) {
            round = t.game()->roundsStarted;
            if (redFindsSafety) {
                // The safe tile the computer is not making for, so nobody is shoved off.
                const Vec2 a = t.safeTile(0).AIPosition(), b = t.safeTile(1).AIPosition();
                goal = t.computerSide().target == a ? b : a;
            } else {
                const auto all = t.tiles();
                goal = all[size_t(pick.range(0, int(all.size())))]->AIPosition();
            }
        }
        if (redFindsSafety) {
            // A perfect red, put straight on its tile.
            if (Vec2::distance(t.red().position(), goal) > 1e-3f) t.place(t.red(), goal);
            t.step();
            continue;
        }
        const Vec2 way = goal - t.red().position();
        t.holdStick(t.red()._joystick, MinesTest::kRedStick, way.length() > 0.12f ? way.normalized() : Vec2{});
        t.step();
    }
    t.holdStick(t.red()._joystick, MinesTest::kRedStick, {});
    Result r{t.game()->over(), Player::None, t.game()->detonateCount};
    if (r.decided) r.winner = t.red()._isDead ? Player::Player2 : Player::Player1;
    return r;
}

class WholeMatch : public MinesTest, public ::testing::WithParamInterface<Difficulty> {};

TEST_P(WholeMatch, AMatchAgainstTheComputerReachesItsOneDecision) {
    const Result r = playTheComputer(*this, GetParam(), false, 60);
    ASSERT_TRUE(r.decided) << "after " << r.rounds << " rounds";
    wait(1);
    EXPECT_EQ(wins(), 1);
    EXPECT_TRUE(shown(r.winner == Player::Player1 ? ui().RedWinScreen : ui().BlueWinScreen));
    wait(8);
    EXPECT_TRUE(shown(ui().HomeSCreen)) << "and back home";
}

INSTANTIATE_TEST_SUITE_P(Difficulties, WholeMatch,
                         ::testing::Values(Difficulty::Easy, Difficulty::Medium, Difficulty::Hard));

// A red who always finds a safe tile: Easy's growing delay and slow walk lose it the match
// within a few dozen rounds, while Hard is still standing safe after more.
TEST_F(MinesTest, HardOutlastsEasyAgainstARedWhoAlwaysFindsSafety) {
    const Result easy = playTheComputer(*this, Difficulty::Easy, true, 80);
    ASSERT_TRUE(easy.decided) << "Easy after " << easy.rounds << " rounds";
    EXPECT_EQ(easy.winner, Player::Player1);
    SetUp();
    const Result hard = playTheComputer(*this, Difficulty::Hard, true, easy.rounds + 10);
    EXPECT_FALSE(hard.decided) << "Hard fell after " << hard.rounds << " rounds";
    EXPECT_GT(hard.rounds, easy.rounds + 5);
}

}  // namespace
}  // namespace fo::game::testing
