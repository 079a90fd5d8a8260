// Whole matches against the computer at each difficulty, red played by a finger that
// follows the ball and misses every fourth one on purpose: each reaches its one decision,
// no serve ever waits for long, and the harder computer leaves red fewer points.
#include <map>

#include "game/base/pref_keys.hpp"
#include "game/levels/02_ping_pong/tests/table_fixture.hpp"

namespace fo::game::testing {
namespace {

using namespace ping_pong_table;

struct MatchResult {
    bool decided = false;
    int redPoints = 0, bluePoints = 0;
    float longestServeWait = 0;
};

class TableTennisMatch : public TableTennisTest {
protected:
    // Red's finger: onto the waiting ball to serve, under an incoming ball to return it,
    // back home while the ball flies away.
    MatchResult playOut(Difficulty difficulty) {
        Level_02& g = play(true, difficulty);
        MatchResult r;
        holdAt(kRed, {0, -kBatStartY});
        int incoming = 0;
        bool wasComing = false;
        float waiting = 0;
        for (float t = 0; t < 240 && g.currentState != GameState::GameOver; t += Engine::kHeadlessFrame) {
            Level_02_Ball& b = ball();
            const Vec2 at = b.position();
            const bool coming = !b.isReset && b.direction.y < 0;
            if (coming && !wasComing) ++incoming;
            wasComing = coming;
            Vec2 finger{0, -kBatStartY};
            if (b.isReset && at.y < 0) finger = at - Vec2{0.3f, 1.2f};
            else if (coming) finger = {at.x + (incoming % 4 == 0 ? 5.0f : 0.35f), -9};
            fingerMove(kRed, screenOf(finger));
            step();
            waiting = b.isReset && at.y > 0 ? waiting + Engine::kHeadlessFrame : 0;
            r.longestServeWait = std::max(r.longestServeWait, waiting);
        }
        fingerUp(kRed);
        step();
        r.decided = g.currentState == GameState::GameOver;
        r.redPoints = g.redWins;
        r.bluePoints = g.blueWins;
        return r;
    }
};

TEST_F(TableTennisMatch, EachDifficultyPlaysToOneDecisionAndHardGivesFewerPoints) {
    std::map<Difficulty, MatchResult> results;
    for (Difficulty d : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard}) {
        SetUp();
        SCOPED_TRACE(std::string(difficultyName(d)));
        MatchResult r = playOut(d);
        ASSERT_TRUE(r.decided) << "red " << r.redPoints << " blue " << r.bluePoints;
        EXPECT_TRUE(r.redPoints == 7 || r.bluePoints == 7);
        EXPECT_LE(std::max(r.redPoints, r.bluePoints), 7);
        EXPECT_LT(r.longestServeWait, 3) << "the computer left its serve waiting";
        EXPECT_TRUE(shown(r.redPoints == 7 ? ui().RedWinScreen : ui().BlueWinScreen));
        EXPECT_EQ(prefs().getInt(std::string(keys::kAllTimesRed), 0) + prefs().getInt(std::string(keys::kAllTimesBlue), 0), 1);
        results[d] = r;
    }
    EXPECT_GT(results[Difficulty::Easy].redPoints, results[Difficulty::Hard].redPoints);
}

}  // namespace
}  // namespace fo::game::testing
