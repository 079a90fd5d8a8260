// Slimes in a two-player match with every brick broken, so each can reach its bomber: at
// most two, one on each bomber for the first seconds, closing in, fleeing a ticking bomb
// and coming back once its blast is over, killed once however many blasts report them, and
// deadly to the touch.
#include "game/levels/16_bomb_man/tests/bomber_fixture.hpp"

namespace fo::game::testing {
namespace {

class SlimeTest : public BomberTest {
protected:
    void SetUp() override {
        BomberTest::SetUp();
        open();
        for (Level_16_Brick* b : rt().scene().findObjectsOfType<Level_16_Brick>()) b->Destroy();
        press("Canvas/choicePanel/Card/pvpBtn");
        ASSERT_TRUE(waitFor([&] { return game()->started(); }, 2.0f));
        // The bombers stand apart, where the slimes reach them but the test decides when.
        placeAt(red(), {-3, -5});
        placeAt(blue(), {3, 5});
    }
    Level_16_Slime& slime(int i) { return *slimes().liveSlimes()[size_t(i)]; }
    float distanceToTarget(Level_16_Slime& s) {
        return Vec2::distance(s.transform().position2D(), s.targetBomber.get()->position());
    }
};

TEST_F(SlimeTest, TwoSlimesOneOnEachBomberCloseIn) {
    ASSERT_EQ(slimes().liveSlimes().size(), 2u);
    EXPECT_NE(slime(0).targetBomber.get(), slime(1).targetBomber.get()) << "one slime hunts each bomber at first";
    EXPECT_EQ(slime(0).transform().position2D(), slimes().slimePositions[0]);
    float d0 = distanceToTarget(slime(0)), d1 = distanceToTarget(slime(1));
    wait(3.0f);
    EXPECT_LT(distanceToTarget(slime(0)), d0 - 1.5f);
    EXPECT_LT(distanceToTarget(slime(1)), d1 - 1.5f);
    EXPECT_FALSE(slime(0).pathPoints.empty());
}

TEST_F(SlimeTest, AKilledSlimeComesBackAtTheFirstSpawnPointAndTwoBlastsCountItOnce) {
    Handle<Level_16_Slime> first(&slime(0));
    wait(1.0f);
    slimes().OnDie(first.get());
    slimes().OnDie(first.get());  // a second blast reporting the same slime
    EXPECT_EQ(slimes().deployedCount, 1);
    EXPECT_EQ(slimes().liveSlimes().size(), 1u);
    EXPECT_TRUE(first.get()->isDead());
    float died = now();
    ASSERT_TRUE(waitFor([&] { return slimes().liveSlimes().size() == 2; }, 2.2f));
    float after = now() - died;
    EXPECT_GE(after, 0.9f - 0.02f);
    EXPECT_LE(after, 2.0f + 0.02f);
    Level_16_Slime* fresh = slimes().liveSlimes().back();
    EXPECT_EQ(fresh->transform().position2D(), slimes().slimePositions[0]) << "the missing slime fills the first point";
    EXPECT_EQ(slimes().deployedCount, 2);
    slimes().DeploySlime();
    EXPECT_EQ(slimes().liveSlimes().size(), 2u) << "never more than two";
    EXPECT_FALSE(first.get()) << "the dead slime is gone 0.4 s after it died";
}

TEST_F(SlimeTest, ASlimeFleesATickingBombAndHuntsAgainWhenItsBlastIsOver) {
    wait(0.5f);
    Level_16_Slime& s = slime(0);
    ASSERT_LT(s.currentTargetIndex, int(s.pathPoints.size()));
    // A bomb laid on the next tile of its walk.
    Vec2 next = game()->pathFinder.node(s.pathPoints[size_t(s.currentTargetIndex)]).position;
    Level_16_BombMan& layer = s.targetBomber.get() == &red() ? blue() : red();
    TileCell back = layer.isRedBomber ? TileCell{-3, -5} : TileCell{3, 5};
    Level_16_Bomb* bomb = layBombAt(layer, {int(std::round(next.x)), int(std::round(next.y))}, back);
    ASSERT_NE(bomb, nullptr);
    Vec2 at = bomb->transform().position2D();
    ASSERT_TRUE(waitFor([&] { return s.towardsSafPos; }, 2.0f)) << "the slime never noticed the bomb";
    EXPECT_FALSE(s.currTarget.get()) << "a fleeing slime hunts nobody";
    wait(2.4f);
    EXPECT_GT(Vec2::distance(s.transform().position2D(), at), 1.5f) << "it got away from the bomb";
    ASSERT_TRUE(waitFor([&] { return !s.towardsSafPos; }, 2.5f)) << "the slime never came back to the hunt";
    EXPECT_FALSE(s.isDead());
    EXPECT_EQ(s.currTarget.get(), s.targetBomber.get());
}

TEST_F(SlimeTest, ASlimesTouchKillsTheBomber) {
    Level_16_Slime& s = slime(0);
    Level_16_BombMan& prey = *s.targetBomber.get();
    placeAt(prey, {int(std::round(s.transform().position2D().x)), int(std::round(s.transform().position2D().y))});
    step(3);
    EXPECT_TRUE(prey.isDead());
    EXPECT_EQ(game()->currentState, GameState::GameOver);
    EXPECT_FALSE(s.isDead()) << "the slime goes on";
}

}  // namespace
}  // namespace fo::game::testing
