// Clashes: a red and a blue sword (or the computer's) that meet both break, and a moment
// later a side whose sword broke before it was thrown gets a new one, and no side gets two;
// anything else the red sword runs into leaves the computer's sword alone.
#include <ostream>
#include <string>

#include "game/levels/15_sword_throw/tests/sword_fixture.hpp"

namespace fo::game::testing {
namespace {

using namespace sword;

enum class Setup {
    RedHeldBlueThrown,
    BlueHeldRedThrown,
    BothThrown,
    RedIntoTheComputersSword,
    RedIntoAWallAgainstTheComputer,
    RedIntoARedSwordAgainstTheComputer,
};

struct ClashCase {
    const char* name;
    Setup setup;
    bool clash;           // the two swords broke each other
    int spawnRed, spawnBlue;  // replacements of swords broken before their throw
};
void PrintTo(const ClashCase& c, std::ostream* os) { *os << c.name; }

const ClashCase kClashes[] = {
    {"RedHeldBlueThrown", Setup::RedHeldBlueThrown, true, 1, 0},
    {"BlueHeldRedThrown", Setup::BlueHeldRedThrown, true, 0, 1},
    {"BothThrown", Setup::BothThrown, true, 0, 0},
    {"RedIntoTheComputersSword", Setup::RedIntoTheComputersSword, true, 0, 0},
    {"RedIntoAWallAgainstTheComputer", Setup::RedIntoAWallAgainstTheComputer, false, 0, 0},
    {"RedIntoARedSwordAgainstTheComputer", Setup::RedIntoARedSwordAgainstTheComputer, false, 0, 0},
};

class Clashes : public SwordTest, public ::testing::WithParamInterface<ClashCase> {
public:
    bool vsComputer() const { return GetParam().setup >= Setup::RedIntoTheComputersSword; }

    // A finger takes the side's sword and holds it still at `at`.
    void hold(bool red, Vec2 at) {
        const int finger = red ? kRedFinger : kBlueFinger;
        const Vec2 from = grip(red);
        const Vec2 offset = from - waiting(red)->transform().position2D();
        fingerDown(finger, screenOf(from));
        step();
        fingerMove(finger, screenOf(at + offset));
        wait(0.6f);
    }
    // The computer's sword ready to throw, and then in flight.
    void computerReady() {
        ASSERT_TRUE(waitFor([&] { return game().aI_Ready && computerSword() && !tween::isTweening(*computerSword()); }, 2));
    }
    int clashSounds() { return countOf("sound", "hit"); }
};

TEST_P(Clashes, BreakBothAndReplaceOnlyWhatWasNotThrown) {
    const ClashCase& c = GetParam();
    play(vsComputer(), Difficulty::Easy);
    const Handle<Sword> red(waiting(true));
    Handle<Sword> blue(vsComputer() ? nullptr : waiting(false));
    Handle<GameObject> computer;
    switch (c.setup) {
        case Setup::RedHeldBlueThrown:
            hold(true, {0, -3});
            throwSword(false, {0, -2});
            break;
        case Setup::BlueHeldRedThrown:
            hold(false, {0, 3});
            throwSword(true, {0, 2});
            break;
        case Setup::BothThrown:
            fingerDown(kRedFinger, screenOf(grip(true)));
            fingerDown(kBlueFinger, screenOf(grip(false)));
            step();
            fingerMove(kRedFinger, screenOf(grip(true) + Vec2{0, 1}));
            fingerMove(kBlueFinger, screenOf(grip(false) - Vec2{0, 1}));
            step();
            fingerUp(kRedFinger);
            fingerUp(kBlueFinger);
            step();
            break;
        case Setup::RedIntoTheComputersSword:
            computerReady();
            computer = computerSword()->handle();
            throwSword(true, {0, 2});
            break;
        case Setup::RedIntoAWallAgainstTheComputer:
        case Setup::RedIntoARedSwordAgainstTheComputer: {
            computerReady();
            computer = computerSword()->handle();
            // Something solid just up and left of red's sword, clear of the computer's lanes.
            const Vec2 at{-4.6f, -4.8f};
            if (c.setup == Setup::RedIntoAWallAgainstTheComputer) {
                GameObject& wall = rt().scene().createObject("Wall", &game().gameObject());
                wall.transform().localPosition = Vec3{at, 0};
                wall.addComponent<BoxCollider2D>().setSize({1.2f, 1.2f});
            } else {
                GameObject& other = game().RedSword(*game().swords.get(), at);
                other.getComponent<Sword>()->_script = Handle<Level_15>(&game());
                step();
                ASSERT_TRUE(other.getComponent<Sword>()->Grab(at, Sword::kKeysFinger));  // held, solid, still
            }
            ASSERT_TRUE(waitFor([&] { return tween::isTweening(*computer.get()); }, 2)) << "the computer throws";
            throwSword(true, {-1, 0.4f});
            break;
        }
    }
    if (c.clash) {
        ASSERT_TRUE(waitFor([&] { return !red.get() || red.get()->broken(); }, 0.3f)) << "red's sword broke";
        EXPECT_EQ(clashSounds(), 1);
    } else {
        wait(0.2f);
        EXPECT_EQ(clashSounds(), 0);
        ASSERT_TRUE(computer.get());
        EXPECT_FALSE(swordIsBroken(*computer.get()));
        EXPECT_TRUE(game().AiTweenMove.isActive()) << "the computer's throw goes on";
    }
    wait(kNextAfterClash + 0.4f);

    EXPECT_EQ(countOf("debug", "  Spawn Red"), c.spawnRed);
    EXPECT_EQ(countOf("debug", "  Spawn Blue"), c.spawnBlue);
    // One whole sword a side, waiting; the broken ones gone. A sword stopped short by
    // something solid falls away as a dropped one.
    if (c.clash) {
        EXPECT_FALSE(red.get()) << "red's first sword is gone";
    } else {
        EXPECT_TRUE(!red.get() || red.get()->dropped()) << "red's first sword is falling away";
    }
    for (Sword* s : swords()) EXPECT_FALSE(s->broken());
    EXPECT_TRUE(waiting(true));
    if (vsComputer()) {
        if (c.clash) {
            EXPECT_FALSE(computer.get()) << "the broken computer sword is gone";
            ASSERT_EQ(computerSwords().size(), 1u) << "and its next one came";
            EXPECT_FALSE(swordIsBroken(*computerSwords().front()));
        } else {
            EXPECT_TRUE(waitFor([&] { return score(false) == 1; }, 2)) << "the computer's sword flew on into red's strip";
        }
    } else {
        EXPECT_FALSE(blue.get());
        EXPECT_TRUE(waiting(false));
        EXPECT_EQ(unreleased(false), 1);
    }
    EXPECT_EQ(unreleased(true), c.setup == Setup::RedIntoARedSwordAgainstTheComputer ? 2 : 1);
    EXPECT_EQ(score(true), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, Clashes, ::testing::ValuesIn(kClashes),
                         [](const auto& info) { return std::string(info.param.name); });

// A sword broken while held lets go of its finger: the finger's lift throws nothing, and
// the replacement waits for a fresh press.
TEST_F(SwordTest, AFingerOnABrokenSwordHoldsNothing) {
    play(false);
    fingerDown(kRedFinger, screenOf(grip(true)));
    step();
    fingerMove(kRedFinger, screenOf({0, -2.7f}));
    wait(0.5f);
    throwSword(false, {0, -2});
    wait(kNextAfterClash + 0.1f);
    Sword* replacement = waiting(true);
    ASSERT_TRUE(replacement);
    fingerMove(kRedFinger, screenOf({0, -2}));
    step();
    fingerUp(kRedFinger);
    step(3);
    EXPECT_FALSE(replacement->isSwiping);
    EXPECT_FALSE(replacement->isMove);
    EXPECT_EQ(unreleased(true), 1);
}

}  // namespace
}  // namespace fo::game::testing
