// A game's traits travel with its registration: the shared screens honour them wherever
// the game sits in the list, and a game registered at a number drops the traits the list
// kept there for the game still to come.
#include "engine/graphics/camera_component.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/tests/game_fixture.hpp"

namespace fo::game::testing {
namespace {

// "PingPong" (number 1) comes with every trait; "RythmHammer" (number 16, with a raised
// exit while it is not built) comes as a plain game.
LevelList listWithMovedTraits() {
    LevelList list = allLevels();
    LevelTraits all{.raisedExitButton = true,
                    .roomyCamera = true,
                    .exitCounterKey = "PingPong_Round",
                    .asksForRating = true};
    list.registerLevel({.key = "PingPong", .build = buildLevelDummy, .picture = drawLevelDummy, .traits = all});
    list.registerLevel({.key = "RythmHammer", .build = buildLevelDummy, .picture = drawLevelDummy});
    return list;
}

class LevelTraitsTest : public GameFixture {
protected:
    void SetUp() override {
        levels = listWithMovedTraits;
        boot({}, [](PrefStore& p) { p.setInt("RateUs", 0); });
    }
    Vec2 exitButtonPlace() { return ui().resetButton->gameObject().getComponent<RectTransform>()->anchoredPosition; }
    float cameraSize() { return Camera::main(rt().scene())->orthographicSize; }
};

TEST_F(LevelTraitsTest, TheScreensFollowTheGamesTraitsNotItsNumber) {
    Level_Dummy* l = playing(1);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(exitButtonPlace(), panelPlacement({.raisedExitButton = true}).exit.offset);
    EXPECT_GT(exitButtonPlace().y, PanelPlacement::rightEdgeMiddle().exit.offset.y);
    EXPECT_FLOAT_EQ(cameraSize(), 6);
    EXPECT_FLOAT_EQ(Camera::main(rt().scene())->transform().localPosition.y, -1);
    prefs().setInt("PingPong_Round", 2);
    prefs().setInt("Klutz_Level", 4);
    l->ResetGame();
    EXPECT_EQ(prefs().getInt("PingPong_Round"), 3);
    EXPECT_EQ(prefs().getInt("Klutz_Level"), 4);  // another game's counter is not touched
}

TEST_F(LevelTraitsTest, AGameAskingForARatingGetsThePromptInPlaceOfTheAd) {
    Level_Dummy* l = playing(1);
    ASSERT_NE(l, nullptr);
    l->ShowWinner(Player::Player1);
    wait(3.1f);
    EXPECT_TRUE(shown("Canvas/rateUsScreen"));
    EXPECT_FALSE(shown("AdsManager/LoadingPanel"));
}

TEST_F(LevelTraitsTest, AGameRegisteredAtASpecialNumberIsPlainUnlessItSaysSo) {
    Level_Dummy* l = open(16);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(exitButtonPlace(), PanelPlacement::rightEdgeMiddle().exit.offset);
    EXPECT_FLOAT_EQ(cameraSize(), 5);
}

}  // namespace
}  // namespace fo::game::testing
