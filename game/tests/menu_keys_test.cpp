// The keyboard through the real menus: the home list's level buttons and the mode panel
// are walked and pressed with Tab and Enter, and once a match is being played the keys
// are the game's and the menu's focus is gone.
#include "game/tests/game_fixture.hpp"

#include "engine/ui/ui_system.hpp"

namespace fo::game::testing {
namespace {

class MenuKeysTest : public GameFixture {
protected:
    void tapKey(const std::string& name) {
        key(name, true);
        step();
        key(name, false);
        step();
    }
    std::string focusPath() {
        const FocusNavigator& f = engine->ui().focus();
        return f.visible() ? f.focused()->path() : "";
    }
    // Tabs until `path` has the focus; false when a whole round never reached it.
    bool tabTo(const std::string& path) {
        for (int i = 0; i < 80; ++i) {
            tapKey("tab");
            if (focusPath() == path) return true;
        }
        return false;
    }
};

TEST_F(MenuKeysTest, TabAndEnterOpenAGameAndChooseItsModeAsTapsWould) {
    step();
    ASSERT_TRUE(shown("Canvas/HomeSCreen"));
    EXPECT_TRUE(engine->ui().menuNavigation) << "the home screen is a menu";
    ASSERT_TRUE(tabTo("Canvas/HomeSCreen/LevelList/Content/Level 3"));
    tapKey("return");
    ASSERT_TRUE(shown("Canvas/choicePanel"));
    EXPECT_TRUE(engine->ui().menuNavigation) << "so is the mode panel";
    EXPECT_TRUE(focusPath().starts_with("Canvas/choicePanel/")) << "the ring moved onto the panel: " << focusPath();

    ASSERT_TRUE(tabTo("Canvas/choicePanel/Card/DifficultySlider"));
    tapKey("right");
    EXPECT_EQ(ui().diffIndex, 2) << "one step right of Medium is Hard";
    ASSERT_TRUE(tabTo("Canvas/choicePanel/Card/pvpBtn"));
    tapKey("space");
    EXPECT_FALSE(shown("Canvas/choicePanel"));
    wait(1.6f);  // past the countdown
    EXPECT_FALSE(engine->ui().menuNavigation) << "in play the keys are the game's";
    EXPECT_EQ(focusPath(), "");
    tapKey("tab");
    EXPECT_EQ(focusPath(), "") << "no focus comes back while the match is played";
}

}  // namespace
}  // namespace fo::game::testing
