// The shared screens: the input gate, the home screen's statistics, and how each screen
// looks (screenshots, with a few pixels checked for the side's colour).
#include <filesystem>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "game/base/ui_style.hpp"
#include "game/front/store_notice.hpp"
#include "game/tests/game_fixture.hpp"

namespace fo::game::testing {
namespace {

class ScreensTest : public GameFixture {};

TEST_F(ScreensTest, InputGateFollowsTheBlockingPanels) {
    UIManager& u = ui();
    EXPECT_TRUE(u.DetectInput());  // the home screen is no blocking panel
    struct Case {
        const char* panel;
        bool blocks;
    };
    for (Case c : {Case{"Canvas/choicePanel", true}, Case{"Canvas/CountDownScreen", true},
                   Case{"Canvas/RedWinScreen", true}, Case{"Canvas/BlueWinScreen", true},
                   Case{"Canvas/rateUsScreen", true}, Case{"AdsManager/LoadingPanel", true},
                   Case{"AdsManager/RewardPanel", true}, Case{"Canvas/inGamePanel", false}}) {
        GameObject* g = find(c.panel);
        ASSERT_NE(g, nullptr) << c.panel;
        g->setActive(true);
        EXPECT_EQ(u.DetectInput(), !c.blocks) << c.panel;
        g->setActive(false);
    }
    // Active itself but under an inactive parent: not shown, so it does not block.
    GameObject& parent = rt().scene().createObject("Hidden");
    GameObject& child = rt().scene().createObject("Panel", &parent);
    u.panelToBlockInput.push_back(child.handle());
    parent.setActive(false);
    EXPECT_TRUE(child.activeSelf());
    EXPECT_TRUE(u.DetectInput());
    parent.setActive(true);
    EXPECT_FALSE(u.DetectInput());
    u.panelToBlockInput.clear();
    EXPECT_TRUE(u.DetectInput());
}

TEST_F(ScreensTest, HomeTextLoopsToTheShortestList) {
    prefs().setInt("AllTimesRed", 12);
    prefs().setInt("AllTimesBlue", 7);
    prefs().setInt("SeaBattle_Blue", 3);
    prefs().setInt("PingPong_Red", 4);
    UIManager& u = ui();
    u.levelWiseBlueWinsText.resize(31);
    u.levelWiseRedWinsText.resize(1);  // a scene with a short list
    u.ChangeHomeText();
    EXPECT_EQ(labelText("Canvas/HomeSCreen/RedBand/Face/allTimeRedWinsText"), "12");
    EXPECT_EQ(labelText("Canvas/HomeSCreen/Score/allTimeBlueWinsText_legacy"), "7");
    EXPECT_EQ(labelText("Canvas/HomeSCreen/LevelList/Content/Level 0/Blue/Count"), "3");
    EXPECT_EQ(labelText("Canvas/HomeSCreen/LevelList/Content/Level 1/Red/Count"), "0");  // past the short list
}

TEST_F(ScreensTest, CanvasMatchesTheScreenShape) {
    Canvas* canvas = find("Canvas")->getComponent<Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_NEAR(canvas->matchWidthOrHeight(), 0.3955f, 1e-3f);  // 540 x 960 is 9:16
}

TEST_F(ScreensTest, ScrollPositionIsKeptAcrossTheMatch) {
    ScrollView* list = ui()._contentTransform.get();
    ASSERT_NE(list, nullptr);
    list->setScrollPosition(400);
    float at = list->scrollPosition();
    ASSERT_GT(at, 0);
    gm().LoadLevelByHomeScreen(2);
    EXPECT_FLOAT_EQ(prefs().getFloat("contYVal"), at);
    ui().ResetGame();
    step(2);
    EXPECT_FLOAT_EQ(ui()._contentTransform->scrollPosition(), at);
}

// What became of the preferences file is shown on the home screen once, for a while.
TEST_F(ScreensTest, AStoreNoticeShowsOnTheHomeScreenOnceAndFades) {
    const char* kBox = "Canvas/HomeSCreen/StoreNotice/Box";
    EXPECT_FALSE(shown(kBox)) << "nothing to say, nothing shown";
    engine->services().storeNotice = "Preferences file x was unusable; moved it to y.";
    step();
    EXPECT_TRUE(shown(kBox));
    EXPECT_EQ(labelText("Canvas/HomeSCreen/StoreNotice/Box/Text"), "Preferences file x was unusable; moved it to y.");
    EXPECT_TRUE(engine->services().storeNotice.empty()) << "taken, so it is said once";
    wait(StoreNotice::kShownSeconds + 0.5f);
    EXPECT_FALSE(shown(kBox));
    gm().LoadLevelByHomeScreen(2);
    ui().ResetGame();
    step(2);
    EXPECT_FALSE(shown(kBox)) << "not again on the next visit";
}

// Screenshots of every shared screen, written where FACEOFF_SHOT_DIR says (a temporary
// folder otherwise). The pixels checked are the ones a player would notice being wrong.
class ScreenshotTest : public GameFixture {
protected:
    void SetUp() override {
        EngineConfig config;
        config.render = true;
        boot(config);
        const char* dir = std::getenv("FACEOFF_SHOT_DIR");
        shots = dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path() / "faceoff-shots";
        std::filesystem::create_directories(shots);
    }
    std::filesystem::path shot(const std::string& name) {
        std::filesystem::path p = shots / (name + ".png");
        std::string error;
        EXPECT_TRUE(engine->screenshot(p.string(), &error)) << error;
        return p;
    }
    // The colour of a pixel of a saved screenshot.
    Color pixel(const std::filesystem::path& file, int x, int y) {
        SDL_Surface* s = IMG_Load(file.string().c_str());
        if (!s) return Colors::clear;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(s);
        auto* px = static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
        Color c = Color::rgb(px[0], px[1], px[2], px[3]);
        SDL_FreeSurface(rgba);
        return c;
    }
    std::filesystem::path shots;
};

bool near(Color a, Color b) {
    return std::abs(a.r - b.r) < 0.08f && std::abs(a.g - b.g) < 0.08f && std::abs(a.b - b.b) < 0.08f;
}

TEST_F(ScreenshotTest, EveryScreenInItsSidesColours) {
    wait(0.1f);
    auto home = shot("home");
    EXPECT_TRUE(near(pixel(home, 270, 950), style::kRed));  // red band at the bottom
    EXPECT_TRUE(near(pixel(home, 270, 10), style::kBlue));  // blue band at the top

    press("Canvas/HomeSCreen/LevelList/Content/Level 3");
    wait(0.1f);
    shot("mode-choice");
    press("Canvas/choicePanel/Card/pvpBtn");
    wait(0.6f);
    shot("countdown");
    wait(1.2f);
    shot("in-game");
    Level_Dummy* l = level(3);
    ASSERT_NE(l, nullptr);
    l->ShowWinner(Player::Player1);
    wait(0.1f);
    auto red = shot("red-wins");
    EXPECT_TRUE(near(pixel(red, 20, 20), style::kRed));
    EXPECT_TRUE(near(pixel(red, 520, 940), style::kRed));

    boot(EngineConfig{.render = true});
    Level_Dummy* b = playing(3);
    ASSERT_NE(b, nullptr);
    b->ShowWinner(Player::AI);
    wait(0.1f);
    auto blue = shot("blue-wins");
    EXPECT_TRUE(near(pixel(blue, 20, 20), style::kBlue));
    wait(3.1f);
    shot("loading");
}

}  // namespace
}  // namespace fo::game::testing
