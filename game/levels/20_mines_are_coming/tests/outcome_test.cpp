// What the death test decides: the outcome matrix with the runners put on safe tiles,
// armed tiles and against the arena's wall, and what a draw shows and does next.
#include <ostream>
#include <string>

#include "game/levels/20_mines_are_coming/tests/mines_fixture.hpp"
#include "game/services/ads_manager.hpp"

namespace fo::game::testing {
namespace {

enum class Spot { Safe, Armed, SafeAgainstTheWall, OffTheBoard };
struct Outcome {
    const char* name;
    Spot red, blue;
    Player winner;  // None: no winner
    bool draw;
};
void PrintTo(const Outcome& o, std::ostream* os) { *os << o.name; }

const Outcome kOutcomes[] = {
    {"SafeSafe", Spot::Safe, Spot::Safe, Player::None, false},
    {"ArmedSafe", Spot::Armed, Spot::Safe, Player::Player2, false},
    {"SafeArmed", Spot::Safe, Spot::Armed, Player::Player1, false},
    {"ArmedArmed", Spot::Armed, Spot::Armed, Player::None, true},
    {"SafeAgainstTheWallSurvives", Spot::SafeAgainstTheWall, Spot::Armed, Player::Player1, false},
    {"OffTheBoardSurvives", Spot::OffTheBoard, Spot::OffTheBoard, Player::None, false},
};

class DeathTest : public MinesTest, public ::testing::WithParamInterface<Outcome> {
public:
    // A point for the runner: on the given tile kind, or at the left wall on a safe tile.
    Vec2 spot(Spot s, bool isRed) {
        switch (s) {
            case Spot::Safe: return safeTile(isRed ? 0 : 1).AIPosition();
            case Spot::Armed: return armedTile()->AIPosition() + Vec2{isRed ? -0.2f : 0.2f, 0};
            case Spot::SafeAgainstTheWall: {
                const Vec2 at = safeTile(isRed ? 0 : 1).AIPosition();
                const float wall = game()->allBounds[0].get()->transform().position().x;
                return {wall + minefield::kRunnerRadius, at.y};
            }
            case Spot::OffTheBoard: return isRed ? minefield::kRedStart : minefield::kBlueStart;
        }
        return {};
    }
};

TEST_P(DeathTest, TheDeathTestDecidesAsTheRulesSay) {
    const Outcome& o = GetParam();
    play(false);
    waitIntoRound(1.0f);
    // A safe tile against the wall: move the left column's tiles to make one safe there.
    if (o.red == Spot::SafeAgainstTheWall) {
        Level_20_Tile& safe = safeTile(0);
        const float wall = game()->allBounds[0].get()->transform().position().x;
        safe.transform().setPosition(Vec2{wall + minefield::kTileSize / 2, safe.transform().position().y});
    }
    waitIntoRound(4.0f);
    place(red(), spot(o.red, true));
    place(blue(), spot(o.blue, false));
    // Past the death test, before the result.
    waitIntoRound(4.3f);
    EXPECT_EQ(red()._isDead, o.red == Spot::Armed);
    EXPECT_EQ(blue()._isDead, o.blue == Spot::Armed);
    ASSERT_TRUE(waitFor([&] { return game()->detonateCount == 1 || game()->over(); }, 1.0f));
    if (o.winner != Player::None) {
        EXPECT_TRUE(game()->over());
        wait(0.1f);
        EXPECT_TRUE(shown(o.winner == Player::Player1 ? ui().RedWinScreen : ui().BlueWinScreen));
        EXPECT_EQ(wins(), 1);
        EXPECT_FALSE(shown(red()._joystick.get()->gameObject().handle()));
        EXPECT_FALSE(shown(blue()._joystick.get()->gameObject().handle()));
        return;
    }
    EXPECT_FALSE(game()->over());
    EXPECT_EQ(wins(), 0);
    EXPECT_EQ(labelText("Canvas/inGamePanel/resultText") == "Draw!", o.draw);
    if (o.draw) {
        EXPECT_EQ(countOf("sound", "draw"), 1);
    }
    EXPECT_EQ(game()->roundsStarted, 2) << "the next round at once";
}

INSTANTIATE_TEST_SUITE_P(Outcomes, DeathTest, ::testing::ValuesIn(kOutcomes),
                         [](const auto& info) { return std::string(info.param.name); });

// After a draw both runners are seen again at their own size from the next round on, and
// the death pulse that would hide them later is gone; the "Draw!" goes after a second.
TEST_F(MinesTest, AfterADrawBothRunnersAreSeenAgainAndPlay) {
    play(false);
    waitIntoRound(4.0f);
    place(red(), armedTile()->AIPosition() + Vec2{-0.2f, 0});
    place(blue(), armedTile()->AIPosition() + Vec2{0.2f, 0});
    ASSERT_TRUE(waitNextRound(2));
    EXPECT_EQ(labelText("Canvas/inGamePanel/resultText"), "Draw!");
    for (bool isRed : {true, false}) {
        EXPECT_TRUE(runner(isRed).pictureShown());
        EXPECT_EQ(runner(isRed)._base.get()->transform().localScale, (Vec3{1, 1, 1}));
        EXPECT_FALSE(runner(isRed)._isDead);
    }
    wait(1.2f);
    for (bool isRed : {true, false}) {
        EXPECT_TRUE(runner(isRed).pictureShown()) << "no death pulse hides it in the new round";
        EXPECT_EQ(runner(isRed)._base.get()->transform().localScale, (Vec3{1, 1, 1}));
    }
    EXPECT_EQ(labelText("Canvas/inGamePanel/resultText"), "");
    place(red(), {0, -3.5f});
    key("d", true);
    wait(0.3f);
    key("d", false);
    EXPECT_GT(red().position().x, 0.5f) << "red plays on";
}

// A draw with an in-level ad due: the ad is asked for 0.2 s on and the next round begins a
// second after the draw, once the ad has paused and let go of the game.
TEST_F(MinesTest, ADrawWithAnAdDueStartsTheNextRoundAfterIt) {
    play(false);
    waitIntoRound(4.0f);
    place(red(), armedTile()->AIPosition() + Vec2{-0.2f, 0});
    place(blue(), armedTile()->AIPosition() + Vec2{0.2f, 0});
    // The ads' pacing: due now, and the first minute's grace long over.
    AdsManager* ads = AdsManager::instance(rt());
    ASSERT_TRUE(ads);
    ads->FirstTimeMinimunVal = 0;
    ads->pacing().timeToShowAd = 0;
    ASSERT_TRUE(waitFor([&] { return game()->detonateCount == 1; }, 1.5f));
    const float drawAt = now();
    EXPECT_EQ(game()->roundsStarted, 1) << "no round at once: the ad comes first";
    ASSERT_TRUE(waitNextRound(3));
    EXPECT_NEAR(now() - drawAt, Level_20::kRoundAfterAd, 0.05f);
    EXPECT_GE(countOf("ad", "AdInLevel"), 1);
}

}  // namespace
}  // namespace fo::game::testing
