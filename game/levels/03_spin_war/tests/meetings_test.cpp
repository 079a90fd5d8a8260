// Tops that meet: the knock-back each takes for every way they came together, in both modes
// and at every difficulty, the moment steering is lost, and tops laid on the same spot.
#include <cmath>
#include <ostream>

#include "game/levels/03_spin_war/tests/spin_fixture.hpp"

namespace fo::game::testing {
namespace {

struct Meeting {
    const char* name;
    bool vsComputer;
    Difficulty difficulty;
    const char* redKey;   // red steers toward blue with this key held ("" leaves it idle)
    const char* blueKey;
    float redForce, blueForce;
};
void PrintTo(const Meeting& m, std::ostream* os) { *os << m.name; }

const Meeting kMeetings[] = {
    {"BothSteered", false, Difficulty::Easy, "d", "left", 300, 300},
    {"RedSteeredIntoIdleBlue", false, Difficulty::Easy, "d", "", 300, 600},
    {"BlueSteeredIntoIdleRed", false, Difficulty::Easy, "", "left", 600, 300},
    {"BothIdle", false, Difficulty::Easy, "", "", 300, 300},
    // The computer's top is never steered: it takes its own difficulty's knock from an idle
    // red, and the big one from a steered red.
    {"ComputerEasy", true, Difficulty::Easy, "", "", 300, 500},
    {"ComputerMedium", true, Difficulty::Medium, "", "", 300, 750},
    {"ComputerHard", true, Difficulty::Hard, "", "", 300, 100},
    {"ComputerHardSteeredInto", true, Difficulty::Hard, "d", "", 300, 600},
};

class SpinMeetings : public SpinTest, public ::testing::WithParamInterface<Meeting> {};

TEST_P(SpinMeetings, EachTopIsKnockedAwayFromTheOther) {
    const Meeting& m = GetParam();
    play(m.vsComputer, m.difficulty);
    // Whatever met on the way in is over: the tops laid side by side, nothing taken yet.
    ASSERT_TRUE(waitFor([this] { return !red().isCol && !blue().isCol; }, 1.0f));
    place(red(), {-0.45f, 0});
    place(blue(), {0.45f, 0});
    red().lastKnock = blue().lastKnock = {};
    hold(m.redKey);
    hold(m.blueKey);
    ASSERT_TRUE(waitFor([this] { return red().lastKnock != Vec2{} && blue().lastKnock != Vec2{}; }, 1.0f));
    EXPECT_NEAR(red().lastKnock.x, -m.redForce, 1.0f);
    EXPECT_NEAR(blue().lastKnock.x, m.blueForce, 1.0f);
    EXPECT_NEAR(red().lastKnock.y, 0, 0.05f * m.redForce);
    EXPECT_NEAR(blue().lastKnock.y, 0, 0.05f * m.blueForce);
    step(3);
    EXPECT_LT(velocityOf(red()).x, 0) << "red is sent away from blue";
    EXPECT_GT(velocityOf(blue()).x, 0) << "blue is sent away from red";
}

INSTANTIATE_TEST_SUITE_P(Meetings, SpinMeetings, ::testing::ValuesIn(kMeetings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpinTest, SteeringIsLostForTheKnockAndBackFromTheNextStep) {
    play(false);
    place(red(), {-0.45f, 0});
    place(blue(), {0.45f, 0});
    key("d", true);
    ASSERT_TRUE(waitFor([this] { return red().isCol; }, 1.0f));
    const float hitAt = now();
    EXPECT_FALSE(red().stepVelocity(0.02f)) << "the knock-back is the physics' own";
    wait(0.1f);
    EXPECT_TRUE(red().isCol);
    EXPECT_LT(velocityOf(red()).x, 0) << "still flying back, whatever the key says";
    ASSERT_TRUE(waitFor([this] { return !red().isCol; }, 0.2f));
    EXPECT_NEAR(now() - hitAt, Level_03_Spinner::kKnockTime, 0.04f);
    auto v = red().stepVelocity(0.02f);
    ASSERT_TRUE(v);
    EXPECT_NEAR(v->x, 6, 1e-3f);
    wait(0.05f);
    EXPECT_GT(velocityOf(red()).x, 5) << "steered again";
}

TEST_F(SpinTest, TopsOnTheSameSpotComeApartWithoutPoisoningThePhysics) {
    for (bool vsComputer : {false, true}) {
        SCOPED_TRACE(vsComputer ? "against the computer" : "two players");
        if (vsComputer) SetUp();
        play(vsComputer, Difficulty::Hard);
        place(red(), {0, 0});
        place(blue(), {0, 0});
        wait(1.5f);
        for (Level_03_Spinner* s : {&red(), &blue()}) {
            const Vec2 p = s->position(), v = velocityOf(*s);
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(v.x) && std::isfinite(v.y));
        }
        EXPECT_GT((red().position() - blue().position()).length(), 0.5f);
    }
}

}  // namespace
}  // namespace fo::game::testing
