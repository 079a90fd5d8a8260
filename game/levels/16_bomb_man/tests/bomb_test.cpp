// Bombs in a two-player match without slimes: the countdown on the bomb's face, chains that
// go off one frame apart and break the bricks they reach, blasts that kill every bomber in
// them whatever the physics reports first, one bomb per cell, and bombs that turn solid
// once their layer walks off.
#include <map>

#include "game/levels/16_bomb_man/tests/bomber_fixture.hpp"

namespace fo::game::testing {
namespace {

class BombTest : public BomberTest {
protected:
    const TileCell redCorner{-3, -5}, blueCorner{3, 5};
    void SetUp() override {
        BomberTest::SetUp();
        play(false, false);
    }
    static std::string digitShown(Level_16_Bomb& b) {
        for (auto [h, name] : {std::pair{b._3, "3"}, std::pair{b._2, "2"}, std::pair{b._1, "1"}})
            if (h.get() && h.get()->activeInHierarchy()) return name;
        return "none";
    }
};

TEST_F(BombTest, CountsDownThreeTwoOneOnItsFaceAndExplodesAfterThreePointTwoSeconds) {
    Level_16_Bomb* bomb = layBombAt(red(), {-1, -3}, redCorner);
    ASSERT_NE(bomb, nullptr);
    Handle<Level_16_Bomb> h(bomb);
    std::vector<std::pair<float, std::string>> seen;
    float laid = now();
    for (float at : {0.5f, 1.5f, 2.5f, 3.1f}) {
        wait(laid + at - now());
        seen.push_back({at, digitShown(*h.get())});
    }
    EXPECT_EQ(seen, (std::vector<std::pair<float, std::string>>{{0.5f, "3"}, {1.5f, "2"}, {2.5f, "1"}, {3.1f, "none"}}));
    wait(laid + 3.17f - now());
    EXPECT_FALSE(h.get()->exploded());
    wait(0.05f);
    EXPECT_TRUE(h.get()->exploded());
    EXPECT_EQ(countOf("sound", "explosion"), 1);
}

TEST_F(BombTest, AChainOfThreeGoesOffInOrderAndBreaksTheBricksInReach) {
    // A column of the arena: A reaches B two tiles down, B reaches C next to it, C is three
    // tiles from A. Bricks lie above A, below B and beside C.
    Level_16_Bomb* a = layBombAt(red(), {-1, 2}, redCorner);
    wait(0.5f);
    Level_16_Bomb* b = layBombAt(red(), {-1, 0}, redCorner);
    wait(0.5f);
    Level_16_Bomb* c = layBombAt(red(), {-1, -1}, redCorner);
    ASSERT_TRUE(a && b && c);
    std::map<std::string, Handle<Level_16_Bomb>> bombs{{"A", Handle<Level_16_Bomb>(a)}, {"B", Handle<Level_16_Bomb>(b)},
                                                       {"C", Handle<Level_16_Bomb>(c)}};
    std::map<std::string, uint64_t> frameOf;
    ASSERT_TRUE(waitFor(
        [&] {
            for (auto& [name, h] : bombs)
                if (h.get() && h.get()->exploded() && !frameOf.count(name)) frameOf[name] = rt().time().frameCount;
            return frameOf.size() == 3;
        },
        4.0f));
    EXPECT_EQ(frameOf["B"], frameOf["A"] + 1) << "a touched bomb goes off on its next frame";
    EXPECT_EQ(frameOf["C"], frameOf["B"] + 1);
    EXPECT_LT(frameOf["C"] - frameOf["A"], 60u) << "C, laid a second after A, skipped the rest of its countdown";

    for (TileCell broken : {TileCell{-1, 3}, TileCell{-1, -2}, TileCell{-2, -1}}) {
        Level_16_Brick* brick = brickAt(broken);
        ASSERT_NE(brick, nullptr);
        EXPECT_TRUE(brick->broken()) << broken.x << ", " << broken.y;
        EXPECT_TRUE(game()->pathFinder.isOpen(brick->myNode)) << "a broken brick's tile is walkable at once";
    }
    for (TileCell standing : {TileCell{-1, -4}, TileCell{0, 3}}) {
        ASSERT_NE(brickAt(standing), nullptr);
        EXPECT_FALSE(brickAt(standing)->broken()) << standing.x << ", " << standing.y << " is out of reach";
    }
    EXPECT_FALSE(red().isDead());
    EXPECT_NE(game()->currentState, GameState::GameOver);
}

// What a blast catches besides the bomber: each case puts other things in the same blast,
// so whichever of them the physics lists first, the bomber must still die.
struct BlastCase {
    const char* name;
    TileCell bomb;
    TileCell bomber;
    std::vector<TileCell> otherBombs;
    bool blueToo;  // blue stands in the blast as well
};

void PrintTo(const BlastCase& c, std::ostream* os) { *os << c.name; }

class BlastTable : public BombTest, public ::testing::WithParamInterface<BlastCase> {};

TEST_P(BlastTable, KillsTheBomberWhateverElseItTouches) {
    const BlastCase& t = GetParam();
    Handle<Level_16_Bomb> bomb(layBombAt(red(), t.bomb, redCorner));
    ASSERT_TRUE(bomb.get());
    wait(1.0f);
    std::vector<Handle<Level_16_Bomb>> others;
    for (TileCell o : t.otherBombs) others.emplace_back(layBombAt(blue(), o, blueCorner));
    wait(2.0f);
    placeAt(red(), t.bomber);
    if (t.blueToo) placeAt(blue(), {t.bomb.x, t.bomb.y});
    ASSERT_TRUE(waitFor([&] { return bomb.get() && bomb.get()->exploded(); }, 1.0f));
    step(3);
    EXPECT_TRUE(red().isDead());
    EXPECT_EQ(red().playerState, PlayerState::Die);
    for (auto& o : others)
        EXPECT_TRUE(o.get() && o.get()->exploded()) << "a bomb in the blast went off a second early";
    if (t.blueToo) {
        EXPECT_TRUE(blue().isDead());
    }
    EXPECT_EQ(game()->currentState, GameState::GameOver);
    wait(1.1f);
    // The first reported death decides; two deaths in one blast never make a draw.
    EXPECT_EQ(int(shown(ui().RedWinScreen)) + int(shown(ui().BlueWinScreen)), 1);
    EXPECT_EQ(prefs().getInt("AllTimesRed") + prefs().getInt("AllTimesBlue"), 1);
    if (!t.blueToo) {
        EXPECT_TRUE(shown(ui().BlueWinScreen));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Blasts, BlastTable,
    ::testing::Values(BlastCase{"BrickAtTheArmsEnd", {-1, 2}, {-1, 1}, {}, false},
                      BlastCase{"OtherBombsInTheArm", {1, 0}, {1, -1}, {{1, 1}, {1, -2}}, false},
                      BlastCase{"OnTheBombItself", {-1, -3}, {-1, -3}, {}, false},
                      BlastCase{"BothBombers", {1, -1}, {0, -1}, {}, true}),
    [](const ::testing::TestParamInfo<BlastCase>& info) { return std::string(info.param.name); });

TEST_F(BombTest, OneBombACellUntilTheBlastHasBeenLiveForAFifthOfASecond) {
    TileCell cell{-1, -3};
    ASSERT_TRUE(layBombAt(red(), cell, redCorner));
    placeAt(red(), cell);
    std::vector<bool> told;
    EXPECT_FALSE(red().DeployBomb([&](bool ok) { told.push_back(ok); }));
    EXPECT_EQ(told, std::vector<bool>{false}) << "a refused bomb tells its caller at once";
    Handle<Level_16_Bomb> bomb = red().deployedBombs.front();
    placeAt(red(), redCorner);
    ASSERT_TRUE(waitFor([&] { return bomb.get() && bomb.get()->exploded(); }, 3.5f));
    wait(0.1f);
    EXPECT_TRUE(game()->isDeployed(cell));
    wait(0.15f);
    EXPECT_FALSE(game()->isDeployed(cell));
    placeAt(red(), cell);
    EXPECT_TRUE(red().DeployBomb(nullptr));
}

TEST_F(BombTest, BecomesSolidWhenItsLayerWalksOffUnlessTheOtherBomberIsClose) {
    // Red lays on the tile above its corner and walks right off it, along the bottom row.
    placeAt(red(), {-3, -4});
    step(2);
    ASSERT_TRUE(red().DeployBomb(nullptr));
    Handle<Level_16_Bomb> first = red().deployedBombs.back();
    step(2);  // red stands in it for a moment, as a bomber who just laid it does
    placeAt(red(), redCorner);
    step(3);
    EXPECT_TRUE(first.get() && !first.get()->bombCollider.get()->isTrigger()) << "solid once red is off it";

    // With blue beside it when red steps off, it stays a trigger, so blue is not trapped in it.
    placeAt(blue(), {1, -1});
    step(2);
    placeAt(red(), {0, -1});
    step(2);
    ASSERT_TRUE(red().DeployBomb(nullptr));
    Handle<Level_16_Bomb> second = red().deployedBombs.back();
    step(2);
    placeAt(red(), {-1, -1});
    step(3);
    EXPECT_TRUE(second.get() && second.get()->bombCollider.get()->isTrigger());
}

TEST_F(BombTest, BothSidesSteerAndBombAtOnceWithTheirKeys) {
    Vec2 r0 = red().position(), b0 = blue().position();
    key("d", true);
    key("left", true);
    wait(0.3f);
    key("d", false);
    key("left", false);
    EXPECT_GT(red().position().x, r0.x + 0.5f);
    EXPECT_LT(blue().position().x, b0.x - 0.5f) << "blue steers at the same time";
    wait(0.4f);
    key("space", true);
    key("return", true);
    step();
    key("space", false);
    key("return", false);
    step();
    EXPECT_EQ(red().liveBombs(), 1);
    EXPECT_EQ(blue().liveBombs(), 1);
    // The bomb sits on the centre of the cell the bomber stood in.
    Vec2 at = red().deployedBombs.front().get()->transform().position2D();
    EXPECT_EQ(at, (Vec2{std::round(at.x), std::round(at.y)}));
}

}  // namespace
}  // namespace fo::game::testing
