// What a rider's contacts are worth: a coin +1, an obstacle -5 but never below nothing, each
// shown on the side's count with its "Zoom", a burst where the thing was and its sound, the
// thing itself switched off; and who wins when the clock runs out.
#include "engine/effects/particle_system.hpp"
#include "game/levels/21_space_kill/tests/jetpack_fixture.hpp"

namespace fo::game::testing {
namespace {

using namespace jetpack;

struct ContactCase {
    const char* name;
    int start;
    bool coin;
    int after;
};
void PrintTo(const ContactCase& c, std::ostream* os) { *os << c.name; }

const ContactCase kContacts[] = {
    {"CoinFromNothing", 0, true, 1},     {"CoinOnTop", 6, true, 7},
    {"HitAtNothing", 0, false, 0},       {"HitBelowFive", 3, false, 0},
    {"HitAtExactlyFive", 5, false, 0},   {"HitAboveFive", 8, false, 3},
};

class Contact : public JetpackTest, public ::testing::WithParamInterface<std::tuple<bool, ContactCase>> {};

TEST_P(Contact, ScoresShowsAndTakesTheThing) {
    const auto& [red, c] = GetParam();
    playQuiet(false);
    count(red) = c.start;
    count(!red) = 2;
    const int bursts = int(rt().scene().findObjectsOfType<ParticleSystem>().size());
    const int sounds = countOf("sound", c.coin ? "coin" : "explosion");
    // The thing where the rider is: the next physics step brings them together.
    Level_21_SpawnOb& ob = place(c.coin ? kCoinLine : kMine, red, rider(red).transform().position2D());
    GameObject& thing = *ob.gameObject().child(c.coin ? 2 : 0);
    ASSERT_EQ(thing.tag, c.coin ? "Coin" : "Obstacle");
    for (size_t i = 0; i < ob.gameObject().childCount(); ++i)  // one coin of the line, alone
        if (ob.gameObject().child(i) != &thing) ob.gameObject().child(i)->setActive(false);
    step(3);

    EXPECT_EQ(count(red), c.after);
    EXPECT_EQ(countText(red), std::to_string(c.after));
    EXPECT_EQ(count(!red), 2) << "the other side's count is untouched";
    EXPECT_FALSE(countAnimator(red).isInState("Idle")) << "the count zooms on every contact";
    EXPECT_FALSE(thing.activeSelf()) << "taken once, switched off";
    EXPECT_GT(int(rt().scene().findObjectsOfType<ParticleSystem>().size()), bursts) << "a burst where it was";
    EXPECT_GT(countOf("sound", c.coin ? "coin" : "explosion"), sounds);
    GameObject* mark = rider(red)._coinAnimator.get();
    EXPECT_EQ(mark->activeSelf(), !c.coin) << "the hit mark plays for an obstacle only";
    EXPECT_EQ(rt().log().errorCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(EachSide, Contact, ::testing::Combine(::testing::Bool(), ::testing::ValuesIn(kContacts)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) ? "Red_" : "Blue_") + std::get<1>(info.param).name;
                         });

struct EndCase {
    const char* name;
    int red, blue;
    bool redWins;
};
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class End : public JetpackTest, public ::testing::WithParamInterface<EndCase> {};

// The clock runs out with the counts as they stand: more coins win, equal counts go to blue.
TEST_P(End, TheClockDecidesByTheCounts) {
    const EndCase& c = GetParam();
    playQuiet(false);
    ASSERT_TRUE(waitFor([&] { return game().timerCount <= 1; }, float(game().winTimer)));  // the clock shows 2
    ASSERT_FALSE(decided()) << "decided before the clock ran out";
    count(true) = c.red;
    count(false) = c.blue;
    ASSERT_TRUE(waitFor([&] { return decided(); }, 2.1f));
    EXPECT_EQ(winScreens(), 1);
    EXPECT_TRUE(shown(c.redWins ? ui().RedWinScreen : ui().BlueWinScreen));
    EXPECT_FALSE(shown(c.redWins ? ui().BlueWinScreen : ui().RedWinScreen));
    EXPECT_FALSE(game().myCanvas.get()->gameObject().activeSelf()) << "the clock goes with the decision";
}

INSTANTIATE_TEST_SUITE_P(Counts, End,
                         ::testing::Values(EndCase{"NilNilGoesToBlue", 0, 0, false}, EndCase{"EqualGoesToBlue", 7, 7, false},
                                           EndCase{"RedAhead", 8, 7, true}, EndCase{"BlueAhead", 3, 11, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fo::game::testing
