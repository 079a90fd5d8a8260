// Who may take a needle up, and how far it goes: only a press begun on it, in a match under
// way, on a whole candy, by one finger at a time; never during the countdown or before a
// mode is chosen (a shape chosen on the mode panel builds candies nobody may cut yet), nor
// blue's against the computer. A finger left on a needle through a break or a new shape
// lets it go. Each scene keeps its own table of held fingers.
#include "game/levels/34_dalgona/tests/dalgona_fixture.hpp"

namespace fo::game::testing {
namespace {

constexpr int kOtherFinger = 3;

struct GrabCase {
    const char* name;
    bool red;
    // Brings the game to the moment of the press; returns false to end the case early.
    std::function<void(DalgonaTest&)> before;
    // Makes the press (or the gesture) that tries to take the needle.
    std::function<void(DalgonaTest&)> press;
    bool taken;
};
void PrintTo(const GrabCase& c, std::ostream* os) { *os << c.name; }

void inPlay(DalgonaTest& t) { t.play(false); }
void onTheNeedle(DalgonaTest& t, bool red) {
    t.fingerDown(kOtherFinger, t.screenOf(t.needleAt(red)));
    t.step();
}

const GrabCase kGrabCases[] = {
    {"RedOnItsNeedle", true, inPlay, [](DalgonaTest& t) { onTheNeedle(t, true); }, true},
    {"BlueOnItsNeedle", false, inPlay, [](DalgonaTest& t) { onTheNeedle(t, false); }, true},
    {"SlidOntoTheNeedleFromBeside", true, inPlay,
     [](DalgonaTest& t) {
         const Vec2 at = t.needleAt(true);
         t.fingerDown(kOtherFinger, t.screenOf(at + Vec2{-1.5f, 0}));
         t.step();
         for (int i = 1; i <= 10; ++i) {
             t.fingerMove(kOtherFinger, t.screenOf(at + Vec2{-1.5f + 0.15f * float(i), 0}));
             t.step();
         }
     },
     false},
    {"DuringTheCountdown", true,
     [](DalgonaTest& t) {
         t.open();
         t.chooseMode(false);
         t.wait(0.5f);
     },
     [](DalgonaTest& t) { onTheNeedle(t, true); }, false},
    {"BlueAgainstTheComputer", false, [](DalgonaTest& t) { t.play(true, Difficulty::Hard); },
     [](DalgonaTest& t) { onTheNeedle(t, false); }, false},
    {"OnACandyBreaking", true,
     [](DalgonaTest& t) {
         t.play(false);
         t.grab(true);
         t.tipAt(true, t.inside(true));
         t.lift(true);
         t.wait(0.3f);
     },
     [](DalgonaTest& t) { onTheNeedle(t, true); }, false},
    {"ASecondFingerOnAHeldNeedle", true,
     [](DalgonaTest& t) {
         t.play(false);
         t.grab(true);
     },
     [](DalgonaTest& t) { onTheNeedle(t, true); }, false},
};

class GrabRule : public DalgonaTest, public ::testing::WithParamInterface<GrabCase> {};

TEST_P(GrabRule, TakesTheNeedleOnlyWhenItMay) {
    const GrabCase& c = GetParam();
    c.before(*this);
    c.press(*this);
    const Level_34_Pin& p = pin(c.red);
    EXPECT_EQ(p.isBeingDragged && p.touchId == kOtherFinger, c.taken);
    if (!c.taken) {
        EXPECT_NE(p.touchId, kOtherFinger);
    }
}
INSTANTIATE_TEST_SUITE_P(Table, GrabRule, ::testing::ValuesIn(kGrabCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct ClampCase {
    const char* name;
    bool red;
    Vec2 fingerPull;  // how far past the needle the finger goes
    Vec2 endsAt;
};
void PrintTo(const ClampCase& c, std::ostream* os) { *os << c.name; }

class Clamp : public DalgonaTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(Clamp, TheNeedleStaysWithinItsSide) {
    const ClampCase& c = GetParam();
    play(false);
    grab(c.red);
    fingerMove(finger(c.red), screenOf(needleAt(c.red) + c.fingerPull));
    step(90);
    EXPECT_NEAR(needleAt(c.red).x, c.endsAt.x, 1e-3f);
    EXPECT_NEAR(needleAt(c.red).y, c.endsAt.y, 1e-3f);
}
INSTANTIATE_TEST_SUITE_P(Table, Clamp,
                         ::testing::Values(ClampCase{"RedUpRight", true, {20, 20}, {4.25f, 2}},
                                           ClampCase{"RedDownLeft", true, {-20, -20}, {-4.25f, -5.5f}},
                                           ClampCase{"BlueUpRight", false, {20, 20}, {4.25f, 9}},
                                           ClampCase{"BlueDownLeft", false, {-20, -20}, {-4.25f, 2}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A shape chosen on the mode panel builds fresh candies; with the panel gone and no mode
// chosen (as if the gate were open), nobody may take a needle or cut, so no win can be
// recorded before a match.
TEST_F(DalgonaTest, NothingIsCutBeforeAModeIsChosen) {
    prefs().setInt("Dalgona_Shape_1", 1);
    open();
    ASSERT_TRUE(shown(ui().choicePanel));
    game()->allButtons[1].get()->SelectShape();
    wait(1);
    EXPECT_FALSE(candy(true).allOutSideCols.empty()) << "the new shape's candy is there";
    setActive(ui().choicePanel, false);
    ASSERT_TRUE(ui().DetectInput());
    onTheNeedle(*this, true);
    EXPECT_FALSE(pin(true).isBeingDragged);
    fingerUp(kOtherFinger);
    // Even a needle somehow in use cuts nothing yet.
    candy(true).isPinUsed = true;
    fingerDown(kRedFinger, screenOf(needleAt(true)));
    walk(true);
    EXPECT_EQ(cracked(true), 0);
    wait(2);
    EXPECT_FALSE(winnerShown());
    EXPECT_EQ(prefs().getInt("Dalgona_Red"), 0);
}

// A press made during the countdown and held into play never takes the needle.
TEST_F(DalgonaTest, AFingerDownThroughTheCountdownTakesNothingAfterIt) {
    open();
    chooseMode(false);
    wait(0.5f);
    grab(true);
    wait(kPastTheCountdown);
    ASSERT_TRUE(ui().DetectInput());
    walk(true, 0, 40);
    EXPECT_FALSE(pin(true).isBeingDragged);
    EXPECT_EQ(cracked(true), 0);
}

struct LetGoCase {
    const char* name;
    std::function<void(DalgonaTest&)> interrupt;
};
void PrintTo(const LetGoCase& c, std::ostream* os) { *os << c.name; }

class LetGo : public DalgonaTest, public ::testing::WithParamInterface<LetGoCase> {};

TEST_P(LetGo, AFingerStillDownDoesNotGoOnMovingTheNeedle) {
    prefs().setInt("Dalgona_Shape_1", 1);
    play(false);
    grab(true);
    walk(true, 0, 40);
    const Vec2 held = needleAt(true);
    GetParam().interrupt(*this);
    EXPECT_FALSE(pin(true).isBeingDragged);
    EXPECT_FALSE(candy(true).isPinUsed);
    wait(1);  // the fresh candy is there, the finger still down
    ASSERT_FALSE(candy(true).candyFailed);
    const Vec2 start = needleAt(true);
    EXPECT_EQ(start, kRedNeedleStart);
    fingerMove(kRedFinger, screenOf(held + Vec2{-1, 0}));
    step(20);
    EXPECT_EQ(needleAt(true), start) << "the old finger moves nothing";
    // Another finger takes it up and cuts.
    fingerDown(kOtherFinger, screenOf(start));
    step();
    EXPECT_TRUE(pin(true).isBeingDragged);
    EXPECT_EQ(pin(true).touchId, kOtherFinger);
    fingerMove(kOtherFinger, screenOf(onCandy(true, shape().line.front()) - tipFromNeedle(true)));
    step(40);
    EXPECT_GT(cracked(true), 0);
}
INSTANTIATE_TEST_SUITE_P(
    Table, LetGo,
    ::testing::Values(LetGoCase{"Break", [](DalgonaTest& t) { t.tipAt(true, t.inside(true)); }},
                      LetGoCase{"NewShape", [](DalgonaTest& t) { t.game()->allButtons[1].get()->SelectShape(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DalgonaTest, EachSceneKeepsItsOwnTableOfHeldFingers) {
    play(false);
    grab(true);
    EXPECT_EQ(game()->activeTouches.size(), 1u);
    EXPECT_EQ(game()->activeTouches.count(kRedFinger), 1u);
    lift(true);
    EXPECT_TRUE(game()->activeTouches.empty());
    // Held as the scene goes: the next scene's table knows nothing of it.
    grab(true);
    ui().ResetGame();
    step(3);
    fingerUp(kRedFinger);
    step();
    play(false);
    EXPECT_TRUE(game()->activeTouches.empty());
    grab(true);
    EXPECT_TRUE(pin(true).isBeingDragged);
    EXPECT_EQ(game()->activeTouches.size(), 1u);
}

}  // namespace
}  // namespace fo::game::testing
