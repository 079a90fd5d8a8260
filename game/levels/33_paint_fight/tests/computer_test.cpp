// The computer's roller: which power-ups it heads for at each difficulty and when, one
// turning clock however often it hits an edge, nothing at all in a two-player match, and
// a direction (never NaN) even from the spot it aims at.
#include <cmath>
#include <string>
#include <vector>

#include "game/levels/33_paint_fight/tests/paint_fight_fixture.hpp"

namespace fo::game::testing {
namespace {

class ComputerTest : public PaintFightTest {
protected:
    bool headsFor(const Level_33_Power& power) {
        const Vec2 to = (power.transform().position2D() - blue().position()).normalized();
        return Vec2::distance(blue()._moveDir, to) < 1e-4f;
    }
};

struct ChoiceCase {
    Difficulty difficulty;
    std::vector<bool> goesFor;  // the first, second and third power-up
    float speed;
};
void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << difficultyName(c.difficulty); }

class ComputerChoice : public ComputerTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(ComputerChoice, HeadsForItsShareOfPowerUpsTheMomentEachHasGrownIn) {
    const ChoiceCase& c = GetParam();
    start(true, c.difficulty);
    EXPECT_NEAR(blue().currSpeed, 5 * c.speed, 1e-4f);
    const Vec2 spots[3] = {{-1.4f, -2.5f}, {1.4f, -2.5f}, {-1.4f, 2.5f}};
    for (size_t n = 0; n < c.goesFor.size(); ++n) {
        SCOPED_TRACE("power-up " + std::to_string(n + 1));
        // The computer is kept from reaching it, so each one is judged as it appears.
        teleport(blue(), {1.4f, 2.5f});
        Level_33_Power& power = deploy(Level_33_PowerType::Speed, spots[n]);
        Handle<Level_33_Power> held(&power);  // taken, it is gone at the frame's end
        EXPECT_EQ(ai().count, int(n + 1));
        EXPECT_EQ(headsFor(power), bool(c.goesFor[n]));
        EXPECT_NEAR(blue().currSpeed, 5 * c.speed, 1e-4f);
        // Red takes it.
        teleport(red(), spots[n]);
        wait(0.05f);
        ASSERT_TRUE(!held.get() || held->picked() || powers().powerOnFloor() == nullptr);
        EXPECT_EQ(ai().targetPower.get(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Difficulties, ComputerChoice,
                         ::testing::Values(ChoiceCase{Difficulty::Hard, {true, true, true}, 1.0f},
                                           ChoiceCase{Difficulty::Medium, {false, true, false}, 0.85f},
                                           ChoiceCase{Difficulty::Easy, {false, false, true}, 0.7f}),
                         [](const auto& info) { return std::string(difficultyName(info.param.difficulty)); });

TEST_F(ComputerTest, ItTurnsEveryFewSecondsOnOneClockHoweverOftenItHitsAnEdge) {
    start(true);
    // Held in place, so only its own clock turns it from here.
    blue().canMove = false;
    for (int hit = 0; hit < 5; ++hit) ai().MakeMove();  // five edge hits in a row
    const int turns = ai().moves();
    wait(1.75f);
    EXPECT_EQ(ai().moves(), turns) << "no turn sooner than 1.8 s";
    wait(1.1f);
    EXPECT_EQ(ai().moves(), turns + 1) << "one turn within 2.8 s, not one for every hit";
    wait(6);
    EXPECT_GE(ai().moves(), turns + 3);
    EXPECT_LE(ai().moves(), turns + 5);
}

TEST_F(ComputerTest, ItTurnsAtAnEdgeHit) {
    start(true);
    blue()._moveDir = {0, 1};
    const int turns = ai().moves();
    ASSERT_TRUE(waitFor([&] { return ai().moves() > turns; }, 0.5f)) << "straight into the top edge";
    EXPECT_GE(countOf("sound", "bounce"), 1);
}

TEST_F(ComputerTest, InATwoPlayerMatchItLeavesBlueAlone) {
    Level_33& g = start(false);
    const Vec2 spot = {1.4f, 2.5f};
    deploy(Level_33_PowerType::Size, spot);
    EXPECT_EQ(ai().count, 0);
    EXPECT_EQ(ai().moves(), 0);
    EXPECT_EQ(ai().targetPower.get(), nullptr);
    EXPECT_EQ(blue().currSpeed, blue().moveSpeed) << "the person's roller keeps its speed";
    EXPECT_EQ(blue()._moveDir, Vec2(0, 0));
    // An edge hit of the blue roller turns nothing either.
    hold("up", 1.0f);
    wait(0.05f);
    EXPECT_EQ(ai().moves(), 0);
    EXPECT_EQ(blue()._moveDir, Vec2(0, 0)) << "standing once the key is up";
    hold("left", 0.2f);
    EXPECT_GT(blue().position().x, -5.0f);
    wait(0.05f);
    EXPECT_NEAR(blue()._rb.get()->velocity().length(), 0, 1e-4f) << "the person lets go: it stands";
    EXPECT_TRUE(g.playing());
}

TEST_F(ComputerTest, SittingOnThePowerUpItStillDrivesOffInADirection) {
    start(true, Difficulty::Hard);
    const Vec2 spot{-1.4f, 2.5f};
    teleport(blue(), {1.4f, 2.5f});
    Level_33_Power& power = deploy(Level_33_PowerType::Speed, spot);
    ASSERT_TRUE(headsFor(power));
    // Exactly on its spot before the physics has seen it get there.
    blue().transform().setPosition(power.transform().position2D());
    ai().MakeMove();
    const Vec2 d = blue()._moveDir;
    EXPECT_TRUE(std::isfinite(d.x) && std::isfinite(d.y));
    EXPECT_NEAR(d.length(), 1.0f, 1e-4f);
    physics().syncTransforms();
    wait(0.1f);
    const Vec2 v = blue()._rb.get()->velocity();
    EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
    EXPECT_TRUE(std::isfinite(blue().position().x));
}

}  // namespace
}  // namespace fo::game::testing
