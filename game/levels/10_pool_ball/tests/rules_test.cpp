// What a shot decides, as a table of scripted situations played on the real table: a
// weak shot of the cue ball keeps the shot rolling while balls are laid into pockets (and
// the cue ball too, for a scratch) at set times; a far ball keeps rolling so the table rests
// only later. Each case ends with the counts, whose turn it is and who won, if anybody.
#include "game/levels/10_pool_ball/tests/pool_fixture.hpp"

namespace fo::game::testing {
namespace {

struct Pot {
    BallKind kind;
    float at;  // seconds after the shot
};

struct Situation {
    const char* name;
    bool blueShoots;
    int redBefore, blueBefore;
    std::vector<Pot> pots;
    float scratchAt;  // < 0: no scratch
    // Expected:
    int redAfter, blueAfter;
    GameState stateAfter;
    Player winner;  // None: the match goes on
    int adCalls;
};

class ShotOutcome : public PoolTest, public ::testing::WithParamInterface<Situation> {
protected:
    Level_10_Ball* red = nullptr;
    Level_10_Ball* blue = nullptr;
    Level_10_Ball* black = nullptr;
    Level_10_Ball* roller = nullptr;

    void setUpTable(Level_10& g, const Situation& s) {
        red = ballOf(BallKind::Red, 0);
        roller = ballOf(BallKind::Red, 1);
        blue = ballOf(BallKind::Blue, 0);
        black = ballOf(BallKind::Black);
        clearTableBut({red, roller, blue, black});
        lay(*red, {-2, 4});
        lay(*blue, {0, 4});
        lay(*black, {2, 4});
        lay(*roller, {-2.5f, -5.5f});
        lay(cue(), {1, -3});
        settle();
        g.redWins = s.redBefore;
        g.blueWins = s.blueBefore;
        if (s.blueShoots) g.currentState = GameState::Player2Turn;
    }
    Level_10_Ball* ballFor(BallKind k) { return k == BallKind::Red ? red : k == BallKind::Blue ? blue : black; }
};

TEST_P(ShotOutcome, CountsTurnAndWinner) {
    const Situation& s = GetParam();
    Level_10& g = play(false);
    setUpTable(g, s);
    int adsBefore = countOf("ad", "AdInLevel(");
    // A gentle shot sideways, clear of every ball and pocket; the roller runs up the table.
    pullAndRelease({-0.4f, 0});
    ASSERT_TRUE(g.shotRolling());
    roller->rb->setVelocity({0, 3.5f});
    struct Event {
        float at;
        std::function<void()> fn;
    };
    std::vector<Event> events;
    for (const Pot& p : s.pots) {
        Level_10_Ball* b = ballFor(p.kind);
        events.push_back({p.at, [this, b] { lay(*b, hole("Hole top left")->transform().position2D()); }});
    }
    if (s.scratchAt >= 0)
        events.push_back({s.scratchAt, [this] { lay(cue(), hole("Hole bottom right")->transform().position2D()); }});
    float t = 0;
    bool cueWasBackWhileRolling = false;
    for (int f = 0; f < 60 * 20 && (g.shotRolling() || t < 3); ++f, t += Engine::kHeadlessFrame) {
        for (auto& e : events)
            if (e.fn && t >= e.at) {
                e.fn();
                e.fn = nullptr;
            }
        step();
        if (s.scratchAt >= 0 && g.shotRolling() && cue().isSleep && !cue().isPot) cueWasBackWhileRolling = true;
        if (g.shotRolling() && g.currentState != GameState::GameOver) {
            ASSERT_EQ(g.currentState, s.blueShoots ? GameState::Player2Turn : GameState::Player1Turn)
                << "the turn never changes while the shot rolls (" << t << " s)";
        }
    }
    EXPECT_FALSE(g.shotRolling());
    EXPECT_EQ(g.redWins, s.redAfter);
    EXPECT_EQ(g.blueWins, s.blueAfter);
    EXPECT_EQ(g.currentState, s.stateAfter);
    EXPECT_EQ(countOf("ad", "AdInLevel(") - adsBefore, s.adCalls);
    if (s.winner == Player::None) {
        EXPECT_FALSE(g.matchDecided());
    } else {
        EXPECT_TRUE(g.matchDecided());
        EXPECT_TRUE(shown(s.winner == Player::Player1 ? ui().RedWinScreen : ui().BlueWinScreen));
    }
    if (s.scratchAt >= 0) {
        EXPECT_TRUE(cueWasBackWhileRolling) << "the cue ball is back on its spot before the table rests";
        EXPECT_LT(Vec2::distance(cue().position(), cue().startPosition.xy()), 2.0f);
        EXPECT_TRUE(cue().isSleep);
    }
}

constexpr GameState P1 = GameState::Player1Turn, P2 = GameState::Player2Turn, Over = GameState::GameOver;
constexpr BallKind R = BallKind::Red, B = BallKind::Blue, K = BallKind::Black;

INSTANTIATE_TEST_SUITE_P(
    Situations, ShotOutcome,
    ::testing::Values(
        Situation{"RedPotsOwnAndShootsAgain", false, 0, 0, {{R, 0.1f}}, -1, 1, 0, P1, Player::None, 0},
        Situation{"RedPotsBlueHelpsBlueAndPasses", false, 0, 0, {{B, 0.1f}}, -1, 0, 1, P2, Player::None, 1},
        Situation{"BluePotsOwnAndShootsAgain", true, 0, 0, {{B, 0.1f}}, -1, 0, 1, P2, Player::None, 1},
        Situation{"BluePotsRedHelpsRedAndPasses", true, 0, 0, {{R, 0.1f}}, -1, 1, 0, P1, Player::None, 0},
        Situation{"RedScratchesAndPasses", false, 0, 0, {}, 0.1f, 0, 0, P2, Player::None, 0},
        Situation{"RedPotsOwnButScratchesAndStillPasses", false, 2, 0, {{R, 0.1f}}, 0.2f, 3, 0, P2, Player::None,
                  0},
        Situation{"RedPotsBlackEarlyAndBlueWins", false, 3, 2, {{K, 0.1f}}, -1, 3, 2, Over, Player::Player2, 0},
        Situation{"RedPotsBlackLastAndWins", false, 7, 2, {{K, 0.1f}}, -1, 8, 2, Over, Player::Player1, 0},
        Situation{"BluePotsBlackEarlyAndRedWins", true, 2, 6, {{K, 0.1f}}, -1, 2, 6, Over, Player::Player1, 0},
        Situation{"BluePotsBlackLastAndWins", true, 2, 7, {{K, 0.1f}}, -1, 2, 8, Over, Player::Player2, 0},
        // The black drops after the cue ball is back on its spot, balls still rolling: the
        // shot was red's, so it is red's early black.
        Situation{"RedScratchesThenBlackEarlyBlueWins", false, 3, 0, {{K, 1.3f}}, 0.1f, 3, 0, Over, Player::Player2,
                  0},
        Situation{"RedScratchesThenBlackLastRedWins", false, 7, 0, {{K, 1.3f}}, 0.1f, 8, 0, Over, Player::Player1, 0},
        // Order within one shot: the last red first, then the black, wins; the other way
        // round the black came early.
        Situation{"RedsLastThenBlackWins", false, 6, 0, {{R, 0.1f}, {K, 0.4f}}, -1, 8, 0, Over, Player::Player1, 0},
        Situation{"BlackBeforeRedsLastLoses", false, 6, 0, {{K, 0.1f}, {R, 0.4f}}, -1, 6, 0, Over, Player::Player2,
                  0},
        // After the decision a pot only takes the ball off: no count, no ad.
        Situation{"PotsAfterTheBlackCountForNothing", false, 3, 0, {{K, 0.1f}, {B, 1.2f}, {R, 1.3f}}, -1, 3, 0, Over,
                  Player::Player2, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fo::game::testing
