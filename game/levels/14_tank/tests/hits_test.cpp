// What a shell does to what it meets: a tank loses a hit point with the hit sound, a "Zoom",
// a puff more smoke and a camera shake; walls, blocks and other shells take it with the wall
// sound; its own tank lets it through; after the decision it just vanishes. And no shell
// lives for ever: every wall and block stops one at full speed, and a shell that met nothing
// goes after three seconds or once it is past the walls.
#include <ostream>
#include <string>

#include "game/levels/14_tank/tests/tank_fixture.hpp"

namespace fo::game::testing {
namespace {

using namespace tank_arena;

enum class Target { RedTank, BlueTank, OwnTank, OtherShell, Wall, Block };

struct Hit {
    const char* name;
    Target target;
    bool decidedBefore;  // the match is over when the shell arrives
    int pointsBefore;    // of the struck side (red for the shell rows)
    int pointsAfter;
    const char* sound;   // "explosion" the tank hit, "hit" anything else, "" none
    int sounds;
    bool shellGone;
    bool struck;         // "Zoom", smoke and shake
    bool decides;
};
void PrintTo(const Hit& h, std::ostream* os) { *os << h.name; }

const Hit kHits[] = {
    {"BlueTankStruck", Target::BlueTank, false, 10, 9, "explosion", 1, true, true, false},
    {"RedTankStruck", Target::RedTank, false, 10, 9, "explosion", 1, true, true, false},
    {"LastPointDecides", Target::BlueTank, false, 1, 0, "explosion", 1, true, true, true},
    {"ItsOwnTankLetsItThrough", Target::OwnTank, false, 10, 10, "", 0, false, false, false},
    {"AnotherShell", Target::OtherShell, false, 10, 10, "hit", 2, true, false, false},
    {"AWall", Target::Wall, false, 10, 10, "hit", 1, true, false, false},
    {"ABlock", Target::Block, false, 10, 10, "hit", 1, true, false, false},
    {"ATankAfterTheDecision", Target::BlueTank, true, 4, 4, "", 0, true, false, false},
    {"AWallAfterTheDecision", Target::Wall, true, 10, 10, "", 0, true, false, false},
};

class ShellHits : public TankTest, public ::testing::WithParamInterface<Hit> {};

TEST_P(ShellHits, WhatAShellMeetsTakesItAsTheRulesSay) {
    const Hit& h = GetParam();
    play(false);
    const bool redStruck = h.target == Target::RedTank || h.target == Target::OwnTank;
    place(red(), {-1.8f, -3.6f});
    place(blue(), {1.8f, 3.6f});
    (redStruck ? game()->redWins : game()->blueWins) = h.pointsBefore;
    if (h.decidedBefore) {
        game()->currentState = GameState::GameOver;
        game()->ShowWinner(Player::Player1);
    }
    const int soundsBefore = countOf("sound", h.sound) * (h.sound[0] != 0);
    const int decisions = wins();
    switch (h.target) {
        case Target::RedTank: shell(blue(), {-1.8f, -2.4f}, red().position()); break;
        case Target::BlueTank: shell(red(), {1.8f, 2.4f}, blue().position()); break;
        case Target::OwnTank: shell(red(), red().position(), red().position() + Vec2{1, 0}); break;
        case Target::OtherShell:
            shell(red(), {-1.2f, 1.0f}, {0, 1.0f});
            shell(blue(), {1.2f, 1.0f}, {0, 1.0f});
            break;
        case Target::Wall: shell(red(), {1.5f, -2.6f}, {3, -2.6f}); break;
        case Target::Block: shell(red(), {0, -1.4f}, {0, 0}); break;
    }
    step(6);  // 0.1 s: a shell on its way covers 2 units
    EXPECT_EQ(shells().empty(), h.shellGone);
    EXPECT_EQ(hitPoints(redStruck), h.pointsAfter);
    EXPECT_EQ(hitPoints(!redStruck), Level_14::kHitPoints) << "the other side is untouched";
    if (h.sound[0]) {
        EXPECT_EQ(countOf("sound", h.sound) - soundsBefore, h.sounds);
    }
    if (!h.sounds) {
        EXPECT_EQ(countOf("sound", "explosion"), 0);
        EXPECT_EQ(countOf("sound", "hit volume"), 0);
    }
    EXPECT_EQ(zoomed(redStruck), h.struck);
    EXPECT_EQ(smokeRate(redStruck), h.struck ? 1.0f : 0.0f);
    EXPECT_EQ(shaking(), h.struck);
    EXPECT_EQ(game()->currentState == GameState::GameOver, h.decides || h.decidedBefore);
    EXPECT_EQ(wins() - decisions, h.decides ? 1 : 0);
    if (h.decides) {
        EXPECT_TRUE(shown(ui().RedWinScreen));
    }
}

INSTANTIATE_TEST_SUITE_P(Hits, ShellHits, ::testing::ValuesIn(kHits),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TankTest, HitsAddUpToTheDecisionAndTheSmokeThickensWithEach) {
    play(false);
    place(red(), {-1.8f, -3.6f});
    place(blue(), {1.8f, 3.6f});
    for (int hit = 1; hit <= Level_14::kHitPoints; ++hit) {
        shell(red(), {1.8f, 2.4f}, blue().position());
        ASSERT_TRUE(waitShellsGone());
        EXPECT_EQ(hitPoints(false), Level_14::kHitPoints - hit);
        EXPECT_EQ(smokeRate(false), float(hit));
        EXPECT_EQ(game()->blueWinText.get()->text, std::to_string(Level_14::kHitPoints - hit));
        int lit = 0;
        for (const auto& pip : game()->bluePips) lit += pip.get()->color == game()->bluePipColor;
        EXPECT_EQ(lit, Level_14::kHitPoints - hit) << "a pip for every point left";
    }
    EXPECT_EQ(game()->currentState, GameState::GameOver);
    EXPECT_EQ(wins(), 1);
    // One more shell on a tank at 0 takes nothing and decides nothing again.
    shell(red(), {1.8f, 2.4f}, blue().position());
    ASSERT_TRUE(waitShellsGone());
    EXPECT_EQ(hitPoints(false), 0);
    EXPECT_EQ(wins(), 1);
}

// --- No shell lives for ever ----------------------------------------------------------------------

struct Stop {
    const char* name;
    Vec2 from, toward;
};
void PrintTo(const Stop& s, std::ostream* os) { *os << s.name; }

// Each wall and block shot at head on, from far enough that the shell is at full speed and
// from a spread of starting points, so it arrives at every phase of a physics step.
const Stop kStops[] = {
    {"LeftWall", {1, -1.5f}, {-10, -1.5f}},   {"RightWall", {-1, -1.2f}, {10, -1.2f}},
    {"BottomWall", {-1.0f, 2}, {-1.0f, -20}}, {"TopWall", {1.0f, -2}, {1.0f, 20}},
    {"CentreBlock", {0, -3}, {0, 3}},         {"CentreBlockFromAbove", {0.5f, 3}, {0.5f, -3}},
    {"LeftCrate", {-1.6f, -2}, {-1.6f, 5}},   {"RightCrateSideways", {-1, -1.8f}, {5, -1.8f}},
};

class ShellStops : public TankTest, public ::testing::WithParamInterface<Stop> {};

TEST_P(ShellStops, EveryWallAndBlockStopsAShellAtFullSpeed) {
    const Stop& s = GetParam();
    play(false);
    place(red(), {-2.2f, -4.2f});
    place(blue(), {2.2f, 4.2f});
    const Vec2 way = (s.toward - s.from).normalized();
    for (int phase = 0; phase < 5; ++phase) {
        SCOPED_TRACE(phase);
        const int hits = countOf("sound", "hit volume");
        shell(red(), s.from + way * (0.08f * float(phase)), s.toward);
        ASSERT_TRUE(waitShellsGone(0.6f)) << "the shell flew through";
        EXPECT_EQ(countOf("sound", "hit volume"), hits + 1) << "stopped by what it met, with the wall sound";
    }
}

INSTANTIATE_TEST_SUITE_P(Stops, ShellStops, ::testing::ValuesIn(kStops),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TankTest, AShellThatMeetsNothingGoesAfterThreeSeconds) {
    play(false);
    Level_14_Ball& still = shell(red(), {0.3f, 1.5f}, {0.3f, 2.5f});
    still.speed = 0;
    Handle<GameObject> held = still.gameObject().handle();
    wait(Level_14_Ball::kLifetime - 0.1f);
    EXPECT_TRUE(held.get() && !held.get()->isDestroyed());
    wait(0.2f);
    EXPECT_FALSE(held.get());
    EXPECT_EQ(countOf("sound", "hit volume"), 0) << "dropped quietly";
}

TEST_F(TankTest, AShellPastTheWallsIsDropped) {
    play(false);
    for (Vec2 at : {Vec2{-4.5f, 0}, Vec2{4.5f, 1}, Vec2{0, -6.5f}, Vec2{1, 6.5f}}) {
        SCOPED_TRACE(at.x + at.y);
        shell(red(), at, at * 2);
        step(2);
        EXPECT_TRUE(shells().empty());
    }
    EXPECT_EQ(countOf("sound", "hit volume"), 0);
}

}  // namespace
}  // namespace fo::game::testing
