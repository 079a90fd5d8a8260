// A whole match as players see it: home screen, a mini-game opened from the list, the mode
// chosen, the countdown refusing an early tap, a winner, the win screen, the loading panel
// and the reload back to the home screen with the new counts — read from the dump.
#include "game/tests/game_fixture.hpp"

#include "engine/harness/dump.hpp"

namespace fo::game::testing {
namespace {

struct ModeCase {
    const char* name;
    const char* button;
    Player winner;
    const char* modeEvent;
    const char* winScreen;
    const char* countLabel;
};

class MatchFlowTest : public GameFixture, public ::testing::WithParamInterface<ModeCase> {};

nlohmann::json objectOf(const nlohmann::json& dump, const std::string& path) {
    for (const auto& o : dump["objects"])
        if (o["path"] == path) return o;
    return nullptr;
}

bool activeIn(const nlohmann::json& dump, const std::string& path) {
    auto o = objectOf(dump, path);
    return !o.is_null() && o["active"].get<bool>();
}

TEST_P(MatchFlowTest, FromHomeScreenBackToHomeScreen) {
    const ModeCase& c = GetParam();
    ASSERT_TRUE(shown("Canvas/HomeSCreen"));
    EXPECT_EQ(labelText("Canvas/HomeSCreen/RedBand/Face/allTimeRedWinsText"), "0");
    uint64_t loads = rt().sceneLoadCount();

    press("Canvas/HomeSCreen/LevelList/Content/Level 3");
    EXPECT_FALSE(shown("Canvas/HomeSCreen"));
    ASSERT_TRUE(shown("Canvas/choicePanel"));
    EXPECT_EQ(labelText("Canvas/choicePanel/Card/levelTitle"), "Knife Hit");

    press(std::string("Canvas/choicePanel/Card/") + c.button);
    float chosen = now();
    EXPECT_FALSE(shown("Canvas/choicePanel"));
    EXPECT_TRUE(shown("Canvas/CountDownScreen"));
    Level_Dummy* l = level(3);
    ASSERT_NE(l, nullptr);

    // A tap landing at 1.0 s is refused; the countdown is still up.
    wait(1.0f - (now() - chosen) - Engine::kHeadlessFrame);
    tapBoard();
    EXPECT_EQ(l->refusedTaps, 1);
    EXPECT_EQ(l->acceptedTaps, 0);
    // At 1.6 s the countdown is over and the tap is taken.
    wait(1.6f - (now() - chosen) - Engine::kHeadlessFrame);
    EXPECT_FALSE(shown("Canvas/CountDownScreen"));
    EXPECT_TRUE(shown("Canvas/inGamePanel"));
    tapBoard();
    EXPECT_EQ(l->acceptedTaps, 1);

    l->scriptedWinner = c.winner;
    tapBoard(c.winner == Player::Player1);
    nlohmann::json d = engine->dump();
    EXPECT_TRUE(activeIn(d, std::string("Canvas/") + c.winScreen));
    EXPECT_TRUE(logged("sound", "win"));
    EXPECT_TRUE(logged("event", "lvl_KnifeHit_start"));
    EXPECT_TRUE(logged("event", c.modeEvent));
    EXPECT_TRUE(logged("event", "lvl_KnifeHit_comp"));

    wait(3.1f);
    d = engine->dump();
    EXPECT_TRUE(activeIn(d, "AdsManager/LoadingPanel"));
    EXPECT_EQ(rt().sceneLoadCount(), loads);
    wait(3.0f);
    EXPECT_EQ(rt().sceneLoadCount(), loads + 1);
    d = engine->dump();
    EXPECT_TRUE(activeIn(d, "Canvas/HomeSCreen"));
    EXPECT_FALSE(activeIn(d, "AdsManager/LoadingPanel"));
    EXPECT_EQ(d["timeScale"].get<float>(), 1.0f);
    EXPECT_EQ(labelText(c.countLabel), "1");
    bool red = c.winner == Player::Player1;
    EXPECT_EQ(labelText("Canvas/HomeSCreen/LevelList/Content/Level 3/Red/Count"), red ? "1" : "0");
    EXPECT_EQ(labelText("Canvas/HomeSCreen/LevelList/Content/Level 3/Blue/Count"), red ? "0" : "1");
    EXPECT_EQ(d["prefs"][red ? "KnifeHit_Red" : "KnifeHit_Blue"]["value"], 1);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, MatchFlowTest,
    ::testing::Values(ModeCase{"TwoPlayersRedWins", "pvpBtn", Player::Player1, "KnifeHit_PvP", "RedWinScreen",
                               "Canvas/HomeSCreen/RedBand/Face/allTimeRedWinsText"},
                      ModeCase{"TwoPlayersBlueWins", "pvpBtn", Player::Player2, "KnifeHit_PvP", "BlueWinScreen",
                               "Canvas/HomeSCreen/BlueBand/Face/allTimeBlueWinsText"},
                      ModeCase{"ComputerWins", "pvAiBtn", Player::AI, "KnifeHit_Easy", "BlueWinScreen",
                               "Canvas/HomeSCreen/BlueBand/Face/allTimeBlueWinsText"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fo::game::testing
