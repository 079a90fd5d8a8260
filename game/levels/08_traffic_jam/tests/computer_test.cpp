// The computer's car: still until two seconds after the choice, then along its difficulty's
// loop at its difficulty's speed, its waypoints taken in turn and round again; lists and
// indices that would read past the end; standing still once stopped or decided; and whole
// matches against it, to their one decision.
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "game/levels/08_traffic_jam/drive_rules.hpp"
#include "game/levels/08_traffic_jam/tests/clash_fixture.hpp"

namespace fo::game::testing {
namespace {

std::string nameOf(const ::testing::TestParamInfo<Difficulty>& info) { return std::string(difficultyName(info.param)); }

class ComputerSpeed : public ClashTest, public ::testing::WithParamInterface<Difficulty> {};

TEST_P(ComputerSpeed, StillForTwoSecondsThenAtItsDifficultysSpeed) {
    const Difficulty d = GetParam();
    open();
    chooseMode(true, d);
    ASSERT_TRUE(waitFor([this] { return game()->startAi; }, 0.2f));
    const float chosenAt = now();
    EXPECT_TRUE(shown(game()->AiMananager));
    EXPECT_FALSE(shown(game()->_bluejoystick)) << "nobody's thumb steers the computer";
    EXPECT_EQ(blueObject().getComponent<Level_08_BlueCar>(), nullptr) << "the player's steering is off the car";
    const Vec2 start = carAt(false);
    ASSERT_TRUE(waitFor([&] { return (carAt(false) - start).length() > 1e-4f; }, 3.0f));
    EXPECT_NEAR(now() - chosenAt, GameManager::Instance(rt())->countDownTime + Level_08_Ai_new::kStartAfterCountdown, 0.05f);
    // Straight for its first waypoint, at full speed: one move a physics step, none lost.
    key("up", true);  // the computer's side takes no keys
    const Vec2 from = carAt(false);
    wait(0.5f);
    const Vec2 went = carAt(false) - from;
    EXPECT_NEAR(went.length(), Level_08_Ai_new::speedFor(d) * 0.5f, 0.05f);
    const Vec2 toFirst = ai().waypointsFor(d).front() - from;
    EXPECT_GT(Vec2::dot(went.normalized(), toFirst.normalized()), 0.999f);
}

TEST_P(ComputerSpeed, TakesItsWaypointsInTurnAndGoesRoundAgain) {
    const Difficulty d = GetParam();
    open();
    chooseMode(true, d);
    std::vector<Vec2>& loop = loopOf(d);
    loop = {{0, 3.6f}, {1.2f, 3.6f}, {1.2f, 4.6f}};
    std::vector<int> order{ai().currentWaypointIndex};
    float firstLapAt = -1;
    waitFor(
        [&] {
            if (ai().currentWaypointIndex != order.back()) {
                order.push_back(ai().currentWaypointIndex);
                // Moving on means it stood on the waypoint it left.
                const Vec2 left = loop[static_cast<size_t>((ai().currentWaypointIndex + 2) % 3)];
                EXPECT_LT((carAt(false) - left).length(), drive_rules::kWaypointReach);
                if (order.size() == 4) firstLapAt = now();
            }
            return order.size() >= 7;
        },
        12.0f);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 0, 1, 2, 0}));
    EXPECT_GT(firstLapAt, 0);
}

// An emptied list leaves the car where it stands, whatever the other lists hold; an index
// past the end of the list in use is taken round it.
TEST_P(ComputerSpeed, AnEmptyListOrAnIndexPastItsEndReadsNothingOutside) {
    const Difficulty d = GetParam();
    open();
    chooseMode(true, d);
    std::vector<Vec2>& loop = loopOf(d);
    loop.clear();
    if (d != Difficulty::Easy) {
        ASSERT_FALSE(ai().waypointsEasy.empty());
    }
    wait(3.0f);
    EXPECT_LT((carAt(false) - car_clash::kBlueStart).length(), 1e-4f);
    loop = {{-2, 1.5f}, {2, 1.5f}, {2, 4.5f}};
    ai().currentWaypointIndex = 7;  // round the list: the second waypoint
    const Vec2 from = carAt(false);
    wait(0.3f);
    const Vec2 went = carAt(false) - from;
    EXPECT_GT(Vec2::dot(went.normalized(), (loop[1] - from).normalized()), 0.999f);
    ASSERT_TRUE(waitFor([this] { return ai().currentWaypointIndex == 2; }, 3.0f));
    EXPECT_LT((carAt(false) - loop[1]).length(), drive_rules::kWaypointReach);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, ComputerSpeed,
                         ::testing::Values(Difficulty::Easy, Difficulty::Medium, Difficulty::Hard), nameOf);

// Once told to stop, or once the match is decided, the computer's car makes no move more:
// nothing it had queued carries it on into the traffic or the water.
TEST_F(ClashTest, TheComputersCarStandsOnceStoppedOrDecided) {
    play(true, Difficulty::Hard);
    wait(1.0f);
    ASSERT_TRUE(ai().driving());
    game()->stopAi = true;
    Vec2 stood = carAt(false);
    wait(2.5f);
    EXPECT_LT((carAt(false) - stood).length(), 1e-4f);
    EXPECT_EQ(ai().health, 100);

    SetUp();
    play(true, Difficulty::Hard);
    wait(1.0f);
    place(true, {2, -4.9f});
    hold("s");
    ASSERT_TRUE(waitFor([this] { return game()->currentState == GameState::GameOver; }, 0.3f));
    EXPECT_TRUE(game()->stopAi);
    stood = carAt(false);
    wait(3.0f);
    EXPECT_LT((carAt(false) - stood).length(), 1e-4f);
    EXPECT_EQ(winnersShown(), 1);
    EXPECT_EQ(ai().health, 100);
}

// --- Whole matches ---------------------------------------------------------------------------

class WholeMatch : public ClashTest, public ::testing::WithParamInterface<Difficulty> {};

// Red left alone: the computer's loop takes it across the traffic's lane until it crashes
// out (or red is worn down first). Either way the match ends, and ends once.
TEST_P(WholeMatch, AMatchAgainstTheComputerReachesItsOneDecision) {
    play(true, GetParam());
    ASSERT_TRUE(waitFor([this] { return game()->currentState == GameState::GameOver; }, 240.0f))
        << "red " << game()->redHealth() << ", computer " << ai().health;
    EXPECT_TRUE(drive_rules::isOut(game()->redHealth()) || drive_rules::isOut(ai().health));
    ASSERT_TRUE(waitFor([this] { return winnersShown() == 1; }, 1.5f));
    wait(1.0f);
    EXPECT_EQ(winnersShown(), 1);
    EXPECT_EQ(allWins(), 1);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, WholeMatch,
                         ::testing::Values(Difficulty::Easy, Difficulty::Medium, Difficulty::Hard), nameOf);

struct Record {
    float seconds = 0;
    int redWins = 0;
    int redHealthLost = 0;
};

// Red plays a plain attacker: it gets under the computer's car and rams it up the screen,
// toward the traffic's lane and the water. Played from several moments of the computer's
// loop, each to its decision.
Record attackTheComputer(ClashTest& t, Difficulty d) {
    Record r;
    for (float delay : {0.f, 3.f, 6.f, 9.f, 12.f, 15.f, 18.f, 21.f}) {
        t.SetUp();
        t.play(true, d);
        t.wait(delay);
        const float start = t.now();
        std::string heldX, heldY;
        while (t.game()->currentState != GameState::GameOver && t.now() - start < 240) {
            const Vec2 target = t.carAt(false);
            Vec2 to = target - Vec2{0, 1.3f} - t.carAt(true);
            if (std::fabs(to.x) < 0.5f && t.carAt(true).y < target.y - 0.5f) to = target - t.carAt(true);
            const std::string wantX = std::fabs(to.x) < 0.3f ? "" : (to.x > 0 ? "d" : "a");
            const std::string wantY = std::fabs(to.y) < 0.3f ? "" : (to.y > 0 ? "w" : "s");
            if (wantX != heldX) {
                t.lift(heldX);
                t.hold(wantX);
                heldX = wantX;
            }
            if (wantY != heldY) {
                t.lift(heldY);
                t.hold(wantY);
                heldY = wantY;
            }
            t.step(3);
        }
        EXPECT_EQ(t.game()->currentState, GameState::GameOver) << difficultyName(d) << " from " << delay << " s";
        r.seconds += t.now() - start;
        r.redWins += t.game()->decidedWinner() == Player::Player1;
        r.redHealthLost += 100 - t.game()->redHealth();
    }
    return r;
}

TEST_F(ClashTest, HardHoldsOutAgainstAnAttackerWhereEasyFalls) {
    const Record easy = attackTheComputer(*this, Difficulty::Easy);
    const Record hard = attackTheComputer(*this, Difficulty::Hard);
    EXPECT_GE(easy.redWins, 7);
    EXPECT_LE(hard.redWins, 4);
    EXPECT_GT(hard.seconds, easy.seconds);
    EXPECT_GT(hard.redHealthLost, easy.redHealthLost * 2);
}

// Left alone, Easy crashes itself out soonest, Hard last.
TEST_F(ClashTest, LeftAloneHardLastsLongestInTheTraffic) {
    std::vector<float> lasted;
    for (Difficulty d : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard}) {
        SetUp();
        play(true, d);
        const float start = now();
        waitFor([this] { return game()->currentState == GameState::GameOver; }, 240.0f);
        lasted.push_back(now() - start);
    }
    EXPECT_LT(lasted[0], lasted[1]);
    EXPECT_LT(lasted[1], lasted[2]);
}

}  // namespace
}  // namespace fo::game::testing
