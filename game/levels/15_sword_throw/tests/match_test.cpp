// The match around the swords: the win at exactly ten, decided once; a restart that leaves
// nothing of the last match behind; both sides playing from their keys and pads; the mode
// panel's line; and the layout on a taller screen.
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "game/levels/15_sword_throw/level_15_shields.hpp"
#include "game/levels/15_sword_throw/tests/sword_fixture.hpp"

namespace fo::game::testing {
namespace {

using namespace sword;
constexpr float kFrame = Engine::kHeadlessFrame;

struct WinCase {
    const char* name;
    bool vsComputer;
    bool redScores;  // red's tenth point, or blue's (or the computer's)
};
void PrintTo(const WinCase& c, std::ostream* os) { *os << c.name; }

class ExactTen : public SwordTest, public ::testing::WithParamInterface<WinCase> {
public:
    bool playsComputer() { return GetParam().vsComputer; }
};

// The tenth point decides at once and its screen follows a second later; one win is
// counted. A sword still in flight at the decision scores on the count, but the result
// stands.
TEST_P(ExactTen, TheTenthPointWinsOnceAndLateHitsChangeOnlyTheCount) {
    const WinCase& c = GetParam();
    play(c.vsComputer, Difficulty::Hard);
    score(c.redScores) = kPointsToWin - 1;
    score(!c.redScores) = kPointsToWin - 2;
    if (c.vsComputer && c.redScores) ai().stopActivity();  // the computer holds its throw
    // The deciding throw (past the computer's waiting sword), then a red sword that lands
    // just after it, far out to the right.
    if (c.vsComputer && !c.redScores) {
        ASSERT_TRUE(waitFor([&] { return computerSword() && computerSword()->transform().position().y < 6; }, 3));
    } else {
        throwSword(c.redScores, {0.25f, c.redScores ? 1.0f : -1.0f});
    }
    const Handle<Sword> late(&redSwordFlying({5.5f, -9}, {0, 1}));
    ASSERT_TRUE(waitFor([&] { return decided(); }, 1));
    EXPECT_EQ(score(c.redScores), kPointsToWin);
    EXPECT_TRUE(game().isWinnerDecided);
    EXPECT_EQ(logged("debug", "Blue Winner"), !c.redScores);
    ASSERT_TRUE(late.get() && late.get()->isMove) << "still in flight at the decision";
    const float at = now();
    Handle<GameObject>& winScreen = c.redScores ? ui().RedWinScreen : ui().BlueWinScreen;
    ASSERT_TRUE(waitFor([&] { return shown(winScreen); }, 1.5f));
    EXPECT_NEAR(now() - at, kWinnerAfter, 2 * kFrame);

    EXPECT_EQ(score(true), c.redScores ? kPointsToWin + 1 : kPointsToWin - 1) << "the late hit counted";
    EXPECT_EQ(game().redScoreTxt.get()->text, std::to_string(score(true)));
    wait(0.5f);
    EXPECT_EQ(wins(), 1) << "the result stands";
    EXPECT_TRUE(shown(winScreen));
    EXPECT_FALSE(shown(c.redScores ? ui().BlueWinScreen : ui().RedWinScreen));
}

INSTANTIATE_TEST_SUITE_P(Table, ExactTen,
                         ::testing::Values(WinCase{"RedInTwoPlayers", false, true}, WinCase{"BlueInTwoPlayers", false, false},
                                           WinCase{"RedAgainstTheComputer", true, true},
                                           WinCase{"TheComputer", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

class Restart : public SwordTest, public ::testing::WithParamInterface<bool> {};

// A restart in play: every sword gone, flying, held or broken, with all it had pending; the
// counts at 0; one sword a side again (the computer brings its own, and waits out a
// countdown's time again before its first throw). Nothing of the old match scores after it.
TEST_P(Restart, LeavesNothingOfTheLastMatchBehind) {
    const bool vsComputer = GetParam();
    play(vsComputer, Difficulty::Hard);
    score(true) = 4;
    score(false) = 6;
    if (vsComputer) {
        ASSERT_TRUE(waitFor([&] { return computerSword() && game().AiTweenMove.isActive(); }, 3));
    } else {
        throwSword(false, {0.2f, -1});
    }
    throwSword(true, {-0.1f, 1});
    fingerDown(kRedFinger + 5, screenOf(grip(true)));  // the next red sword held as the restart comes
    wait(kNextAfterThrow + 0.05f);
    fingerDown(kRedFinger + 6, screenOf(grip(true)));
    step();
    press("Canvas/inGamePanel/restartButton");
    EXPECT_FALSE(shown(ui().CountDownScreen));
    EXPECT_EQ(score(true), 0);
    EXPECT_EQ(score(false), 0);
    EXPECT_EQ(game().redScoreTxt.get()->text, "0");
    EXPECT_EQ(game().blueScoreTxt.get()->text, "0");
    step();
    EXPECT_EQ(swordsOf(true), 1);
    EXPECT_EQ(unreleased(true), 1);
    EXPECT_EQ(swordsOf(false), vsComputer ? 0 : 1);
    EXPECT_LE(computerSwords().size(), 1u);
    for (Sword* s : swords()) EXPECT_FALSE(s->isSwiping) << "no finger holds a sword across a restart";
    if (vsComputer) {
        ASSERT_TRUE(computerSword());
        EXPECT_FALSE(game().aI_Ready) << "the new sword is only coming in";
    }
    const float restartedAt = now();
    ASSERT_TRUE(waitFor([&] { return score(false) > 0 || now() - restartedAt > 1.6f; }, 2));
    EXPECT_EQ(score(false), 0) << "nothing of the last match scores";
    EXPECT_EQ(score(true), 0);
    if (vsComputer) {
        EXPECT_EQ(ai().throws, 0) << "the first throw waits a countdown's time again";
    }
    EXPECT_EQ(count("error"), 0u);
    fingerUp(kRedFinger + 5);
    fingerUp(kRedFinger + 6);
}

INSTANTIATE_TEST_SUITE_P(Modes, Restart, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "AgainstTheComputer" : "TwoPlayers"); });

TEST_F(SwordTest, NoRestartReopensADecidedMatch) {
    play(false);
    score(true) = kPointsToWin - 1;
    throwSword(true, {0, 1});
    ASSERT_TRUE(waitFor([&] { return decided(); }, 1));
    const uint64_t generation = game().matchGeneration();
    game().RestartGame();
    game().StartNewGame();
    EXPECT_EQ(game().matchGeneration(), generation);
    EXPECT_EQ(score(true), kPointsToWin);
    EXPECT_TRUE(logged("debug", "restart ignored, the match is decided"));
    ASSERT_TRUE(waitFor([&] { return shown(ui().RedWinScreen); }, 1.5f)) << "the winner's screen still comes";
    EXPECT_EQ(wins(), 1);
}

// --- Keys and pads --------------------------------------------------------------------------

struct KeyCase {
    const char* name;
    bool red;
    std::vector<std::string> aim;  // held to turn the aim
    Vec2 stick;                    // the side's pad stick, when no key turns it
    std::string button;
    float lean;  // the screen way the throw leans: -1 left, 1 right
};
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

const KeyCase kKeys[] = {
    {"RedKeysLeft", true, {"a"}, {}, "space", -1},
    {"RedKeysRight", true, {"d"}, {}, "space", 1},
    {"RedPadStickLeft", true, {}, {-0.9f, 0}, "pad0 a", -1},
    {"RedPadDpadRight", true, {"pad0 dpright"}, {}, "pad0 a", 1},
    {"BlueKeysLeft", false, {"left"}, {}, "return", -1},
    {"BluePadStickRight", false, {}, {0.9f, 0}, "pad1 a", 1},
};

class SideKeysThrow : public SwordTest, public ::testing::WithParamInterface<KeyCase> {
public:
    Level_15_Keys& keys() { return *game().gameObject().find("Keys")->getComponent<Level_15_Keys>(); }
};

// The directions turn the aim (its marker shows), the button held takes the sword and
// draws it back toward the side's edge, and its release throws along the aim.
TEST_P(SideKeysThrow, AimDrawAndReleaseThrowsAlongTheAim) {
    const KeyCase& c = GetParam();
    play(false);
    Sword* s = waiting(c.red);
    ASSERT_TRUE(s);
    const float rest = s->transform().position().y;
    for (const std::string& k : c.aim) key(k, true);
    if (c.stick != Vec2{}) engine->input().setStick(c.red ? 0 : 1, c.stick);
    wait(0.4f);
    const float strength = c.stick == Vec2{} ? 1.0f : std::fabs(c.stick.x);
    EXPECT_NEAR(keys().aim(c.red), -c.lean * strength * Level_15_Keys::kTurnSpeed * 0.4f, 2.0f);
    EXPECT_TRUE(shown(c.red ? keys().redAim : keys().blueAim));
    key(c.button, true);
    wait(0.5f);
    EXPECT_TRUE(s->isSwiping);
    EXPECT_EQ(s->touchId, Sword::kKeysFinger);
    const float drawn = (s->transform().position().y - rest) * (c.red ? -1.0f : 1.0f);
    EXPECT_NEAR(drawn, Level_15_Keys::kDrawReach, 0.2f) << "drawn back toward its own edge";
    const Vec2 aim = keys().aimDirection(c.red);
    key(c.button, false);
    step(3);
    for (const std::string& k : c.aim) key(k, false);
    engine->input().setStick(c.red ? 0 : 1, {});
    ASSERT_TRUE(s->isMove);
    EXPECT_FALSE(s->dropped());
    const Vec2 v = s->rb.get()->velocity();
    EXPECT_NEAR(v.length(), kThrowStrength * kThrowStep, 0.01f);
    EXPECT_GT(Vec2::dot(v.normalized(), aim), 0.9999f);
    EXPECT_GT(v.x * c.lean, 5.0f) << "leaning the way the keys turned it";
    EXPECT_GT(v.y * (c.red ? 1.0f : -1.0f), 15.0f) << "toward the other side";
    EXPECT_EQ(unreleased(!c.red), 1) << "the other side's sword stays";
}

INSTANTIATE_TEST_SUITE_P(Keys, SideKeysThrow, ::testing::ValuesIn(kKeys),
                         [](const auto& info) { return std::string(info.param.name); });

// The keys wait for the play (a press in the countdown takes nothing, and a press held
// into the play counts only once pressed again), and against the computer blue's keys do
// nothing.
TEST_F(SwordTest, KeysWaitForPlayAndTheComputersSideTakesNone) {
    open();
    chooseMode(true, Difficulty::Easy);
    step(5);
    key("space", true);
    step(3);
    EXPECT_FALSE(waiting(true)->isSwiping);
    wait(kPastTheCountdown);
    EXPECT_FALSE(waiting(true)->isSwiping) << "held through the countdown";
    key("space", false);
    key("return", true);
    key("left", true);
    wait(0.5f);
    key("return", false);
    step();
    key("left", false);
    Level_15_Keys& k = *game().gameObject().find("Keys")->getComponent<Level_15_Keys>();
    EXPECT_EQ(k.aim(false), 0);
    EXPECT_FALSE(shown(k.blueAim));
    key("space", true);
    step();
    EXPECT_TRUE(waiting(true)->isSwiping) << "pressed again in play";
}

TEST_F(SwordTest, TheModePanelSaysHowToPlayByTouchAndKeys) {
    open();
    const std::string line = labelText("Canvas/choicePanel/Card/howToPlay");
    EXPECT_NE(line.find("swipe"), std::string::npos) << line;
    EXPECT_NE(line.find("keys"), std::string::npos) << line;
    EXPECT_EQ(labelText("Canvas/choicePanel/howToPlayTop"), line);
}

// On a taller screen the strips, the waiting swords and the counts keep to their edges,
// and a throw scores as on 9:16.
TEST_F(SwordTest, OnATallScreenEverythingKeepsToItsEdge) {
    MiniGameBoot b;
    b.height = 1170;
    boot(b);
    play(false);
    const float edge = Camera::main(rt().scene())->orthographicSize;
    ASSERT_GT(edge, 13);
    for (const char* name : {"RedTarget", "BlueTarget"}) {
        GameObject* strip = game().gameObject().find(name);
        EXPECT_TRUE(strip->getComponent<Level_15_Shields>()->placed());
        EXPECT_NEAR(std::fabs(strip->transform().position().y), 10.2f * edge / game().camSize, 1e-3f) << name;
        EXPECT_LT(std::fabs(strip->transform().position().y), edge) << name << " in view";
    }
    for (bool red : {true, false}) {
        const Rect box = waiting(red)->swordCollider.get()->bounds();
        EXPECT_GT(box.y, -edge) << "in view";
        EXPECT_LT(box.y + box.h, edge) << "in view";
        EXPECT_GT(std::fabs(waiting(red)->transform().position().y), 6.3f) << "moved out with its edge";
    }
    throwSword(true, {0.1f, 1});
    EXPECT_TRUE(waitFor([&] { return score(true) == 1; }, 1.5f));
}

}  // namespace
}  // namespace fo::game::testing
