// The tournament played from the home screen as players play it: unlocked through the
// local rewarded-ad panel, a mode chosen, three games from a forced start with the star bar
// between them, the winner mark, and leaving; every text between games read from both
// ends; a locked game drawn into a tournament; the exit confirmation during a game; what a
// new start of the application keeps and drops; and a list too short for a tournament.
#include <filesystem>
#include <map>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/ui_builder.hpp"
#include "game/front/level_button.hpp"
#include "game/base/lock_badges.hpp"
#include "game/base/pref_keys.hpp"
#include "game/tournament/tournament.hpp"
#include "game/tournament/tournament_bar.hpp"
#include "game/tests/game_fixture.hpp"

namespace fo::game::testing {
namespace {

constexpr const char* kScreen = "Canvas/TournamentScreen";
constexpr const char* kPlay = "Canvas/TournamentScreen/inPlayTournamentScreen";

// Five games built, far apart: the tournament's neighbours are the built ones in order.
LevelList fiveBuilt() {
    LevelList list = allLevels();
    for (int i : {2, 5, 8, 11, 20}) list.registerLevel(i, buildLevelDummy, drawLevelDummy);
    return list;
}

class TournamentTest : public GameFixture {
protected:
    void SetUp() override {
        levels = fiveBuilt;
        localAds = true;  // the product's own rewarded-ad panel
        boot();
    }
    TournamentBar* bar() { return component<TournamentBar>(kPlay); }
    int stored(const char* key, int fallback = -7) { return prefs().getInt(key, fallback); }
    // From the home screen: unlock the mode and choose it.
    void unlockAndChoose(const char* modeButton) {
        press("Canvas/HomeSCreen/TournamentBtn");
        ASSERT_TRUE(shown(kScreen));
        press("Canvas/TournamentScreen/SelectionTournamentScreen/bundleObj/UnlockBtn");
        ASSERT_TRUE(shown("AdsManager/RewardPanel"));
        EXPECT_EQ(labelText("AdsManager/RewardPanel/Caption"), "Unlock the tournament?");
        press("AdsManager/RewardPanel/Confirm");
        ASSERT_FALSE(shown("Canvas/TournamentScreen/SelectionTournamentScreen/bundleObj"));
        press(std::string("Canvas/TournamentScreen/SelectionTournamentScreen/") + modeButton);
    }
    // Plays the due game from the tournament screen to its reload, won by `winner`.
    void playAndWin(int expectedLevel, Player winner) {
        ASSERT_TRUE(shown(std::string(kPlay) + "/playButton"));
        press(std::string(kPlay) + "/playButton");
        ASSERT_EQ(gm().CurLevel, expectedLevel);
        Level_Dummy* l = level(expectedLevel);
        ASSERT_NE(l, nullptr);
        EXPECT_FALSE(shown(kScreen));
        EXPECT_FALSE(shown("Canvas/choicePanel")) << "a tournament game starts at once";
        EXPECT_FALSE(shown("AdsManager/RewardPanel")) << "the tournament plays whatever it drew";
        wait(1.6f);
        l->currentState = GameState::GameOver;
        l->ShowWinner(winner);
        l->ShowWinner(winner);  // a second decision in the same match counts for nothing
        uint64_t loads = rt().sceneLoadCount();
        wait(6.3f);  // three seconds of win screen, three of loading panel, the reload
        ASSERT_EQ(rt().sceneLoadCount(), loads + 1);
        ASSERT_TRUE(shown(kScreen));
        EXPECT_FALSE(shown("Canvas/HomeSCreen"));
    }
};

TEST_F(TournamentTest, ThreeGamesFromAForcedStartStarsBetweenThemTheWinnerAndLeaving) {
    prefs().setInt("Slap_Red", 4);
    prefs().setInt("curTorVal", 2);  // forced: the draw only happens while it reads 100
    unlockAndChoose("PvpBtn");
    EXPECT_EQ(stored("isTornament"), 1);
    EXPECT_EQ(countOf("event", "rew_Torunament_Unlock"), 1);
    EXPECT_EQ(stored("isTornamentPvP"), 1);
    EXPECT_FALSE(shown("Canvas/TournamentScreen/BackBtn")) << "no way home once a mode is chosen";
    EXPECT_FALSE(shown("Canvas/HomeSCreen"));
    EXPECT_EQ(labelText(std::string(kPlay) + "/nextGameText"), "Game 1 of 3: Slap");

    playAndWin(8, Player::Player1);
    EXPECT_EQ(stored("gameNum"), 1);
    EXPECT_EQ(stored("star_0"), 1);
    EXPECT_TRUE(shown(std::string(kPlay) + "/RedRow/Slot 0/Star"));
    EXPECT_FALSE(shown(std::string(kPlay) + "/BlueRow/Slot 0/Star"));
    EXPECT_FLOAT_EQ(bar()->redIcon->scale.x, 1.25f);
    EXPECT_FLOAT_EQ(bar()->blueIcon->scale.x, 1.0f);
    EXPECT_EQ(labelText(std::string(kPlay) + "/nextGameText"), "Game 2 of 3: Penalty Kicks");

    playAndWin(11, Player::Player2);
    EXPECT_TRUE(shown(std::string(kPlay) + "/BlueRow/Slot 1/Star"));
    EXPECT_FLOAT_EQ(bar()->redIcon->scale.x, 1.0f) << "level: neither icon leads";
    EXPECT_FLOAT_EQ(bar()->blueIcon->scale.x, 1.0f);

    playAndWin(20, Player::Player1);
    EXPECT_EQ(stored("gameNum"), 3);
    EXPECT_EQ(stored("star_2"), 1);
    EXPECT_FALSE(prefs().hasKey("star_3"));
    EXPECT_TRUE(shown(std::string(kPlay) + "/redWin"));
    EXPECT_FALSE(shown(std::string(kPlay) + "/blueWin"));
    EXPECT_FALSE(shown(std::string(kPlay) + "/playButton"));
    EXPECT_FALSE(shown(std::string(kPlay) + "/currentGameDetailsImg"));

    uint64_t loads = rt().sceneLoadCount();
    press(std::string(kPlay) + "/LeaveBtn");
    step();
    EXPECT_EQ(rt().sceneLoadCount(), loads + 1);
    EXPECT_EQ(stored("curTorVal"), 100);
    EXPECT_EQ(stored("isTornamentPvP"), 0);
    EXPECT_EQ(stored("gameNum"), 0);
    for (const char* s : {"star_0", "star_1", "star_2"}) EXPECT_EQ(stored(s), 0) << s;
    EXPECT_TRUE(shown("Canvas/HomeSCreen"));
    EXPECT_EQ(stored("Slap_Red"), 5);
    EXPECT_EQ(stored("isTornament"), 1) << "unlocked for good";
}

TEST_F(TournamentTest, TheStartIsDrawnOnceAndTheComputerPlaysAtMedium) {
    unlockAndChoose("PvAiBtn");
    int start = stored("curTorVal");
    EXPECT_GE(start, 0);
    EXPECT_LE(start, 2);  // five playable games: starts 0, 1 and 2
    EXPECT_TRUE(logged("debug", "Random Val For Tournament : " + std::to_string(start)));
    std::string next = labelText(std::string(kPlay) + "/nextGameText");
    reloadScene();  // the screen again, between games
    EXPECT_EQ(stored("curTorVal"), start);
    EXPECT_EQ(labelText(std::string(kPlay) + "/nextGameText"), next);
    ui().aiDifficultyDropdown->setValueWithoutNotify(2);
    press(std::string(kPlay) + "/playButton");
    Level_Dummy* l = level(gm().CurLevel);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->currentPlayer, Player::AI);
    EXPECT_EQ(l->aiDifficulty(), 1);
}

TEST_F(TournamentTest, BackHomeOnlyBeforeAModeIsChosenAndTheLockHoldsOnCancel) {
    press("Canvas/HomeSCreen/TournamentBtn");
    press("Canvas/TournamentScreen/SelectionTournamentScreen/bundleObj/UnlockBtn");
    press("AdsManager/RewardPanel/Cancel");
    EXPECT_EQ(stored("isTornament", 0), 0);
    EXPECT_TRUE(shown("Canvas/TournamentScreen/SelectionTournamentScreen/bundleObj"));
    EXPECT_EQ(countOf("event", "rew_Torunament_Unlock"), 0);
    press("Canvas/TournamentScreen/BackBtn");
    EXPECT_FALSE(shown(kScreen));
    EXPECT_TRUE(shown("Canvas/HomeSCreen"));

    prefs().setInt("isTornament", 1);
    press("Canvas/HomeSCreen/TournamentBtn");
    EXPECT_FALSE(shown("Canvas/TournamentScreen/SelectionTournamentScreen/bundleObj"));
    press("Canvas/TournamentScreen/SelectionTournamentScreen/PvpBtn");
    auto* t = component<Tournament>(kScreen);
    t->Back();  // however it is reached, it does not lead home now
    EXPECT_TRUE(shown(kScreen));
    EXPECT_FALSE(shown("Canvas/HomeSCreen"));
    EXPECT_EQ(stored("isTornamentPvP"), 1);
    // Leaving before the third game only asks.
    press(std::string(kPlay) + "/LeaveBtn");
    EXPECT_TRUE(shown("Canvas/exitTournamentScreen"));
    EXPECT_NE(stored("curTorVal"), 100);
    press("Canvas/exitTournamentScreen/Card/StayBtn");
    EXPECT_FALSE(shown("Canvas/exitTournamentScreen"));
    EXPECT_TRUE(shown(kScreen));
    press(std::string(kPlay) + "/LeaveBtn");
    press("Canvas/exitTournamentScreen/Card/LeaveBtn");
    step();
    EXPECT_EQ(stored("curTorVal"), 100);
    EXPECT_TRUE(shown("Canvas/HomeSCreen"));
}

// A start no draw over these five games could make (they allow 0 to 2). Start 3 passes the
// store's own bound and brings the scene to the tournament screen; 29 does not and leaves
// the mode choice up. Either way the screen offers a fresh tournament with a game to play,
// and nothing opened from the home list plays as a tournament game.
TEST_F(TournamentTest, ADamagedStartIsDroppedAndTheNextTournamentDrawsAFittingOne) {
    for (int damaged : {3, 29}) {
        inTournament(0, damaged, 1);
        if (!shown(kScreen)) press("Canvas/HomeSCreen/TournamentBtn");
        ASSERT_TRUE(shown(kScreen)) << damaged;
        EXPECT_TRUE(shown("Canvas/TournamentScreen/SelectionTournamentScreen/PvpBtn")) << damaged;
        EXPECT_FALSE(shown(kPlay)) << damaged;
        EXPECT_FALSE(tournamentRunning(prefs())) << damaged;

        press("Canvas/TournamentScreen/BackBtn");
        ASSERT_TRUE(shown("Canvas/HomeSCreen")) << damaged;
        Level_Dummy* l = open(5);
        ASSERT_NE(l, nullptr);
        EXPECT_TRUE(shown("Canvas/choicePanel")) << "an ordinary game again, from " << damaged;

        reloadScene();
        press("Canvas/HomeSCreen/TournamentBtn");
        prefs().setInt("curTorVal", damaged);  // left in the store when a mode is chosen
        press("Canvas/TournamentScreen/SelectionTournamentScreen/PvpBtn");
        int start = stored("curTorVal");
        EXPECT_GE(start, 0) << damaged;
        EXPECT_LE(start, 2) << damaged;
        ASSERT_TRUE(shown(std::string(kPlay) + "/playButton")) << damaged;
        EXPECT_NE(labelText(std::string(kPlay) + "/nextGameText"), "") << damaged;
        resetTournament(prefs());
    }
}

// The lock only guards the home screen: a locked game drawn into a tournament is played
// when its turn comes, with no unlock panel, and is still locked at home afterwards.
class LockedInTournamentTest : public TournamentTest {
protected:
    void SetUp() override {
        levels = fiveBuilt;
        localAds = true;
        lockBadges = productLockBadges();  // Slap (8) among the five built carries a lock
        boot();
    }
    static constexpr const char* kSlapRow = "Canvas/HomeSCreen/LevelList/Content/Level 8";
};

TEST_F(LockedInTournamentTest, ALockedGameDrawnIntoTheTournamentIsPlayedWithoutTheUnlockPanel) {
    auto* slap = component<LevelButton>(kSlapRow);
    ASSERT_NE(slap, nullptr);
    ASSERT_TRUE(slap->Locked());
    slap->OnTap();  // its row is scrolled under the band; the tap's own action
    ASSERT_TRUE(shown("AdsManager/RewardPanel")) << "from the home list it asks for the ad";
    press("AdsManager/RewardPanel/Cancel");

    inTournament(1, 1, 1);  // from the second of 2, 5, 8, 11, 20: its second game is Slap
    EXPECT_EQ(labelText(std::string(kPlay) + "/nextGameText"), "Game 2 of 3: Slap");
    playAndWin(8, Player::Player2);
    EXPECT_EQ(stored("star_1"), 2);
    EXPECT_EQ(stored("gameNum"), 2);
    EXPECT_EQ(labelText(std::string(kPlay) + "/nextGameText"), "Game 3 of 3: Penalty Kicks");
    EXPECT_EQ(countOf("event", "rew_Slap_unlock"), 0);
    EXPECT_EQ(stored("Slap_Locked", 1), 1) << "playing it in the tournament does not unlock it";
}

// The players sit at opposite ends of the table: every text of the tournament screen is
// there twice, once facing red and once turned 180 degrees on blue's half. The side names
// on the star bar's icons are each side's own and face it alone.
class BothEndsTest : public TournamentTest {
protected:
    struct Ends {
        int red = 0;   // copies reading upright from the bottom end
        int blue = 0;  // copies reading upright from the top end, on the top half
        int blueOnRedHalf = 0;
    };
    std::map<std::string, Ends> shownTexts() {
        std::vector<Label*> labels;
        find(kScreen)->getComponentsInChildren(labels);
        float middle = rectOf(*find("Canvas")).screenRect().h / 2;
        std::map<std::string, Ends> out;
        for (Label* l : labels) {
            if (l->text.empty() || insideStarBar(l->gameObject())) continue;
            RectTransform& r = rectOf(*l);
            // Screen y grows downwards: a text's up points up the screen for red.
            bool facesRed = r.localToScreen().applyVector({0, 1}).y < 0;
            Ends& e = out[l->text];
            if (facesRed) ++e.red;
            else if (r.screenCenter().y < middle) ++e.blue;
            else ++e.blueOnRedHalf;
        }
        return out;
    }
    static bool insideStarBar(const GameObject& g) {
        for (const GameObject* p = &g; p; p = p->parent())
            if (p->name == "RedRow" || p->name == "BlueRow") return true;
        return false;
    }
    void expectBothEnds(const std::vector<std::string>& mustShow) {
        auto texts = shownTexts();
        for (const std::string& t : mustShow) EXPECT_TRUE(texts.count(t)) << "not shown: " << t;
        for (const auto& [text, e] : texts) {
            EXPECT_EQ(e.red, 1) << text;
            EXPECT_EQ(e.blue, 1) << text;
            EXPECT_EQ(e.blueOnRedHalf, 0) << text;
        }
    }
};

TEST_F(BothEndsTest, BetweenGamesEachEndReadsTheCaptionAndCanPlayOrLeave) {
    inTournament(1, 2, 1);
    expectBothEnds({"Game 2 of 3: Penalty Kicks", "Play", "Leave"});
    press(std::string(kPlay) + "/LeaveBtnTop");
    EXPECT_TRUE(shown("Canvas/exitTournamentScreen")) << "blue's leave asks too";
    press("Canvas/exitTournamentScreen/Card/StayBtn");
    press(std::string(kPlay) + "/playButtonTop");
    EXPECT_EQ(gm().CurLevel, 11) << "blue's play button opens the game due";
    EXPECT_FALSE(shown(kScreen));
}

TEST_F(BothEndsTest, EitherWinnerIsReadFromBothEnds) {
    struct Case {
        int s0, s1, s2;
        const char* mark;
        const char* text;
    };
    for (Case c : {Case{1, 1, 2, "redWin", "RED WINS THE TOURNAMENT!"},
                   Case{2, 1, 2, "blueWin", "BLUE WINS THE TOURNAMENT!"}}) {
        prefs().setInt("star_0", c.s0);
        prefs().setInt("star_1", c.s1);
        prefs().setInt("star_2", c.s2);
        inTournament(1, 0, 3);
        ASSERT_TRUE(shown(std::string(kPlay) + "/" + c.mark)) << c.mark;
        expectBothEnds({c.text, "Leave"});
        EXPECT_FALSE(shownTexts().count("Play")) << c.mark;
    }
}

// The exit button in a game asks first, and the question blocks play while it is up. A
// player who asked stays in the match; a game that left on its own (its board frozen
// behind the question) is offered again through a fresh scene.
TEST_F(TournamentTest, ExitConfirmationBlocksPlayAndStayNeverStrandsAFrozenBoard) {
    inTournament(1, 1);
    press(std::string(kPlay) + "/playButton");
    Level_Dummy* l = level(5);
    ASSERT_NE(l, nullptr);
    wait(1.6f);
    ASSERT_TRUE(ui().DetectInput());
    press("Canvas/inGamePanel/resetButton");
    EXPECT_TRUE(shown("Canvas/exitTournamentScreen"));
    EXPECT_FALSE(ui().DetectInput());
    uint64_t loads = rt().sceneLoadCount();
    press("Canvas/exitTournamentScreen/Card/StayBtn");
    step();
    EXPECT_EQ(rt().sceneLoadCount(), loads) << "a live match plays on";
    EXPECT_TRUE(ui().DetectInput());

    l->currentState = GameState::GameOver;  // a draw that leaves through the exit routine
    l->ResetGame();
    ASSERT_TRUE(shown("Canvas/exitTournamentScreen"));
    press("Canvas/exitTournamentScreen/Card/StayBtn");
    step();
    EXPECT_EQ(rt().sceneLoadCount(), loads + 1);
    EXPECT_TRUE(shown(kScreen));
    EXPECT_EQ(labelText(std::string(kPlay) + "/nextGameText"), "Game 1 of 3: Tic Tac Toe");
    EXPECT_EQ(stored("gameNum"), 0);
}

TEST_F(TournamentTest, ANewStartDropsTheTournamentButKeepsTheWins) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "faceoff-tournament-start";
    std::filesystem::remove_all(dir);
    for (StartScene at : {StartScene::Game, StartScene::Splash}) {
        EngineConfig config;
        config.dataDir = (dir / (at == StartScene::Game ? "game" : "splash")).string();
        startScene = StartScene::Game;
        boot(config);
        inTournament(0, 2, 2);
        prefs().setInt("star_0", 1);
        prefs().setInt("star_1", 2);
        prefs().setInt("AllTimesRed", 6);
        prefs().setInt("PoolBall_Blue", 2);
        engine.reset();

        startScene = at;  // the application again, on the splash or straight into the game
        boot(config);
        EXPECT_EQ(stored("curTorVal"), 100);
        EXPECT_EQ(stored("gameNum"), 0);
        EXPECT_EQ(stored("star_0"), 0);
        EXPECT_EQ(stored("star_1"), 0);
        EXPECT_EQ(stored("AllTimesRed"), 6);
        EXPECT_EQ(stored("PoolBall_Blue"), 2);
        EXPECT_EQ(stored("isTornament"), 1);
        engine.reset();
    }
    std::filesystem::remove_all(dir);
}

class ShortListTest : public GameFixture {
protected:
    void SetUp() override {
        levels = [] {
            LevelList list = allLevels();
            for (int i : {5, 8}) list.registerLevel(i, buildLevelDummy);
            return list;
        };
        boot();
    }
};

TEST_F(ShortListTest, FewerThanThreePlayableGamesOfferNoTournament) {
    EXPECT_EQ(find("Canvas/HomeSCreen/TournamentBtn"), nullptr);
    auto* t = component<Tournament>(kScreen);
    ASSERT_NE(t, nullptr);
    prefs().setInt("isTornament", 1);
    t->SelectMode(1);
    EXPECT_EQ(prefs().getInt("curTorVal"), 100);
    EXPECT_EQ(t->GetCurrentVAl(), -1);
}

}  // namespace
}  // namespace fo::game::testing
