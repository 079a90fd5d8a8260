// The bats: the computer's picks after red's hits at each difficulty, its bat held behind a
// panel over the play, a person's blue bat
// that follows its own finger all the way, zones that never steer each other's bat, and
// bats and scores that keep still once the match is decided.
#include "engine/physics2d/collider2d.hpp"
#include "game/base/pref_keys.hpp"
#include "game/levels/02_ping_pong/tests/table_fixture.hpp"

namespace fo::game::testing {
namespace {

using namespace ping_pong_table;

TEST_F(TableTennisTest, TheComputerPicksAfterEachRedHitByDifficulty) {
    struct Case {
        Difficulty difficulty;
        std::array<bool, 6> exact;
    };
    const Case cases[] = {
        {Difficulty::Easy, {false, false, true, false, false, true}},
        {Difficulty::Medium, {false, true, false, true, false, true}},
        {Difficulty::Hard, {true, true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        SetUp();
        SCOPED_TRACE(std::string(difficultyName(c.difficulty)));
        play(true, c.difficulty);
        for (int hit = 0; hit < 6; ++hit) {
            SCOPED_TRACE("hit " + std::to_string(hit + 1));
            const Vec3 before = ai().targetPos;
            strike({-3.0f + float(hit), -7}, {0.6f - 0.2f * float(hit), -1});
            const Vec3 aim = ai().hitPoint;
            EXPECT_NEAR(aim.y, kEndLineY, 0.2f) << "the pick lies on blue's end line";
            wait(0.08f);
            EXPECT_EQ(ai().targetPos, before) << "no pick before a tenth of a second";
            wait(0.04f);
            EXPECT_FLOAT_EQ(ai().targetPos.y, aim.y);
            if (c.exact[size_t(hit)]) EXPECT_EQ(ai().targetPos, aim);
            else {
                // Anywhere across the zone, at the height of the end line.
                EXPECT_NE(ai().targetPos.x, aim.x);
                EXPECT_GE(ai().targetPos.x, -kBatReachX);
                EXPECT_LE(ai().targetPos.x, kBatReachX);
            }
            ball().ServeFrom(true);
        }
    }
}

// A panel over the play (the in-level ad after a point, say) holds the computer's bat: no
// pick falls due behind it and the bat stays where it stood, going to serve included; both
// follow once it has gone.
TEST_F(TableTennisTest, TheComputersBatKeepsStillWhileAPanelClosesTheGate) {
    play(true, Difficulty::Hard);
    GameObject& blocker = rt().scene().createObject("Blocker");
    struct Case {
        const char* name;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"a pick after red's hit", [this] { strike({-1, -7}, {0.3f, -1}); }},
        {"going to serve", [this] { ai().MakeMoveFirstHit(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vec3 targetBefore = ai().targetPos;
        c.act();
        ui().panelToBlockInput.push_back(blocker.handle());
        const Vec2 batAt = blueBat().transform().position2D();
        const Vec3 picked = ai().targetPos;
        wait(0.5f);
        EXPECT_EQ(blueBat().transform().position2D(), batAt) << "the bat stands still behind the panel";
        if (picked == targetBefore) {
            EXPECT_EQ(ai().targetPos, targetBefore) << "no pick behind the panel";
        }
        ui().panelToBlockInput.pop_back();
        step(2);
        EXPECT_NE(ai().targetPos, targetBefore) << "the pick once the panel has gone";
        EXPECT_NE(blueBat().transform().position2D(), batAt) << "and the bat on its way";
        ball().ServeFrom(true);
        ai().GoHome();
        wait(1.5f);
    }
}

TEST_F(TableTennisTest, APersonsBlueBatReachesItsHeldFingerAndNotTheRedOne) {
    play(false);
    const Vec2 redStart = redBat().transform().position2D();
    holdAt(kBlue, {4, 8});
    // A second finger on blue's half does not take the bat from the first.
    holdAt(3, {-5, 6});
    fingerUp(3);
    holdAt(kRed, {-5, -6});
    wait(1.5f);
    EXPECT_NEAR(Vec2::distance(blueBat().transform().position2D(), {4, 8}), 0, 0.02f);
    EXPECT_NEAR(Vec2::distance(redBat().transform().position2D(), {-5, -6}), 0, 0.02f);
    EXPECT_NE(redBat().transform().position2D(), redStart);
    // Both at once, each to its own finger; a finger beyond the bounds stops at them.
    dragTo(kBlue, {-12, 20});
    dragTo(kRed, {3, -2});
    wait(1.5f);
    EXPECT_NEAR(Vec2::distance(blueBat().transform().position2D(), {-kBatReachX, kEndLineY}), 0, 0.02f);
    EXPECT_NEAR(Vec2::distance(redBat().transform().position2D(), {3, -kBatNearNet}), 0, 0.02f);
}

TEST_F(TableTennisTest, ZonesOnOneLayerSteerOnlyTheirOwnBat) {
    Level_02& g = play(false);
    GameObject& blueZone = zone(false).gameObject();
    blueZone.layer = kRedZoneLayer;
    zone(false).trigger_Layer = zone(true).trigger_Layer;
    const Vec2 blueStart = blueBat().transform().position2D();
    holdAt(kRed, {-4, -7});
    wait(1);
    EXPECT_NEAR(Vec2::distance(redBat().transform().position2D(), {-4, -7}), 0, 0.02f);
    EXPECT_EQ(blueBat().transform().position2D(), blueStart);
    fingerUp(kRed);
    const Vec2 redAt = redBat().transform().position2D();
    holdAt(kBlue, {5, 9});
    wait(1);
    EXPECT_NEAR(Vec2::distance(blueBat().transform().position2D(), {5, 9}), 0, 0.02f);
    EXPECT_EQ(redBat().transform().position2D(), redAt);
    EXPECT_EQ(g.currentState, GameState::Player1Turn);
}

TEST_F(TableTennisTest, AgainstTheComputerTheBlueHalfTakesNoFinger) {
    play(true, Difficulty::Hard);
    const Vec2 blueStart = blueBat().transform().position2D();
    holdAt(kBlue, {4, 8});
    wait(1);
    EXPECT_EQ(blueBat().transform().position2D(), blueStart);
    EXPECT_EQ(zone(false).touchID, -1);
}

TEST_F(TableTennisTest, AfterTheDecisionNothingMovesAndARestartIsIgnored) {
    Level_02& g = play(true, Difficulty::Hard);
    g.redWins = 6;
    strike({0, -6}, {0, -1});
    wait(0.5f);
    ball().transform().setPosition(Vec2{0, 15.5f});  // over blue's end on the table: red's point
    step(2);
    ASSERT_EQ(g.currentState, GameState::GameOver);
    EXPECT_EQ(g.redWins, 7);
    EXPECT_TRUE(shown(ui().RedWinScreen));
    EXPECT_EQ(prefs().getInt(std::string(keys::kAllTimesRed), 0), 1);

    const Vec2 blueAt = blueBat().transform().position2D();
    ai().targetPos = {5, 10, 0};
    g.RestartGame();
    holdAt(kRed, {4, -7});
    wait(1);
    EXPECT_EQ(g.currentState, GameState::GameOver);
    EXPECT_EQ(g.redWins, 7);
    EXPECT_EQ(blueBat().transform().position2D(), blueAt);
    EXPECT_EQ(ball().rb.get()->velocity(), Vec2{});
    // A ball pushed out once more changes nothing either.
    ball().transform().setPosition(Vec2{0, 15.5f});
    step(2);
    EXPECT_EQ(g.redWins, 7);
    EXPECT_EQ(prefs().getInt(std::string(keys::kAllTimesRed), 0), 1);
}

}  // namespace
}  // namespace fo::game::testing
