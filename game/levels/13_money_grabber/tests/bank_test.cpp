// Banking: money that enters a safe counts for that safe's side, whoever pulled it there; it
// stops dead, lets go of its lines and flies into the slot while the safe pulses, then leaves
// the table. The first side to 30 wins at once, red tested first, and once the match is
// decided nothing more is banked.
#include "game/levels/13_money_grabber/tests/money_fixture.hpp"

namespace fo::game::testing {
namespace {

using namespace money;

struct BankCase {
    const char* name;
    bool cash;
    int finger;     // who pulls it
    bool intoRed;   // into which safe
};
void PrintTo(const BankCase& c, std::ostream* os) { *os << c.name; }

class Banking : public MoneyTest, public ::testing::WithParamInterface<BankCase> {};

TEST_P(Banking, CountsForTheSafesSideAndFliesIntoItsSlot) {
    const BankCase& c = GetParam();
    quietMatch();
    Level_13_Money& piece = place(c.cash, {0, 0});
    const Handle<Level_13_Money> h(&piece);
    const int value = piece.scoreValue;
    const int collects = sounds(game().moneyCollect);
    down(c.finger, {0, 0});
    step();
    ASSERT_NE(lineOf(c.finger), nullptr);
    slide(c.finger, {0, 0}, game().slot(c.intoRed), 0.3f);
    ASSERT_TRUE(waitFor([&] { return piece.banked(); }, 3.0f));
    // Banked: counted at once, stopped dead, in the tween's hands.
    EXPECT_EQ(total(c.intoRed), value);
    EXPECT_EQ(total(!c.intoRed), 0);
    EXPECT_EQ(piece.targetSafe.get(), (c.intoRed ? game().redSafe : game().blueSafe).get());
    EXPECT_EQ(piece.rb.get()->velocity(), Vec2{});
    EXPECT_TRUE(piece.rb.get()->isKinematic());
    EXPECT_FALSE(piece._collider.get()->enabled());
    EXPECT_TRUE(piece.draggingLines.empty());
    EXPECT_EQ(lineOf(c.finger), nullptr) << "the finger's line let go";
    // Into the slot, fading and shrinking, the safe pulsing meanwhile.
    wait(kToSafeDelay + kFlyTime * 0.9f);
    ASSERT_FALSE(gone(h));
    EXPECT_LT(Vec2::distance(at(piece), game().slot(c.intoRed)), 0.3f);
    EXPECT_LT(piece.transform().localScale.x, 0.65f);
    EXPECT_GT((c.intoRed ? game().redSafe : game().blueSafe).get()->transform().localScale.x, 1.0f);
    EXPECT_EQ(sounds(game().moneyCollect) - collects, 1);
    ASSERT_TRUE(waitFor([&] { return gone(h); }, 0.3f)) << "gone once it reached the slot";
    EXPECT_TRUE(pieces().empty());
    wait(0.4f);
    EXPECT_FLOAT_EQ((c.intoRed ? game().redSafe : game().blueSafe).get()->transform().localScale.x, 1.0f);
    fingerUp(c.finger);
    step();
}

INSTANTIATE_TEST_SUITE_P(
    Money, Banking,
    ::testing::Values(BankCase{"RedsCoinIntoRedsSafe", false, HeadlessGameTest::kRedFinger, true},
                      BankCase{"RedsNoteIntoRedsSafe", true, HeadlessGameTest::kRedFinger, true},
                      BankCase{"BluesCoinIntoBluesSafe", false, HeadlessGameTest::kBlueFinger, false},
                      BankCase{"BluesNoteIntoBluesSafe", true, HeadlessGameTest::kBlueFinger, false},
                      BankCase{"RedsNoteIntoBluesSafeCountsForBlue", true, HeadlessGameTest::kRedFinger, false},
                      BankCase{"BluesCoinIntoRedsSafeCountsForRed", false, HeadlessGameTest::kBlueFinger, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Thirty wins at the very banking that reaches it: the overlay goes, the red win screen shows
// once; money still coasting in afterwards banks nothing.
TEST_F(MoneyTest, ReachingThirtyWinsAtOnceAndNothingIsBankedAfter) {
    quietMatch();
    total(true) = kWinCount - 1;
    total(false) = kWinCount - 1;
    Level_13_Money& coin = place(false, beforeSafe(true, 1.5f));
    Level_13_Money& late = place(true, beforeSafe(false, 2.5f));
    const Handle<Level_13_Money> lateOne(&late);
    coin.rb.get()->setVelocity({0, -6});
    ASSERT_TRUE(waitFor([&] { return coin.banked(); }, 2.0f));
    EXPECT_TRUE(decided()) << "no delay before the winner";
    EXPECT_TRUE(game().matchDecided());
    EXPECT_EQ(total(true), kWinCount);
    EXPECT_EQ(winScreens(), 1);
    EXPECT_TRUE(shown(ui().RedWinScreen));
    EXPECT_FALSE(shown(ui().BlueWinScreen));
    EXPECT_FALSE(game().myCanvas.get()->gameObject().activeInHierarchy());
    // The note coasts into blue's safe under the win screen.
    late.rb.get()->setVelocity({0, 6});
    wait(1.5f);
    EXPECT_EQ(total(false), kWinCount - 1);
    ASSERT_FALSE(gone(lateOne));
    EXPECT_FALSE(late.banked());
    game().UpdateScore(false, 5);
    EXPECT_EQ(total(false), kWinCount - 1);
    EXPECT_EQ(winScreens(), 1);
}

TEST_F(MoneyTest, WhenBothSidesHaveThirtyRedIsTestedFirst) {
    quietMatch();
    total(true) = kWinCount;
    total(false) = kWinCount + 4;
    game().CheckWinCondition();
    EXPECT_TRUE(decided());
    EXPECT_TRUE(shown(ui().RedWinScreen));
    EXPECT_FALSE(shown(ui().BlueWinScreen));
}

// Against the computer, blue banking 30 wins for blue.
TEST_F(MoneyTest, TheComputerWinsByBankingThirty) {
    quietMatch(true, Difficulty::Hard);
    total(false) = kWinCount - kCashValue;
    Level_13_Money& note = place(true, beforeSafe(false, 1.5f));
    note.rb.get()->setVelocity({0, 6});
    ASSERT_TRUE(waitFor([&] { return decided(); }, 2.0f));
    EXPECT_EQ(total(false), kWinCount);
    EXPECT_TRUE(shown(ui().BlueWinScreen));
    EXPECT_EQ(winScreens(), 1);
}

}  // namespace
}  // namespace fo::game::testing
