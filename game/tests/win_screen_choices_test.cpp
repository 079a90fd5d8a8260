// Rematch and Home on the win screens: the same game again in the same mode and difficulty
// straight into its countdown, or the list at once; nothing stored for it; an untouched win
// screen keeps its timing; a tournament game's win screen keeps its own way on.
#include "game/match/rematch.hpp"
#include "game/tests/game_fixture.hpp"

namespace fo::game::testing {
namespace {

// Plays a match to a scripted red win and follows the ways off the win screen, telling them apart
// by the scene load count, the screen shown next and the red win total. The fixture's helper
// drives the home list, mode choice, countdown and deciding tap, so that every case but the
// tournament one begins from the same decided match. Each way out ends in a scene reload, so a
// level pointer from before it belongs to the old scene and has to be fetched again.
constexpr const char* kRedChoices = "Canvas/RedWinScreen/Choices";

struct RematchCase {
    const char* name;
    bool vsComputer;
    int difficulty;
    const char* button;  // either end's Rematch
};
// googletest finds this by argument-dependent lookup and prints the case's name in a failure
// instead of the struct's raw bytes.
void PrintTo(const RematchCase& c, std::ostream* os) { *os << c.name; }

class WinScreenChoicesTest : public GameFixture {
protected:
    // Level 3 opened and played in the mode of `c`, and won by red.
    Level_Dummy* wonByRed(bool vsComputer, int difficulty = 1) {
        // Needs the home list on screen, and gives null when the game doesn't open.
        Level_Dummy* l = open(3);
        if (!l) return nullptr;
        // Set before the mode button is pressed, since that press starts the match.
        ui().SetDifficulty(difficulty);
        press(vsComputer ? "Canvas/choicePanel/Card/pvAiBtn" : "Canvas/choicePanel/Card/pvpBtn");
        // Outlasts the countdown, so the tap below reaches a match in play and brings the scripted
        // result.
        wait(1.6f);
        l->scriptedWinner = Player::Player1;
        tapBoard();
        return l;
    }
    // Keys are lowered before the search, so `word` must be lower case itself: "rematch" would
    // match a key such as "LastRematch". Values are not searched.
    bool storedKeyMentions(const std::string& word) {
        const nlohmann::json dump = engine->dump();  // kept: the loop walks into it
        for (const auto& [k, v] : dump["prefs"].items()) {
            std::string lower;
            // tolower is undefined for negative values, which a plain char can hold.
            for (char ch : k) lower += char(std::tolower(static_cast<unsigned char>(ch)));
            if (lower.find(word) != std::string::npos) return true;
        }
        return false;
    }
};

// WithParamInterface rather than TestWithParam, because the fixture already brings in
// ::testing::Test and a second copy of that base would be ambiguous.
class RematchTest : public WinScreenChoicesTest, public ::testing::WithParamInterface<RematchCase> {};

TEST_P(RematchTest, PlaysTheSameGameInTheSameModeStraightIntoItsCountdown) {
    const RematchCase& c = GetParam();
    ASSERT_NE(wonByRed(c.vsComputer, c.difficulty), nullptr);
    ASSERT_TRUE(shown("Canvas/RedWinScreen"));
    uint64_t loads = rt().sceneLoadCount();
    press(std::string(kRedChoices) + "/" + c.button);
    // Both conditions must hold together: exactly one reload, and the countdown already up in the
    // new scene.
    ASSERT_TRUE(waitFor([&] { return rt().sceneLoadCount() == loads + 1 && shown("Canvas/CountDownScreen"); }, 1.0f));
    EXPECT_FALSE(shown("Canvas/choicePanel"));
    EXPECT_FALSE(shown("Canvas/HomeSCreen"));
    EXPECT_EQ(gm().CurLevel, 3);
    // Looked up afresh, as the level that was won went with the old scene.
    Level_Dummy* again = level(3);
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->matchDecided());
    EXPECT_EQ(again->playsComputer(), c.vsComputer);
    EXPECT_EQ(again->currentPlayer, c.vsComputer ? Player::AI : Player::Player2);
    if (c.vsComputer) {
        EXPECT_EQ(again->aiDifficulty(), c.difficulty);
    }
    EXPECT_FALSE(storedKeyMentions("rematch"));
    EXPECT_EQ(prefs().getInt("AllTimesRed"), 1);

    // Played once: the match after it ends the usual way, back on the list.
    wait(1.6f);
    again->scriptedWinner = Player::Player1;
    tapBoard();
    // Three seconds of win screen and three of loading panel, with 0.2 to spare.
    wait(6.2f);
    EXPECT_TRUE(shown("Canvas/HomeSCreen"));
    EXPECT_EQ(prefs().getInt("AllTimesRed"), 2);
}

// The computer cases use 2 and 0, never the helper's default of 1, so a difficulty lost on the way
// can't pass by matching that default.
INSTANTIATE_TEST_SUITE_P(Modes, RematchTest,
                         ::testing::Values(RematchCase{"TwoPlayersFromTheBottom", false, 1, "RematchBtn"},
                                           RematchCase{"TwoPlayersFromTheTop", false, 1, "RematchBtnTop"},
                                           RematchCase{"ComputerAtHard", true, 2, "RematchBtn"},
                                           RematchCase{"ComputerAtEasy", true, 0, "RematchBtnTop"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WinScreenChoicesTest, HomeGoesToTheListAtOnce) {
    for (const char* home : {"HomeBtn", "HomeBtnTop"}) {
        wonByRed(false);
        uint64_t loads = rt().sceneLoadCount();
        press(std::string(kRedChoices) + "/" + home);
        step();
        EXPECT_EQ(rt().sceneLoadCount(), loads + 1) << home;
        EXPECT_TRUE(shown("Canvas/HomeSCreen")) << home;
        EXPECT_FALSE(shown("AdsManager/LoadingPanel")) << home;
    }
    // One win from each pass: leaving early still counts the match.
    EXPECT_EQ(prefs().getInt("AllTimesRed"), 2);
}

TEST_F(WinScreenChoicesTest, TheFirstWayOutWins) {
    wonByRed(false);
    // Home at one end and Rematch at the other let go in the same frame, Home first.
    auto home = engine->screenPositionOf(std::string(kRedChoices) + "/HomeBtn");
    // Both positions are found before any finger goes down, while the win screen is still up.
    auto rematch = engine->screenPositionOf(std::string(kRedChoices) + "/RematchBtnTop");
    ASSERT_TRUE(home && rematch);
    fingerDown(kRedFinger, *home);
    fingerDown(kBlueFinger, *rematch);
    step();
    fingerUp(kRedFinger);
    fingerUp(kBlueFinger);
    step(2);
    EXPECT_TRUE(shown("Canvas/HomeSCreen"));
    EXPECT_FALSE(shown("Canvas/CountDownScreen"));
    // Home took effect, and the later Rematch left nothing behind for a following scene to start.
    EXPECT_FALSE(takeCarriedRematch(rt()).has_value());
}

TEST_F(WinScreenChoicesTest, AnUntouchedWinScreenKeepsItsTiming) {
    wonByRed(false);
    EXPECT_TRUE(shown(std::string(kRedChoices) + "/RematchBtn"));
    EXPECT_TRUE(shown(std::string(kRedChoices) + "/HomeBtnTop"));
    uint64_t loads = rt().sceneLoadCount();
    // Brackets the change at three seconds: win screen still alone at 2.9, loading panel up at
    // 3.1, and the reload done by 6.1.
    wait(2.9f);
    EXPECT_TRUE(shown("Canvas/RedWinScreen"));
    EXPECT_FALSE(shown("AdsManager/LoadingPanel"));
    wait(0.2f);
    EXPECT_TRUE(shown("AdsManager/LoadingPanel"));
    EXPECT_EQ(rt().sceneLoadCount(), loads);
    wait(3.0f);
    EXPECT_EQ(rt().sceneLoadCount(), loads + 1);
    EXPECT_TRUE(shown("Canvas/HomeSCreen"));
}

TEST_F(WinScreenChoicesTest, ATournamentGameOffersNoRematch) {
    inTournament(1, 3);
    press("Canvas/TournamentScreen/inPlayTournamentScreen/playButton");
    wait(1.6f);
    Level_Dummy* l = level(3);
    ASSERT_NE(l, nullptr);
    l->scriptedWinner = Player::Player1;
    tapBoard();
    ASSERT_TRUE(shown("Canvas/RedWinScreen"));
    EXPECT_FALSE(shown(kRedChoices));
    uint64_t loads = rt().sceneLoadCount();
    // Called directly because the hidden button can't be pressed; neither this nor escape may cut
    // the tournament's win screen short.
    component<WinScreenChoice>("Canvas/RedWinScreen")->Rematch();
    key("escape", true);
    step();
    EXPECT_EQ(rt().sceneLoadCount(), loads);
    EXPECT_FALSE(takeCarriedRematch(rt()).has_value());
    wait(6.2f);
    EXPECT_EQ(rt().sceneLoadCount(), loads + 1);
    EXPECT_TRUE(shown("Canvas/TournamentScreen"));
    // The win went through the normal ending, which moved the tournament on by one game.
    EXPECT_EQ(prefs().getInt("gameNum"), 1);
}

}  // namespace
}  // namespace fo::game::testing
