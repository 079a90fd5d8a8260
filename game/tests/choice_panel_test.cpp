// The mode-choice panel: the favourite toggle and its mark, and the three-position
// difficulty slider played with a finger.
#include "engine/ui/slider.hpp"
#include "game/front/choice_panel.hpp"
#include "game/front/custom_slider_handle.hpp"
#include "game/kit/side_keys.hpp"
#include "game/front/difficulty_slider_rules.hpp"
#include "game/match/player_selection_screen.hpp"
#include "engine/ui/ui_builder.hpp"
#include "game/tests/game_fixture.hpp"

namespace fo::game::testing {
namespace {

constexpr const char* kCard = "Canvas/choicePanel/Card";
constexpr const char* kSlider = "Canvas/choicePanel/Card/DifficultySlider";

class ChoicePanelTest : public GameFixture {
protected:
    Slider& slider() { return *component<Slider>(kSlider); }
    CustomSliderHandle& handle() { return *component<CustomSliderHandle>(kSlider); }
    // The screen point at `fraction` of the slider's length.
    Vec2 along(float fraction) {
        Rect r = rectOf(slider()).screenRect();
        return {r.x + r.w * fraction, r.y + r.h / 2};
    }
    // A finger put down at `fraction` and lifted there.
    void release(float fraction) {
        engine->input().pointerDown(1, along(fraction));
        step();
        engine->input().pointerUp(1);
        step();
    }
};

TEST_F(ChoicePanelTest, FavouriteToggleWritesTheStoreAndShowsTheMark) {
    open(7);
    std::string fav = std::string(kCard) + "/FavouriteBtn/favImage";
    std::string line = std::string(kCard) + "/favLineObj";
    EXPECT_FALSE(shown(fav));
    press(std::string(kCard) + "/FavouriteBtn");
    EXPECT_EQ(prefs().getInt("TrafficJam_Fav"), 1000);
    EXPECT_TRUE(shown(fav));
    EXPECT_TRUE(shown(line));
    EXPECT_EQ(labelText(line + "/Label"), "Added to favourites");
    wait(1.8f);
    EXPECT_TRUE(shown(line));
    wait(0.3f);
    EXPECT_FALSE(shown(line));
    press(std::string(kCard) + "/FavouriteBtn");
    EXPECT_EQ(prefs().getInt("TrafficJam_Fav"), 5000);
    EXPECT_FALSE(shown(fav));
    // A stray stored value counts as a favourite, and the button makes it 5000.
    prefs().setInt("TrafficJam_Fav", 7);
    component<PlayerSelectionSCreen>("Canvas/choicePanel")->ChangeImage();
    EXPECT_TRUE(shown(fav));
    press(std::string(kCard) + "/FavouriteBtn");
    EXPECT_EQ(prefs().getInt("TrafficJam_Fav"), 5000);
    EXPECT_FALSE(shown(line));
}

// The mark belongs to the game the panel is shown for, even though the panel is shown only
// after the game manager's own refresh.
TEST_F(ChoicePanelTest, MarkIsRefreshedWhenThePanelIsShown) {
    prefs().setInt("TrafficJam_Fav", 1000);
    std::string fav = std::string(kCard) + "/FavouriteBtn/favImage";
    open(7);
    EXPECT_TRUE(shown(fav));
    setActive(ui().choicePanel, false);
    open(8);  // Slap: not a favourite; its controller shows the panel again
    ASSERT_TRUE(shown("Canvas/choicePanel"));
    EXPECT_FALSE(shown(fav));
    // Opened while the panel is up, the new game's mark shows at once.
    gm().LoadLevelByHomeScreen(7);
    EXPECT_TRUE(shown(fav));
}

// The open game's own line, on the card for the bottom end and turned at the top edge for
// the top end, with the keys of both sides under it; the next game opened brings its line.
TEST_F(ChoicePanelTest, SaysHowToPlayTheOpenGameToBothEnds) {
    LevelList list = allLevels();
    list.registerLevel(2, buildLevelDummy, drawLevelDummy, "Roll the ball into the hole");
    list.registerLevel(5, buildLevelDummy, drawLevelDummy, "Mark three in a row");
    levels = [list] { return list; };
    boot();
    std::string top = "Canvas/choicePanel/howToPlayTop";
    for (auto [index, line] : {std::pair{2, "Roll the ball into the hole"}, std::pair{5, "Mark three in a row"}}) {
        open(index);
        EXPECT_EQ(labelText(std::string(kCard) + "/howToPlay"), line);
        EXPECT_EQ(labelText(top), line);
        EXPECT_TRUE(shown(top));
        setActive(ui().choicePanel, false);
    }
    EXPECT_FLOAT_EQ(component<RectTransform>(top)->rotation, 180);
    EXPECT_FLOAT_EQ(component<RectTransform>(std::string(kCard) + "/howToPlay")->rotation, 0);
    EXPECT_EQ(labelText(std::string(kCard) + "/controlsLine"), controlsLine());
    EXPECT_EQ(labelText("Canvas/choicePanel/controlsLineTop"), controlsLine());
    EXPECT_NE(std::string(controlsLine()).find("WASD + Space"), std::string::npos);
}

struct SliderCase {
    const char* name;
    float released;
    int difficulty;
    const char* event;
};
void PrintTo(const SliderCase& c, std::ostream* os) { *os << c.name; }

class SliderRestTest : public ChoicePanelTest, public ::testing::WithParamInterface<SliderCase> {};

TEST_P(SliderRestTest, RestPositionSetsTheDifficultyAndTheDropdown) {
    const SliderCase& c = GetParam();
    Level_Dummy* l = open(2);
    ASSERT_NE(l, nullptr);
    step();
    EXPECT_FLOAT_EQ(slider().value(), 0.5f);  // a fresh panel starts at Medium
    release(c.released);
    wait(1.0f);
    EXPECT_EQ(slider().value(), fo::game::slider::kRestValues[c.difficulty]);
    EXPECT_EQ(ui().diffIndex, c.difficulty);
    EXPECT_EQ(ui().aiDifficultyDropdown->value(), c.difficulty);
    press(std::string(kCard) + "/pvAiBtn");
    EXPECT_EQ(l->aiDifficulty(), c.difficulty);
    EXPECT_TRUE(logged("event", c.event));
}

INSTANTIATE_TEST_SUITE_P(Releases, SliderRestTest,
                         ::testing::Values(SliderCase{"AtPointTwoToEasy", 0.2f, 0, "SpinWar_Easy"},
                                           SliderCase{"AtPointThreeToMedium", 0.3f, 1, "SpinWar_Medium"},
                                           SliderCase{"AtPointEightToHard", 0.8f, 2, "SpinWar_Hard"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Coming to rest sets the difficulty itself: the dropdown already showing Medium would
// tell no one, and the match would be played at the Easy left from before.
TEST_F(ChoicePanelTest, RestSetsTheDifficultyEvenWhenTheDropdownShowsItAlready) {
    Level_Dummy* l = open(2);
    step();
    ASSERT_EQ(ui().aiDifficultyDropdown->value(), 1);
    ui().diffIndex = 0;
    release(0.62f);
    wait(0.5f);
    ASSERT_EQ(slider().value(), 0.5f);
    EXPECT_EQ(ui().diffIndex, 1);
    press(std::string(kCard) + "/pvAiBtn");
    EXPECT_EQ(l->aiDifficulty(), 1);
}

TEST_F(ChoicePanelTest, HeldSliderStaysAndIsReleasedWhenThePanelGoesOrTheTouchIsCancelled) {
    open(2);
    step();
    engine->input().pointerDown(1, along(0.3f));
    step();
    ASSERT_TRUE(handle().isPressed);
    wait(0.5f);
    EXPECT_NEAR(slider().value(), 0.3f, 0.02f);  // no easing under the finger
    engine->input().cancelAllPointers();
    step();
    EXPECT_FALSE(handle().isPressed);
    wait(0.5f);
    EXPECT_EQ(slider().value(), 0.5f);

    // A finger resting on the slider while the other player starts the match.
    engine->input().pointerDown(1, along(0.9f));
    step();
    ASSERT_TRUE(handle().isPressed);
    press(std::string(kCard) + "/pvpBtn");
    EXPECT_FALSE(shown("Canvas/choicePanel"));
    EXPECT_FALSE(handle().isPressed);
}

}  // namespace
}  // namespace fo::game::testing
