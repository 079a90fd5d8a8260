// The ladder's reading of its matches: rates, their error, lengths over decided matches
// only, which ladders break the Easy <= Medium <= Hard order beyond that error, and a table
// that names the games that left a match undecided or moved behind a closed gate.
#include <gtest/gtest.h>

#include <sstream>

#include "app/tools/frame_stepper.hpp"
#include "app/tools/ladder.hpp"
#include "app/tools/red_player.hpp"
#include "app/tools/tests/tool_fixture.hpp"
#include "engine/ui/ui_builder.hpp"

namespace fo::tools {
namespace {

using Result = LadderMatchOutcome::Result;

std::vector<LadderMatchOutcome> matches(int computer, int red, int draws, int undecided, double seconds = 10) {
    std::vector<LadderMatchOutcome> out;
    auto add = [&](int n, Result r) {
        for (int i = 0; i < n; ++i) out.push_back({r, seconds + i, 0, {}, 0});
    };
    add(computer, Result::ComputerWin);
    add(red, Result::RedWin);
    add(draws, Result::Draw);
    for (int i = 0; i < undecided; ++i) out.push_back({Result::Undecided, kLadderMatchCap, 0, {}, 0});
    return out;
}

TEST(Ladder, ARowCountsRatesAndLengthsOfDecidedMatches) {
    LadderRow r = summarize(matches(6, 3, 1, 2, 20));
    EXPECT_EQ(r.matches, 12);
    EXPECT_EQ(r.computerWins, 6);
    EXPECT_EQ(r.redWins, 3);
    EXPECT_EQ(r.draws, 1);
    EXPECT_EQ(r.undecided, 2);
    EXPECT_DOUBLE_EQ(r.computerRate, 0.5);
    EXPECT_DOUBLE_EQ(r.redRate, 0.25);
    // Lengths 20..25 (computer), 20..22 (red), 20 (draw): the cap's 600 s is left out.
    EXPECT_DOUBLE_EQ(r.longestSeconds, 25);
    EXPECT_DOUBLE_EQ(r.medianSeconds, 21);
    EXPECT_GT(summarize(matches(0, 10, 0, 0)).margin, 0) << "no wins in ten is not certainty";
    EXPECT_LT(summarize(matches(50, 50, 0, 0)).margin, summarize(matches(5, 5, 0, 0)).margin);
}

TEST(Ladder, OnlyAFallBeyondTheSamplingErrorBreaksTheOrder) {
    struct Case {
        std::array<int, 3> computerWins;  // of 40 at Easy, Medium, Hard
        size_t breaks;
        const char* first;
    };
    const Case cases[] = {
        {{10, 20, 30}, 0, ""},
        {{20, 20, 20}, 0, ""},
        {{22, 19, 24}, 0, ""},  // within the error
        {{30, 10, 32}, 1, "Easy 0.75 > Medium 0.25"},
        {{36, 20, 4}, 3, "Easy 0.90 > Medium 0.50"},
        {{20, 30, 5}, 2, "Easy 0.50 > Hard 0.12"},
    };
    for (const Case& c : cases) {
        std::array<LadderRow, 3> rows;
        for (size_t d = 0; d < 3; ++d) rows[d] = summarize(matches(c.computerWins[d], 40 - c.computerWins[d], 0, 0));
        auto b = monotoneBreaks(rows);
        ASSERT_EQ(b.size(), c.breaks) << c.computerWins[0] << " " << c.computerWins[1] << " " << c.computerWins[2];
        if (!b.empty()) {
            EXPECT_EQ(b[0].rfind(c.first, 0), 0u) << b[0];
        }
    }
}

TEST(Ladder, TheTableNamesUndecidedAndGatedGames) {
    LadderReport report;
    report.config.matches = 4;
    LadderGame steady{5, "Steady", {matches(1, 3, 0, 0), matches(2, 2, 0, 0), matches(3, 1, 0, 0)}};
    LadderGame stuck{9, "Stuck", {matches(0, 0, 0, 4), matches(0, 1, 0, 3), matches(1, 3, 0, 0)}};
    stuck.matches[2][0].gatedMoves = 7;
    stuck.matches[2][0].note = "targetPos";
    report.games = {steady, stuck};
    report.noComputer = {"Alone"};
    std::ostringstream out;
    printLadder(report, out);
    const std::string t = out.str();
    EXPECT_NE(t.find("Steady               5 Easy       0.25"), std::string::npos) << t;
    EXPECT_NE(t.find("undecided matches: \n  Stuck: Easy 4 of 4, Medium 3 of 4\n"), std::string::npos) << t;
    EXPECT_NE(t.find("computer moves while the gate was closed: \n  Stuck: 7 (first changed: targetPos)\n"),
              std::string::npos)
        << t;
    EXPECT_NE(t.find("not monotone: none\n"), std::string::npos) << t;
    EXPECT_NE(t.find("no computer side (not on the ladder): Alone\n"), std::string::npos) << t;
    EXPECT_FALSE(anyFailed(report));
    report.games[0].matches[1][0].result = Result::Failed;
    EXPECT_TRUE(anyFailed(report)) << "a match that could not be played fails the run";

    nlohmann::json j = ladderJson(report);
    EXPECT_EQ(j["games"][1]["difficulties"][0]["undecided"], 4);
    EXPECT_EQ(j["games"][1]["difficulties"][2]["gatedMoves"], 7);
}

// The baseline player never leaves a press on a widget: a finger that a widget took after
// all (it came up between the player's look and the frame, as a panel sliding in does)
// slides off it and lifts, so it clicks nothing; here a button that is off the screen
// whenever red looks and over all of it in every frame.
TEST(Ladder, TheBaselinePlayerClicksNoWidgetThatCameUpUnderItsFinger) {
    auto engine = testing::makeEngine();
    ASSERT_TRUE(engine);
    Runtime& rt = engine->runtime();
    rt.registerScene("blink", [](Scene&) {});
    rt.loadScene("blink");
    Canvas& canvas = makeCanvas(rt.scene(), "Canvas");
    Button& button = makeButton(canvas.gameObject(), "Exit", "", Colors::red);
    int clicks = 0;
    button.onClick.add([&clicks] { ++clicks; });
    FrameStepper stepper(*engine, nullptr);
    RedPlayer red(*engine, stepper, 7);
    for (int i = 0; i < 60 * 30; ++i) {
        rectOf(button).setCentered({4000, 4000}, {0, 9000});  // off the screen as red looks
        red.beforeFrame();
        rectOf(button).setFill();  // and over it for the frame
        ASSERT_EQ(stepper.frame().exitCode, 0);
        red.afterFrame();
    }
    EXPECT_GT(red.gestures(), 60u);
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace fo::tools
