// Who scores, as a table of (who slaps, when the other side touches its hand): a slap onto
// a hand left at rest lands, a hand pulled away in time makes the slap miss and pass, a
// hand pulled away while nobody slaps is a flinch for the other side; red's flinch counts
// at once, blue's a quarter second after its dodge starts.
#include "game/levels/09_slap/tests/slap_fixture.hpp"

namespace fo::game::testing {
namespace {

enum class Slapper { Red, Blue, Computer };
constexpr float kNever = -1;

struct PointCase {
    const char* name;
    Slapper slapper;
    bool slaps;           // false: the other side pulls away while nobody slaps
    float otherTouchesAt;  // seconds after the slap starts (or at once); kNever: stays put
    int red, blue;         // points after the exchange
    Player holderAfter;    // who holds the slap once the hands are back
    Difficulty difficulty = Difficulty::Hard;
};

class PointTest : public SlapTest, public ::testing::WithParamInterface<PointCase> {};

TEST_P(PointTest, ScoresAsTheRulesSay) {
    const PointCase& c = GetParam();
    Level_09& g = play(c.slapper == Slapper::Computer, c.difficulty);
    bool slapperRed = c.slapper == Slapper::Red;
    if (c.slapper == Slapper::Blue) giveSlapToBlue();
    if (c.slapper == Slapper::Computer) {
        // The computer advances and slaps by itself: wait for its slap to set off (or, for
        // a flinch, for it to stand ready between slaps).
        ASSERT_TRUE(waitFor([&] { return handReady(false); }, 3));
        if (c.slaps) {
            ASSERT_TRUE(waitFor([&] { return g.aiMoved; }, 6));
        }
    } else {
        ASSERT_TRUE(waitFor([&] { return handReady(slapperRed); }, 2));
        if (c.slaps) touch(slapperRed);
    }
    ASSERT_EQ(g.redPoints + g.bluePoints, 0);
    if (c.otherTouchesAt >= 0) {
        wait(c.otherTouchesAt);
        touch(!slapperRed);
    }
    if (!c.slaps && !slapperRed) {
        // Red's flinch counts as it pulls away.
        EXPECT_EQ(g.bluePoints, c.blue) << "red's flinch counts at once";
    }
    if (!c.slaps && slapperRed) {
        wait(0.25f - 3 * Engine::kHeadlessFrame);
        EXPECT_EQ(g.redPoints, 0) << "blue's flinch is judged a quarter second after its dodge starts";
    }
    // Until the slap and the dodge are over (the computer's next slap is a second away).
    step(2);
    ASSERT_TRUE(waitFor([&] { return !g.redMoved && !g.blueMoved && !g.aiMoved && handStill(true) && handStill(false); },
                        3));
    EXPECT_EQ(g.redPoints, c.red);
    EXPECT_EQ(g.bluePoints, c.blue);
    EXPECT_EQ(g.currentPlayer, c.holderAfter);
    EXPECT_EQ(countOf("sound", "hit"), c.slaps && c.red + c.blue > 0 ? 1 : 0) << "the slap sound plays on a hit only";
}

INSTANTIATE_TEST_SUITE_P(
    Exchanges, PointTest,
    ::testing::Values(
        PointCase{"RedSlapsBlueAtRest", Slapper::Red, true, kNever, 1, 0, Player::Player1},
        PointCase{"BluePullsAwayAtOnce", Slapper::Red, true, 0.05f, 0, 0, Player::Player2},
        PointCase{"BluePullsAwayJustInTime", Slapper::Red, true, 0.25f, 0, 0, Player::Player2},
        PointCase{"BluePullsAwayTooLate", Slapper::Red, true, 0.32f, 1, 0, Player::Player1},
        PointCase{"BlueFlinches", Slapper::Red, false, 0, 1, 0, Player::Player1},
        PointCase{"BlueSlapsRedAtRest", Slapper::Blue, true, kNever, 0, 1, Player::Player2},
        PointCase{"RedPullsAwayFromBlue", Slapper::Blue, true, 0.05f, 0, 0, Player::Player1},
        PointCase{"RedFlinchesBeforeBlue", Slapper::Blue, false, 0, 0, 1, Player::Player2},
        PointCase{"ComputerSlapsRedAtRest", Slapper::Computer, true, kNever, 0, 1, Player::AI},
        PointCase{"RedPullsAwayFromTheComputer", Slapper::Computer, true, 0, 0, 0, Player::Player1},
        // Easy's slap takes half a second, as long as a dodge out and back: pulled away at
        // once, the hand is back in time to be slapped; a little later, it is away.
        PointCase{"RedPullsAwayTooSoonFromEasysSlowSlap", Slapper::Computer, true, 0, 0, 1, Player::AI,
                  Difficulty::Easy},
        PointCase{"RedPullsAwayInTimeFromEasysSlowSlap", Slapper::Computer, true, 0.2f, 0, 0, Player::Player1,
                  Difficulty::Easy},
        PointCase{"RedFlinchesBeforeTheComputer", Slapper::Computer, false, 0, 0, 1, Player::AI}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fo::game::testing
