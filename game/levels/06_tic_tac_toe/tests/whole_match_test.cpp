// Whole matches from the home screen back to it, as players play them: a two-player match
// scripted as a replay of taps at the cells' screen positions and run by the harness, and a
// match that red loses to Hard; each ends with the statistics in the store.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/harness/headless_run.hpp"
#include "engine/harness/replay.hpp"
#include "game/levels/06_tic_tac_toe/tests/ttt_fixture.hpp"

namespace fo::game::testing {
namespace {

nlohmann::json fieldsOf(const nlohmann::json& dump, const std::string& path, const std::string& type) {
    for (const auto& o : dump["objects"])
        if (o["path"] == path)
            for (const auto& c : o["components"])
                if (c["type"] == type) return c["fields"];
    return nullptr;
}

bool activeIn(const nlohmann::json& dump, const std::string& path) {
    for (const auto& o : dump["objects"])
        if (o["path"] == path) return o["active"].get<bool>();
    return false;
}

nlohmann::json readJson(const std::string& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in);
}

class WholeMatchTest : public TicTacToeTest {};

TEST_F(WholeMatchTest, TwoPlayersReplayedByTapsRedWinsAndTheHomeScreenCountsIt) {
    // Where the cells sit on this screen, read from a board opened in a first run.
    std::map<std::pair<int, int>, Vec2> at;
    play(false);
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) at[{x, y}] = *engine->screenPositionOf(cellPath(x, y));
    boot();

    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("faceoff-ttt-replay-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string mid = (dir / "mid.json").string(), end = (dir / "end.json").string();
    auto tap = [&](int x, int y) {
        Vec2 p = at[{x, y}];
        return "tap " + std::to_string(int(p.x)) + " " + std::to_string(int(p.y)) + "\n";
    };
    std::ostringstream script;
    script << "press Canvas/HomeSCreen/LevelList/Content/Level " << levelNumber << "\n"
           << "wait 0.2\n"
           << "press Canvas/choicePanel/Card/pvpBtn\n"
           << "wait 1.0\n"
           << tap(2, 2) << "# still counting down: refused\n"
           << "wait 0.6\n";
    // Red takes the bottom row; blue answers in the middle row.
    for (auto [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}})
        script << tap(x, y) << "wait 0.3\n";
    script << "dump " << mid << "\n"
           << "wait 1.0\n"   // the winner a second after the line
           << "wait 6.2\n"   // 3 s of win screen, 3 s of loading panel, the reload
           << "dump " << end << "\n";
    std::string error;
    auto replay = parseReplay(script.str(), "ttt.replay", &error);
    ASSERT_TRUE(replay) << error;
    Options options;
    options.headless = true;
    HeadlessResult r = runHeadless(*engine, options, &*replay);
    ASSERT_EQ(r.exitCode, 0) << r.error;

    nlohmann::json d = readJson(mid);
    nlohmann::json level = fieldsOf(d, "Levels/TicTacToe", "Level_06");
    ASSERT_FALSE(level.is_null());
    EXPECT_EQ(level["currentState"], static_cast<int>(GameState::GameOver));
    EXPECT_EQ(level["winLinesShown"], nlohmann::json::array({0}));
    // board[x][y]: red along y = 0, blue at (0, 1) and (1, 1), and no mark at (2, 2).
    EXPECT_EQ(level["board"], nlohmann::json::parse("[[1,2,0],[1,2,0],[1,0,0]]"));
    EXPECT_TRUE(activeIn(d, "Levels/TicTacToe/Board/WinLines/winLine 0"));

    d = readJson(end);
    EXPECT_TRUE(activeIn(d, "Canvas/HomeSCreen"));
    EXPECT_EQ(d["prefs"]["AllTimesRed"]["value"], 1);
    EXPECT_EQ(d["prefs"]["TicTacToe_Red"]["value"], 1);
    EXPECT_FALSE(d["prefs"].contains("TicTacToe_Blue"));
    EXPECT_EQ(labelText("Canvas/HomeSCreen/RedBand/Face/allTimeRedWinsText"), "1");
    std::filesystem::remove_all(dir);
}

TEST_F(WholeMatchTest, RedLosesToHardAndTheBlueSideIsCounted) {
    Level_06& g = play(true, Difficulty::Hard);
    uint64_t loads = rt().sceneLoadCount();
    // Red plays the first empty cell in scan order every turn: Hard punishes it.
    for (int turn = 0; turn < 5 && g.currentState == GameState::Player1Turn; ++turn) {
        std::vector<BoardCell> empty = g.board.emptyCells();
        ASSERT_FALSE(empty.empty());
        tapCell(empty.front().x, empty.front().y);
        wait(0.6f);
    }
    ASSERT_EQ(g.currentState, GameState::GameOver);
    EXPECT_EQ(GetWinner(g.board), C);
    wait(1.0f);  // the winner a second after the computer's line
    EXPECT_TRUE(shown(ui().BlueWinScreen));
    wait(6.2f);
    EXPECT_EQ(rt().sceneLoadCount(), loads + 1);
    EXPECT_TRUE(shown("Canvas/HomeSCreen"));
    EXPECT_EQ(prefs().getInt("AllTimesBlue"), 1);
    EXPECT_EQ(prefs().getInt("TicTacToe_Blue"), 1);
    EXPECT_EQ(prefs().getInt("AllTimesRed"), 0);
    EXPECT_EQ(countOf("event", "TicTacToe_Hard"), 1);
}

}  // namespace
}  // namespace fo::game::testing
