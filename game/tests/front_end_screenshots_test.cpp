// Screenshots of the front end's screens, written where FACEOFF_SHOT_DIR says (a temporary
// folder otherwise): the splash with its logo, the splash art, the welcome screen, both
// ends of the level list (a favourite, a locked game and games still to come), the choice
// panel with the difficulty slider, the rating prompt, the no-network dialog and the
// tournament before a mode is chosen, between games and at the end. The
// pixels checked are ones a player would notice being wrong.
#include <filesystem>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "game/base/lock_badges.hpp"
#include "game/base/ui_style.hpp"
#include "game/tests/game_fixture.hpp"

namespace fo::game::testing {
namespace {

constexpr const char* kContent = "Canvas/HomeSCreen/LevelList/Content";

class FrontEndShotsTest : public GameFixture {
protected:
    void SetUp() override {
        const char* dir = std::getenv("FACEOFF_SHOT_DIR");
        shots = dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path() / "faceoff-shots";
        std::filesystem::create_directories(shots);
        // Some games built, some still to come, the product's drawings for all.
        levels = [] {
            LevelList list = allLevels();
            // The first game with its own traits: a win in it asks for a rating.
            list.registerLevel({.key = "SeaBattle", .build = buildLevelDummy, .traits = productLevelList().at(0)->traits});
            for (int i : {1, 2, 3, 5, 6, 7, 9, 10, 12, 14, 17, 24, 25, 28, 30}) list.registerLevel(i, buildLevelDummy);
            return list;
        };
    }
    void start(StartScene at, EngineConfig config, const std::function<void(PrefStore&)>& before = {}) {
        startScene = at;
        lockBadges = productLockBadges();
        config.render = true;
        boot(config, before);
    }
    std::filesystem::path shot(const std::string& name) {
        std::filesystem::path p = shots / (name + ".png");
        std::string error;
        EXPECT_TRUE(engine->screenshot(p.string(), &error)) << error;
        return p;
    }
    Color pixel(const std::filesystem::path& file, Vec2 at) {
        SDL_Surface* s = IMG_Load(file.string().c_str());
        if (!s) return Colors::clear;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(s);
        auto* px = static_cast<uint8_t*>(rgba->pixels) + int(at.y) * rgba->pitch + int(at.x) * 4;
        Color c = Color::rgb(px[0], px[1], px[2], px[3]);
        SDL_FreeSurface(rgba);
        return c;
    }
    static bool near(Color a, Color b) {
        return std::abs(a.r - b.r) < 0.08f && std::abs(a.g - b.g) < 0.08f && std::abs(a.b - b.b) < 0.08f;
    }
    // A point just inside the left edge of a row, clear of its picture.
    Vec2 rowEdge(const std::string& row) {
        Rect r = rectOf(*find(row)).screenRect();
        return {r.x + 4, r.y + r.h / 2};
    }
    std::filesystem::path shots;
};

TEST_F(FrontEndShotsTest, SplashAndWelcome) {
    start(StartScene::Splash, {});
    wait(0.2f);
    shot("welcome");
    press("Canvas/welcomeScreen/Card/PlayBtn");
    wait(1.0f);
    auto logo = shot("splash-logo");
    EXPECT_TRUE(near(pixel(logo, {20, 20}), style::kPaper));
    wait(2.5f);
    auto art = shot("splash");
    EXPECT_TRUE(near(pixel(art, {20, 20}), style::kNight));
}

TEST_F(FrontEndShotsTest, LevelListBothEnds) {
    start(StartScene::Game, {}, [](PrefStore& p) {
        p.setInt("Tank_Fav", 1000);  // level 13, not built: a favourite all the same
        p.setInt("PoolBall_Fav", 1000);
        p.setInt("PoolBall_Red", 3);
        p.setInt("PoolBall_Blue", 5);
    });
    wait(0.1f);
    auto top = shot("level-list-top");
    // Tank (13, a favourite still to come) sits second, Sea Battle (0) third.
    std::string soon = std::string(kContent) + "/Level 13", built = std::string(kContent) + "/Level 0";
    EXPECT_TRUE(near(pixel(top, rowEdge(soon)), Color::rgb(58, 62, 82)));  // greyed
    EXPECT_TRUE(near(pixel(top, rowEdge(built)), style::kPaper));
    ScrollView* list = ui()._contentTransform.get();
    list->setScrollPosition(list->maxScroll());
    wait(0.1f);
    shot("level-list-bottom");
    // The last game is on screen, inside the list's view.
    Rect view = rectOf(*list).screenRect(), last = rectOf(*find(std::string(kContent) + "/Level 30")).screenRect();
    EXPECT_GE(last.y, view.y);
    EXPECT_LE(last.y + last.h, view.y + view.h + 1);
}

TEST_F(FrontEndShotsTest, ChoicePanelRatingPromptAndNoNetwork) {
    start(StartScene::Game, {});
    press(std::string(kContent) + "/Level 0");
    ASSERT_TRUE(shown("Canvas/choicePanel"));
    press("Canvas/choicePanel/Card/FavouriteBtn");
    wait(0.2f);
    shot("choice-panel");
    wait(2.0f);
    Level_Dummy* l = level(0);  // the prompt follows a win in the first game
    ASSERT_NE(l, nullptr);
    l->PlayervsPlayer();
    wait(1.6f);
    l->ShowWinner(Player::Player1);
    wait(3.2f);
    ASSERT_TRUE(shown("Canvas/rateUsScreen"));
    shot("rating-prompt");

    start(StartScene::Game, {.offline = true});
    wait(0.6f);
    auto dialog = shot("no-network");
    Rect card = rectOf(*find("Canvas/InternetConnectivityCheck/NoNetworkDialogue/Panel")).screenRect();
    EXPECT_TRUE(near(pixel(dialog, {card.x + card.w / 2, card.y + 12}), style::kPaper));
}

TEST_F(FrontEndShotsTest, TournamentBeforeAModeBetweenGamesAndAtTheEnd) {
    start(StartScene::Game, {});
    press("Canvas/HomeSCreen/TournamentBtn");
    wait(0.1f);
    shot("tournament-locked");
    prefs().setInt("isTornament", 1);
    reloadScene();
    press("Canvas/HomeSCreen/TournamentBtn");
    wait(0.1f);
    shot("tournament-mode");
    const std::string play = "Canvas/TournamentScreen/inPlayTournamentScreen";
    auto starAt = [&](const std::string& path) {
        Rect r = rectOf(*find(path)).screenRect();
        return Vec2{r.x + r.w / 2, r.y + r.h / 2};  // the star's centre, in its side's colour
    };
    inTournament(1, 3, 2);
    prefs().setInt("star_0", 1);
    prefs().setInt("star_1", 2);
    reloadScene();
    wait(0.1f);
    auto between = shot("tournament-between");
    EXPECT_TRUE(near(pixel(between, starAt(play + "/RedRow/Slot 0/Star")), style::kRed));
    EXPECT_TRUE(near(pixel(between, starAt(play + "/BlueRow/Slot 1/Star")), style::kBlue));
    prefs().setInt("star_2", 1);
    prefs().setInt("gameNum", 3);
    reloadScene();
    wait(0.1f);
    auto end = shot("tournament-end");
    Rect mark = rectOf(*find(play + "/redWin")).screenRect();
    EXPECT_TRUE(near(pixel(end, {mark.x + 20, mark.y + mark.h / 2}), style::kRed));
}

}  // namespace
}  // namespace fo::game::testing
