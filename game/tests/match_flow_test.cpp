// A whole match as players see it: home screen, a mini-game opened from the list, the mode
// chosen, the countdown refusing an early tap, a winner, the win screen, the loading panel
// and the reload back to the home screen with the new counts — read from the dump.
#include "game/tests/game_fixture.hpp"

#include <filesystem>
#include <fstream>

#include "engine/harness/dump.hpp"
#include "engine/harness/headless_run.hpp"
#include "engine/harness/replay.hpp"

namespace fo::game::testing {
namespace {

// Drives matches of level 3 from the home screen and back, once by direct presses and taps for
// each mode, and once by a text script given to runHeadless. State is read from JSON dumps:
// objectOf finds an object by its path, activeIn reads its active flag, and fieldsOf goes on to
// the fields of one component. Steps depend on each other, since a press needs the screen that the
// one before it opened.
struct ModeCase {
    const char* name;
    const char* button;
    Player winner;
    const char* modeEvent;
    const char* winScreen;
    // A full object path, whereas button and winScreen hold only the last part and get their
    // parent path in the test body.
    const char* countLabel;
};
// Test names and failure lines show the case by its name.
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }


// The parameter comes in through WithParamInterface because GameFixture already brings the gtest
// Test base; TestWithParam would add a second one.
class MatchFlowTest : public GameFixture, public ::testing::WithParamInterface<ModeCase> {};

// Gives the first object with this path, or JSON null if there is none. The dump is const, so
// "objects" must be present: a const lookup cannot add a missing key.
nlohmann::json objectOf(const nlohmann::json& dump, const std::string& path) {
    for (const auto& o : dump["objects"])
        if (o["path"] == path) return o;
    return nullptr;
}

// A path that is not in the dump counts as inactive, so a false answer does not show that the
// object exists.
bool activeIn(const nlohmann::json& dump, const std::string& path) {
    auto o = objectOf(dump, path);
    return !o.is_null() && o["active"].get<bool>();
}

TEST_P(MatchFlowTest, FromHomeScreenBackToHomeScreen) {
    const ModeCase& c = GetParam();
    ASSERT_TRUE(shown("Canvas/HomeSCreen"));
    EXPECT_EQ(labelText("Canvas/HomeSCreen/RedBand/Face/allTimeRedWinsText"), "0");
    // Reloads are judged by the difference from this count, not by an absolute number.
    uint64_t loads = rt().sceneLoadCount();

    press("Canvas/HomeSCreen/LevelList/Content/Level 3");
    EXPECT_FALSE(shown("Canvas/HomeSCreen"));
    ASSERT_TRUE(shown("Canvas/choicePanel"));
    EXPECT_EQ(labelText("Canvas/choicePanel/Card/levelTitle"), "Knife Hit");

    press(std::string("Canvas/choicePanel/Card/") + c.button);
    // Both waits below are measured from this moment. They subtract the time already spent and one
    // more frame, so each tap is sent one frame before its mark of 1.0 s or 1.6 s.
    float chosen = now();
    EXPECT_FALSE(shown("Canvas/choicePanel"));
    EXPECT_TRUE(shown("Canvas/CountDownScreen"));
    Level_Dummy* l = level(3);
    ASSERT_NE(l, nullptr);

    // A tap landing at 1.0 s is refused; the countdown is still up.
    wait(1.0f - (now() - chosen) - Engine::kHeadlessFrame);
    tapBoard();
    EXPECT_EQ(l->refusedTaps, 1);
    // Checking both counters shows that the early tap was counted as refused and not also as
    // taken.
    EXPECT_EQ(l->acceptedTaps, 0);
    // At 1.6 s the countdown is over and the tap is taken.
    wait(1.6f - (now() - chosen) - Engine::kHeadlessFrame);
    EXPECT_FALSE(shown("Canvas/CountDownScreen"));
    EXPECT_TRUE(shown("Canvas/inGamePanel"));
    tapBoard();
    EXPECT_EQ(l->acceptedTaps, 1);

    // The winner has to be set before the next tap, because that tap is the one that ends the
    // match.
    l->scriptedWinner = c.winner;
    tapBoard(c.winner == Player::Player1);
    nlohmann::json d = engine->dump();
    EXPECT_TRUE(activeIn(d, std::string("Canvas/") + c.winScreen));
    EXPECT_TRUE(logged("sound", "win"));
    EXPECT_TRUE(logged("event", "lvl_KnifeHit_start"));
    EXPECT_TRUE(logged("event", c.modeEvent));
    EXPECT_TRUE(logged("event", "lvl_KnifeHit_comp"));

    // The win screen lasts three seconds, so at 3.1 s the loading panel is up but the load count
    // has not moved. The next 3.0 s take in the reload.
    wait(3.1f);
    d = engine->dump();
    EXPECT_TRUE(activeIn(d, "AdsManager/LoadingPanel"));
    EXPECT_EQ(rt().sceneLoadCount(), loads);
    wait(3.0f);
    EXPECT_EQ(rt().sceneLoadCount(), loads + 1);
    // A dump is a snapshot, so it must be taken again after each wait.
    d = engine->dump();
    EXPECT_TRUE(activeIn(d, "Canvas/HomeSCreen"));
    EXPECT_FALSE(activeIn(d, "AdsManager/LoadingPanel"));
    EXPECT_EQ(d["timeScale"].get<float>(), 1.0f);
    EXPECT_EQ(labelText(c.countLabel), "1");
    // Only Player1 counts as red. Player2 and AI both add to the blue counts, so ComputerWins
    // expects KnifeHit_Blue to be 1.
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
                      ModeCase{"ComputerWins", "pvAiBtn", Player::AI, "KnifeHit_Medium", "BlueWinScreen",
                               "Canvas/HomeSCreen/BlueBand/Face/allTimeBlueWinsText"}),
    [](const auto& info) { return std::string(info.param.name); });

// Null means that either the object or a component of that type is absent, so callers check for
// null before they read a field.
nlohmann::json fieldsOf(const nlohmann::json& dump, const std::string& path, const std::string& type) {
    auto o = objectOf(dump, path);
    if (o.is_null()) return nullptr;
    for (const auto& c : o["components"])
        if (c["type"] == type) return c["fields"];
    return nullptr;
}

class ReplayTest : public GameFixture {};

// The same way in and out, driven by a replay script through the harness's headless run:
// the early tap is refused, the late one taken, and the exit goes home through the panel.
TEST_F(ReplayTest, ScriptedMatchFromHomeAndOutThroughTheExit) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "faceoff-replay-test";
    std::filesystem::create_directories(dir);
    std::string mid = (dir / "mid.json").string(), end = (dir / "end.json").string();
    // The mid dump is taken before resetButton is pressed and shows the match still running; the
    // end dump comes 3.3 s after the press, when the home screen is back. Object paths may hold
    // spaces, as "Level 3" does.
    std::string text = "press Canvas/HomeSCreen/LevelList/Content/Level 3\n"
                       "wait 0.2\n"
                       "press Canvas/choicePanel/Card/pvAiBtn\n"
                       "wait 1.0\n"
                       "tap 200 720   # 1.0 s into the countdown: refused\n"
                       "wait 0.6\n"
                       "tap 200 720   # after it: taken\n"
                       "wait 0.1\n"
                       "dump " + mid + "\n"
                       "press Canvas/inGamePanel/resetButton\n"
                       "wait 3.3\n"
                       "dump " + end + "\n";
    std::string error;
    auto script = parseReplay(text, "match.replay", &error);
    ASSERT_TRUE(script) << error;
    Options options;
    options.headless = true;
    HeadlessResult r = runHeadless(*engine, options, &*script);
    ASSERT_EQ(r.exitCode, 0) << r.error;

    auto read = [](const std::string& path) {
        std::ifstream in(path);
        return nlohmann::json::parse(in);
    };
    nlohmann::json d = read(mid);
    nlohmann::json level = fieldsOf(d, "Levels/KnifeHit", "Level_Dummy");
    ASSERT_FALSE(level.is_null());
    EXPECT_EQ(level["refusedTaps"], 1);
    EXPECT_EQ(level["acceptedTaps"], 1);
    // Enum fields are dumped as numbers. After the one accepted tap in this mode the current
    // player is AI, not Player2.
    EXPECT_EQ(level["currentPlayer"], static_cast<int>(Player::AI));
    EXPECT_FALSE(activeIn(d, "Canvas/CountDownScreen"));
    EXPECT_TRUE(activeIn(d, "Canvas/inGamePanel"));

    d = read(end);
    EXPECT_TRUE(activeIn(d, "Canvas/HomeSCreen"));
    // The event log holds other entries too, so the exit event is looked for anywhere in it.
    bool cross = false;
    for (const auto& e : d["logs"]["event"]) cross = cross || e["text"] == "lvl_KnifeHit_cross";
    EXPECT_TRUE(cross);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace fo::game::testing
