// Touches on the table: any finger anywhere may grab any piece of money, and only money is
// looked for under it (not a safe, another collider or a hand); a finger's line follows its
// own touch frame by frame and lets go when the finger lifts, even when the same finger id is
// pressed again before the next physics step; nothing is taken while the gate is closed.
#include "game/levels/13_money_grabber/tests/money_fixture.hpp"

namespace fo::game::testing {
namespace {

using namespace money;

TEST_F(MoneyTest, AnyFingerGrabsAnyPieceAndTheFeltTakesNothing) {
    quietMatch();
    Level_13_Money& coin = place(false, {0, -3});  // in red's half
    down(kBlueFinger, {0, -3});
    down(kRedFinger, {2, 2});  // bare felt
    step();
    ASSERT_NE(lineOf(kBlueFinger), nullptr);
    EXPECT_EQ(lineOf(kBlueFinger)->_TargetMoney.get(), &coin);
    EXPECT_EQ(lineOf(kRedFinger), nullptr);
    EXPECT_EQ(lines().size(), 1u);
    fingerUp(kBlueFinger);
    fingerUp(kRedFinger);
    step();
}

TEST_F(MoneyTest, NothingIsGrabbedDuringTheCountdown) {
    open();
    chooseMode(false);
    quiet();
    place(false, {0, 0});
    down(kRedFinger, {0, 0});
    step();
    EXPECT_TRUE(lines().empty());
    fingerUp(kRedFinger);
    wait(kPastTheCountdown);
    down(kRedFinger, {0, 0});
    step();
    EXPECT_EQ(lines().size(), 1u);
    fingerUp(kRedFinger);
    step();
}

// Only money is asked for under the finger: a trigger lying over the piece, or the hand of a
// line already on it, does not hide it, and neither a hand nor a dot has a collider.
TEST_F(MoneyTest, AGrabLooksForMoneyOnly) {
    quietMatch();
    Level_13_Money& coin = place(false, {1, 1});
    GameObject& cover = rt().scene().createObject("Cover", gm().levelRoot(levelNumber));
    cover.transform().localPosition = {1, 1, 0};
    BoxCollider2D& box = cover.addComponent<BoxCollider2D>();
    box.setSize({3, 3});
    box.setTrigger(true);
    step();
    down(kRedFinger, {1.1f, 1});
    step();
    Level_13_Line* first = lineOf(kRedFinger);
    ASSERT_NE(first, nullptr) << "the trigger over the coin hid it";
    // A second finger right on the first line's hand.
    down(kBlueFinger, first->_hand.get()->transform().position2D());
    step();
    Level_13_Line* second = lineOf(kBlueFinger);
    ASSERT_NE(second, nullptr) << "the hand hid the coin";
    EXPECT_EQ(second->_TargetMoney.get(), &coin);
    EXPECT_EQ(coin.draggingLines.size(), 2u);
    for (Level_13_Line* l : {first, second}) {
        std::vector<Collider2D*> colliders;
        l->gameObject().getComponentsInChildren<Collider2D>(colliders, true);
        l->_hand.get()->getComponentsInChildren<Collider2D>(colliders, true);
        EXPECT_TRUE(colliders.empty());
    }
    fingerUp(kRedFinger);
    fingerUp(kBlueFinger);
    step();
}

// The same finger id lifted and put down again, in one frame or the next, is a new touch:
// the old line lets go rather than following it, and the new touch grabs what it lands on.
struct RetapCase {
    const char* name;
    bool sameFrame;
    bool ontoMoney;
};
void PrintTo(const RetapCase& c, std::ostream* os) { *os << c.name; }

class Retap : public MoneyTest, public ::testing::WithParamInterface<RetapCase> {};

TEST_P(Retap, HandsTheOldLineToNobody) {
    const RetapCase& c = GetParam();
    quietMatch();
    Level_13_Money& first = place(false, {-2, 0});
    Level_13_Money& other = place(false, {2, 0});
    down(kRedFinger, {-2, 0});
    step();
    Level_13_Line* old = lineOf(kRedFinger);
    ASSERT_NE(old, nullptr);
    const Handle<Level_13_Line> oldLine(old);
    fingerUp(kRedFinger);
    if (!c.sameFrame) step();
    const Vec2 again = c.ontoMoney ? Vec2{2, 0} : Vec2{0, 3};
    down(kRedFinger, again);
    step();
    EXPECT_TRUE(!oldLine.get() || !oldLine.get()->_active) << "the old line still follows the finger";
    Level_13_Line* now = lineOf(kRedFinger);
    EXPECT_EQ(now != nullptr, c.ontoMoney);
    if (now) {
        EXPECT_EQ(now->_TargetMoney.get(), &other);
    }
    slide(kRedFinger, again, again + Vec2{0, -3}, 0.3f);
    wait(0.5f);
    EXPECT_NEAR(at(first).y, 0, 0.05f) << "the first coin followed the new touch";
    EXPECT_EQ(first.activeLines(), 0);
    fingerUp(kRedFinger);
    step();
}

INSTANTIATE_TEST_SUITE_P(Money, Retap,
                         ::testing::Values(RetapCase{"InOneFrameOntoFelt", true, false},
                                           RetapCase{"InOneFrameOntoMoney", true, true},
                                           RetapCase{"NextFrameOntoFelt", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A finger's line lets go when its touch is cancelled (the window lost focus), and when the
// leave prompt closes the gate under it.
TEST_F(MoneyTest, ALineLetsGoWhenItsTouchIsCancelledOrTheGateCloses) {
    quietMatch();
    place(false, {0, 0});
    down(kRedFinger, {0, 0});
    step();
    ASSERT_NE(lineOf(kRedFinger), nullptr);
    engine->input().cancelAllPointers();
    step();
    EXPECT_EQ(lineOf(kRedFinger), nullptr);
    down(kRedFinger, {0, 0});
    step();
    ASSERT_NE(lineOf(kRedFinger), nullptr);
    key("escape", true);
    step();
    key("escape", false);
    step();
    ASSERT_FALSE(ui().DetectInput()) << "the leave prompt is up";
    EXPECT_EQ(lineOf(kRedFinger), nullptr);
    fingerUp(kRedFinger);
    step();
}

}  // namespace
}  // namespace fo::game::testing
