// The computer bomber's choices: the nearest brick it can walk to, never two bombs of its
// own ticking, a way off its own fresh bomb, a first step that does not lead toward the
// nearest threat, and a new decision soon after one that found nowhere to go.
#include "game/levels/16_bomb_man/arena_tags.hpp"
#include "game/levels/16_bomb_man/tests/bomber_fixture.hpp"

namespace fo::game::testing {
namespace {

class AiTest : public BomberTest {
protected:
    void SetUp() override {
        BomberTest::SetUp();
        play(true, false);
        // No slimes come, but their spawn points still count as threats.
        slimes().slimePositions = {{-1, 1}, {1, -1}};
    }
    uint32_t escapeMask() { return game()->wallLayerMask | game()->bombLayer | game()->slimeLayer; }
    Vec2 nodeAt(int id) { return game()->pathFinder.node(id).position; }
};

TEST_F(AiTest, AimsAtTheNearestBrickItCanWalkToAndNeverTheBricksContainer) {
    ai().canMove = false;  // the test asks; the computer does not walk meanwhile
    NodePath way;
    Level_16_Brick* brick = ai().GetClosestBrick(way);
    ASSERT_NE(brick, nullptr);
    ASSERT_GE(way.size(), 2u);
    EXPECT_EQ(way.back(), brick->myNode);
    for (size_t i = 0; i + 1 < way.size(); ++i) EXPECT_TRUE(game()->pathFinder.isOpen(way[i]));
    EXPECT_FALSE(game()->pathFinder.isOpen(brick->myNode)) << "the brick's node was closed again after the query";
    // No standing brick with a way to it lies nearer.
    float chosen = Vec2::distance(blue().position(), brick->transform().position2D());
    for (Level_16_Brick* other : rt().scene().findObjectsOfType<Level_16_Brick>()) {
        if (other->broken() || Vec2::distance(blue().position(), other->transform().position2D()) >= chosen) continue;
        game()->pathFinder.enableNode(other->myNode, true);
        EXPECT_FALSE(ai().GetPath(blue().position(), other->transform().position2D()))
            << other->gameObject().name << " is nearer and reachable";
        game()->pathFinder.enableNode(other->myNode, false);
    }
    // The one bombed last, and broken ones, are passed over.
    ai().lastBrick = brick->gameObject().handle();
    NodePath second;
    Level_16_Brick* next = ai().GetClosestBrick(second);
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, brick);
    ai().lastBrick.reset();
    next->Destroy();
    EXPECT_NE(ai().GetClosestBrick(second), next);
}

TEST_F(AiTest, BombsABrickGetsOffItsBombAndNeverHasTwoTicking) {
    bool laid = false, leftTile = false;
    Vec2 bombAt;
    for (int frame = 0; frame < 60 * 20 && !blue().isDead(); ++frame) {
        step();
        ASSERT_LE(blue().liveBombs(), 1) << "two bombs of the computer ticking at frame " << frame;
        if (!laid && blue().liveBombs() == 1) {
            laid = true;
            bombAt = blue().deployedBombs.front().get()->transform().position2D();
        }
        if (laid && blue().liveBombs() == 1 && Vec2::distance(blue().position(), bombAt) > 0.9f) leftTile = true;
    }
    EXPECT_TRUE(laid);
    EXPECT_TRUE(leftTile) << "the computer froze on its own bomb";
    EXPECT_GT(countOf("debug", "Task </color> = Deploy Brick Bomb"), 0);
    EXPECT_GT(countOf("debug", "Task </color> = OnBomb Get Safe"), 0);
}

TEST_F(AiTest, AThreatOnItsOwnTileLetsItGoAnyFreeWay) {
    ai().canMove = false;
    step(30);
    placeAt(blue(), {3, 4});
    ai().StopBomber();
    ASSERT_TRUE(blue().DeployBomb(nullptr));
    ai().canMove = true;
    ai().brickPath = {0, 1};  // a brick in view, so the scan weighs its threats
    ai().startRoutine(ai().GetAvailableDirection(escapeMask(), true));
    step(8);
    ASSERT_GE(ai().pathPoints.size(), 2u) << "the computer found no way off its own bomb";
    EXPECT_NE(nodeAt(ai().pathPoints[1]), (Vec2{3, 4}));
}

TEST_F(AiTest, TheFirstStepAvoidsTheNearestThreatWhileAnotherWayIsFree) {
    // At (-1, -1) the ways out are up and right; up leads to the first slime spawn point,
    // the nearest threat, two tiles away.
    ai().canMove = false;
    step(30);
    for (TileCell c : {TileCell{-1, 0}, TileCell{-1, 1}, TileCell{0, -1}, TileCell{1, -1}})
        ASSERT_TRUE(game()->pathFinder.isOpen(game()->pathFinder.nearestNode({float(c.x), float(c.y)})));
    placeAt(blue(), {-1, -1});
    ai().StopBomber();
    ai().canMove = true;
    ai().brickPath = {0, 1};
    ai().startRoutine(ai().GetAvailableDirection(escapeMask(), true));
    step(8);
    ASSERT_EQ(ai().hitDataArray.size(), 2u);
    ASSERT_GE(ai().pathPoints.size(), 2u);
    EXPECT_EQ(nodeAt(ai().pathPoints[1]), (Vec2{0, -1})) << "it stepped toward the nearest threat";
}

TEST_F(AiTest, ADecisionWithNowhereToGoIsTakenAgainSoon) {
    // Boxed in at its corner by two blocks the path graph does not know about.
    ai().canMove = false;
    step(30);
    placeAt(blue(), {3, 5});
    for (Vec2 at : {Vec2{2, 5}, Vec2{3, 4}}) {
        GameObject& block = rt().scene().createObject("Block", &game()->gameObject());
        block.layer = bomber::kWallLayer;
        block.transform().setPosition(at);
        block.addComponent<BoxCollider2D>().setSize({1, 1});
    }
    ai().StopBomber();
    ai().canMove = true;
    ai().GetNextTask();
    uint64_t last = ai().decisions();
    float lastAt = now(), longestGap = 0;
    for (int frame = 0; frame < 60 * 6; ++frame) {
        step();
        if (ai().decisions() != last) {
            longestGap = std::max(longestGap, now() - lastAt);
            last = ai().decisions();
            lastAt = now();
        }
    }
    longestGap = std::max(longestGap, now() - lastAt);
    EXPECT_GE(ai().decisions(), 6u);
    EXPECT_LE(longestGap, 1.2f) << "the computer stood without deciding for " << longestGap << " s";
}

}  // namespace
}  // namespace fo::game::testing
