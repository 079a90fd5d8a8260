// Faults this game guards against, each held here: a needle reaching
// the other candy, shapes without an outline, stored shape numbers out of range, no shapes
// or no crack sounds at all, and the follower a two-player match puts out of action instead
// of removing.
#include "game/levels/34_dalgona/tests/dalgona_fixture.hpp"

namespace fo::game::testing {
namespace {

class OtherCandy : public DalgonaTest, public ::testing::WithParamInterface<bool> {};

// Blue's tip taken past the middle line, over red's outline and then red's inside: with each
// side's pieces on its own layers, and even with both sides' pieces on the same ones (each
// candy counts only its own), neither candy is cut or broken.
TEST_P(OtherCandy, ANeedleOverTheOtherCandyNeitherCutsNorBreaksIt) {
    const bool sharedLayers = GetParam();
    play(false);
    EXPECT_NE(candy(true).insideLayer, candy(false).insideLayer);
    EXPECT_NE(candy(true).outsideLayer, candy(false).outsideLayer);
    if (sharedLayers) {
        candy(false).insideLayer = candy(true).insideLayer;
        candy(false).outsideLayer = candy(true).outsideLayer;
        candy(false).CreateCandyLevel();
    }
    pin(false).minPos = {-10, -10};  // as if its reach went past the middle line
    grab(false);
    for (size_t i = 0; i < shape().line.size(); i += 8) tipAt(false, onCandy(true, shape().line[i]));
    tipAt(false, inside(true));
    for (bool red : {true, false}) {
        EXPECT_EQ(cracked(red), 0) << (red ? "red" : "blue");
        EXPECT_FALSE(candy(red).candyFailed) << (red ? "red" : "blue");
    }
}
INSTANTIATE_TEST_SUITE_P(Layers, OtherCandy, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Shared" : "PerSide"); });

TEST_F(DalgonaTest, AShapeWithoutOutlinePiecesIsNeverWon) {
    open();
    game()->allLevels[0].outSprites.clear();
    for (bool red : {true, false}) candy(red).LoadShape();
    EXPECT_TRUE(logged("debug", "has no outline pieces; it cannot be won"));
    chooseMode(false);
    wait(kPastTheCountdown);
    ASSERT_TRUE(candy(true).allOutSideCols.empty());
    grab(true);
    walk(true);
    wait(1.5f);
    EXPECT_FALSE(candy(true).candyCleared);
    EXPECT_NE(game()->currentState, GameState::GameOver);
    EXPECT_FALSE(winnerShown());
    EXPECT_EQ(prefs().getInt("Dalgona_Red"), 0);
}

struct StoredCase {
    int stored;
    int shape;
};
class StoredShape : public DalgonaTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredShape, AnyStoredNumberReadsAsOneOfTheShapes) {
    const StoredCase c = GetParam();
    boot([&](PrefStore& p) { p.setInt("Dalgona_Level", c.stored); });
    play(false);
    const std::string name = dalgona::candyShapes()[size_t(c.shape)].levelName;
    EXPECT_EQ(candy(true).levelDalgonaName, name);
    EXPECT_EQ(candy(false).levelDalgonaName, name);
    // Its button marked (hidden in its bundle while locked).
    EXPECT_TRUE(game()->allButtons[size_t(c.shape)].get()->selectedIcon.get()->activeSelf());
}
INSTANTIATE_TEST_SUITE_P(Table, StoredShape,
                         ::testing::Values(StoredCase{-1, 5}, StoredCase{-7, 5}, StoredCase{6, 0}, StoredCase{13, 1}),
                         [](const auto& info) {
                             const int v = info.param.stored;
                             return (v < 0 ? "Minus" + std::to_string(-v) : std::to_string(v));
                         });

TEST_F(DalgonaTest, WithoutShapesNothingIsBuiltAndNothingFails) {
    open();
    game()->allLevels.clear();
    for (bool red : {true, false}) candy(red).LoadShape();
    EXPECT_TRUE(logged("debug", "there are no shapes to load"));
    chooseMode(true, Difficulty::Hard);
    wait(4);
    for (bool red : {true, false}) EXPECT_TRUE(candy(red).allObject.empty());
    EXPECT_FALSE(follower().running());
    EXPECT_NE(game()->currentState, GameState::GameOver);
    EXPECT_EQ(count("error"), 0u);
    EXPECT_EQ(rt().callbackErrors(), 0u);
}

TEST_F(DalgonaTest, WithoutCrackSoundsTheCutGoesOnSilently) {
    open();
    game()->cookiesClips.clear();
    chooseMode(false);
    wait(kPastTheCountdown);
    const int sounds = countOf("sound", "tick") + countOf("sound", "place");
    grab(true);
    walk(true, 0, 60);
    EXPECT_GT(cracked(true), 0);
    EXPECT_EQ(countOf("sound", "tick") + countOf("sound", "place"), sounds);
    EXPECT_EQ(game()->c, 0);
}

// The computer holds the blue needle's follower for the whole scene: a two-player match puts
// it out of action and leaves it there.
TEST_F(DalgonaTest, ATwoPlayerMatchDisablesTheFollowerInsteadOfRemovingIt) {
    play(false);
    PathFollower* f = ai().follower.get();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->enabled());
    EXPECT_FALSE(f->running());
    // Blue's needle is a person's: it goes where the finger takes it.
    grab(false);
    walk(false, 0, 40);
    EXPECT_GT(cracked(false), 0);
    wait(3);
    EXPECT_NE(ai().follower.get(), nullptr);
    EXPECT_FALSE(ai().makeMove);
    boot();
    play(true, Difficulty::Easy);
    wait(0.5f);
    EXPECT_TRUE(follower().enabled());
    EXPECT_TRUE(follower().running());
}

}  // namespace
}  // namespace fo::game::testing
