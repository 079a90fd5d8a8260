// Nails at the wall and the ends of a phase: an undriven nail is a miss of the hammerer with
// its marker (none for the last nail, number 30), a miss counter stops at -1, the last nail
// ends the phase a second after it arrives whether driven or not, and the clock ends it by
// taking the placer's board with the nails still on it, which count neither way. Each phase
// changes once: a change that comes late for its phase, or anything after the win test,
// does nothing; no nail goes down between the clock's end and the change, and the board
// moves on in one steady move however often nails go down.
#include "engine/tween/tweens.hpp"
#include "game/levels/17_rythm_hammer/tests/hammer_fixture.hpp"

namespace fo::game::testing {
namespace {

using namespace hammer;

class Phases : public HammerTest {
public:
    // To the phase where `hammererRed` hammers (two players).
    void toPhaseOf(bool hammererRed) {
        play(false);
        if (hammererRed) toSecondPhase();
    }
    void placeNails(bool red, int count, float gap) {
        for (int i = 0; i < count; ++i) {
            tapEnd(red);
            wait(gap);
        }
    }
    int& left(bool red) { return red ? game().redNailLeft : game().blueNailLeft; }
    // Frames until the nail is settled at the wall (or gone); false if never.
    bool untilAtWall(Level_17_Nails& n) {
        Handle<Component> h = n.handle();
        return waitFor([&] { return !h.get() || n.atWall; }, 6);
    }
};

struct MissCase {
    const char* name;
    bool hammererRed;
    bool lastNail;  // the miss is of the phase's tenth nail
};
void PrintTo(const MissCase& c, std::ostream* os) { *os << c.name; }

class Misses : public Phases, public ::testing::WithParamInterface<MissCase> {};

TEST_P(Misses, AnUndrivenNailAtTheWallIsAMissWithAMarkerButTheLastHasNone) {
    const MissCase& c = GetParam();
    toPhaseOf(c.hammererRed);
    const bool placer = !c.hammererRed;
    // Before the last nail, nine that are struck one by one as they come, so only the one
    // under test misses.
    const int count = c.lastNail ? kNailsPerSide : 1;
    std::vector<Handle<Component>> ns = playNails(placer, count, 0.5f, [&](int i) { return i + 1 < count; });
    ASSERT_EQ(int(ns.size()), count);
    Handle<Component> h = ns.back();
    ASSERT_TRUE(h.get() == nullptr || static_cast<Level_17_Nails*>(h.get())->atWall);
    if (h.get()) {
        EXPECT_EQ(static_cast<Level_17_Nails*>(h.get())->id, kLastNailId);
    }
    EXPECT_EQ(game().blueScore + game().redScore, count - 1) << "the nine before were driven in";
    EXPECT_EQ(left(c.hammererRed), kNailsPerSide - 1) << "the hammerer's miss";
    EXPECT_EQ(left(placer), kNailsPerSide);
    EXPECT_EQ(game().missMarkers, c.lastNail ? 0 : 1);
    const char* marker = c.hammererRed ? "RedMiss" : "BlueMiss";
    if (c.lastNail) {
        EXPECT_EQ(markers(marker), 0) << "no marker for the last nail";
        EXPECT_TRUE(game().phaseClosing);
        EXPECT_FALSE(game().timerStart) << "the clock stops";
        EXPECT_TRUE(h.get()) << "the last nail waits in the wall for the change";
        return;
    }
    EXPECT_FALSE(h.get()) << "a missed nail goes";
    ASSERT_EQ(markers(marker), 1);
    GameObject* m = game().markerParent.get()->find(marker);
    ASSERT_NE(m, nullptr);
    EXPECT_NEAR(std::fabs(m->transform().rotationZ()), c.hammererRed ? 0 : 180, 0.5f) << "read from the hammerer's end";
    const float from = c.hammererRed ? -kMarkerFromY : kMarkerFromY, to = c.hammererRed ? -kMarkerToY : kMarkerToY;
    EXPECT_NEAR(m->transform().position().y, from, 0.1f);
    wait(kMarkerTime / 2);
    EXPECT_LT(std::fabs(m->transform().position().y), std::fabs(from));
    EXPECT_GT(std::fabs(m->transform().position().y), std::fabs(to));
    wait(kMarkerTime / 2 + 0.05f);
    EXPECT_EQ(markers(marker), 0) << "gone once it has arrived";
    EXPECT_FALSE(game().phaseClosing) << "the phase goes on";
}

INSTANTIATE_TEST_SUITE_P(EachHammerer, Misses,
                         ::testing::Values(MissCase{"BlueMissesANail", false, false},
                                           MissCase{"BlueMissesTheLastNail", false, true},
                                           MissCase{"RedMissesANail", true, false},
                                           MissCase{"RedMissesTheLastNail", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Phases, AMissCounterStopsAtMinusOne) {
    toPhaseOf(false);
    game().blueNailLeft = 0;
    placeNails(true, 2, 0.3f);
    std::vector<Level_17_Nails*> ns = nails(true);
    ASSERT_EQ(ns.size(), 2u);
    ASSERT_TRUE(untilAtWall(*ns[0]));
    EXPECT_EQ(game().blueNailLeft, -1);
    ASSERT_TRUE(untilAtWall(*ns[1]));
    EXPECT_EQ(game().blueNailLeft, -1) << "raised to 0 before it goes down";
    EXPECT_EQ(game().missMarkers, 2);
}

struct LastNailCase {
    const char* name;
    bool driven;
};

class LastNail : public Phases, public ::testing::WithParamInterface<LastNailCase> {};

// Ten nails half a second apart; the last reaches the wall well inside the ten seconds.
TEST_P(LastNail, EndsThePhaseASecondAfterItReachesTheWallDrivenOrNot) {
    toPhaseOf(false);
    placeNails(true, kNailsPerSide, 0.5f);
    EXPECT_EQ(game().redNails, 0);
    Level_17_Nails& last = *nails(true).back();
    EXPECT_EQ(last.id, kLastNailId);
    if (GetParam().driven) {
        ASSERT_TRUE(untilNailNearsHammer(last, false));
        tapEnd(false);
    }
    ASSERT_TRUE(untilAtWall(last));
    const float arrived = now();
    EXPECT_EQ(last.isNailed, GetParam().driven);
    EXPECT_GT(game().timer, 1) << "the clock did not end it";
    EXPECT_EQ(game().blueNailLeft, GetParam().driven ? 1 : 0) << "the nine before it all missed";
    EXPECT_TRUE(game().stopHittingNails);
    ASSERT_TRUE(waitFor([&] { return game().phase == 1; }, 2));
    EXPECT_NEAR(now() - arrived, kChangeTurnAfter, 2 * Engine::kHeadlessFrame);
    EXPECT_EQ(game().currentPlayer, Player::Player1) << "red hammers now";
    EXPECT_EQ(game().blueTurns, 1);
    EXPECT_EQ(game().redTurns, 1);
    EXPECT_FLOAT_EQ(game().timer, kLaterPhaseSeconds);
    EXPECT_FALSE(game().timerStart) << "the next clock waits for the next placer's first nail";
    EXPECT_TRUE(board(true)) << "a board whose nails have all passed stays";
    EXPECT_FALSE(decided());
    EXPECT_TRUE(shown(game().BlueTimer));
    EXPECT_FALSE(shown(game().RedTimer));
}

INSTANTIATE_TEST_SUITE_P(Both, LastNail, ::testing::Values(LastNailCase{"Driven", true}, LastNailCase{"Missed", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The clock runs out with four nails still on their way: the board goes with them, and they
// are neither hits nor misses.
TEST_F(Phases, TheClockTakesThePlacersBoardAndItsNailsCountNeitherWay) {
    toPhaseOf(false);
    placeNails(true, 4, 0.2f);
    std::vector<Handle<GameObject>> travelling;
    for (Level_17_Nails* n : nails(true)) travelling.push_back(n->gameObject().handle());
    Handle<GameObject> redBoard = board(true)->handle();
    game().timer = 0.2f;
    ASSERT_TRUE(waitFor([&] { return game().phase == 1; }, 1));
    step();
    EXPECT_FALSE(redBoard.get()) << "the board is gone";
    for (const Handle<GameObject>& n : travelling) EXPECT_FALSE(n.get());
    EXPECT_FALSE(hand(true).Tweener.get());
    EXPECT_EQ(game().currentPlayer, Player::Player1);
    EXPECT_EQ(game().blueTurns, 1);
    EXPECT_FALSE(game().timerStart);
    EXPECT_FLOAT_EQ(game().timer, kLaterPhaseSeconds);
    EXPECT_EQ(game().blueSecondsText.get()->text, "30");
    wait(6);
    EXPECT_EQ(game().blueNailLeft, kNailsPerSide);
    EXPECT_EQ(game().redNailLeft, kNailsPerSide);
    EXPECT_EQ(game().blueScore + game().redScore, 0);
    EXPECT_EQ(game().missMarkers, 0);
}

// With an in-level ad due, the roles change a second after the clock runs out. The last nail
// reaches the wall in that second; its board goes with it at the change, and its own change
// never comes: one change for the phase, no win test after the first.
TEST_F(Phases, ALastNailAtTheWallAsTheClockEndsChangesNothingMore) {
    toPhaseOf(false);
    adsMayShow(true);
    placeNails(true, kNailsPerSide, 0.1f);
    Level_17_Nails& last = *nails(true).back();
    ASSERT_EQ(last.id, kLastNailId);
    // The clock runs out just before the last nail arrives.
    ASSERT_TRUE(waitFor([&] { return nailY(last) >= 4.2f; }, 6));
    game().timer = 0.01f;
    step();
    EXPECT_TRUE(game().phaseClosing);
    EXPECT_TRUE(logged("ad", "AdInLevel(0.20)"));
    Handle<Component> h = last.handle();
    bool lastArrived = false;
    ASSERT_TRUE(waitFor(
        [&] {
            if (h.get() && last.atWall) lastArrived = true;
            return game().phase == 1;
        },
        20))
        << "the roles never changed";
    EXPECT_TRUE(lastArrived) << "the last nail reached the wall before the change";
    EXPECT_FALSE(h.get()) << "gone with its board";
    wait(3);
    EXPECT_EQ(game().phase, 1);
    EXPECT_EQ(game().blueTurns, 1) << "one change for the phase";
    EXPECT_FALSE(decided());
    EXPECT_EQ(resultText(), "");
    EXPECT_EQ(game().currentPlayer, Player::Player1);
    EXPECT_EQ(rt().time().timeScale, 1.0f);
    EXPECT_EQ(rt().log().errorCount(), 0u);
}

TEST_F(Phases, AChangeThatComesLateForItsPhaseAndPlayAfterTheWinTestDoNothing) {
    toPhaseOf(false);
    tapEnd(true);
    wait(0.3f);
    game().timer = 0.05f;
    ASSERT_TRUE(waitFor([&] { return game().phase == 1; }, 1));
    // The first phase's change again, by either path.
    game().ChangeTurn(0);
    game()._ResetCustom(0);
    EXPECT_EQ(game().blueTurns, 1);
    EXPECT_EQ(game().phase, 1);
    EXPECT_FALSE(decided());
    // The win test runs (level misses: a draw) with a nail of blue's on its way.
    tapEnd(false);
    wait(0.3f);
    ASSERT_EQ(nails(false).size(), 1u);
    Level_17_Nails& n = *nails(false)[0];
    game().CheckWinCondition();
    ASSERT_TRUE(decided());
    ASSERT_TRUE(untilNailNearsHammer(n, true));
    tapEnd(true);
    wait(2);
    EXPECT_FALSE(n.isNailed) << "no stroke after the win test";
    EXPECT_EQ(game().redNailLeft, kNailsPerSide) << "no miss after the win test";
    EXPECT_EQ(game().missMarkers, 0);
    game().ChangeTurn(1);
    game()._ResetCustom(1);
    EXPECT_EQ(game().blueTurns, 1);
}

// The ad is due: the clock ends, the roles change a second later. In that second the placer's
// taps put nothing down and the clock stays stopped, and a nail on its way down as the clock
// ended is not put on the board.
TEST_F(Phases, NoNailGoesDownBetweenTheClocksEndAndTheChange) {
    toPhaseOf(false);
    adsMayShow(true);
    tapEnd(true);
    wait(0.3f);
    game().timer = 0.01f;
    tapEnd(true);  // its hand reaches out as the clock runs out
    ASSERT_TRUE(game().phaseClosing);
    const int left = game().redNails;
    const int onBoard = int(nails(true).size());
    tapEnd(true);
    tapEnd(true);
    wait(0.15f);
    EXPECT_EQ(game().redNails, left) << "no nail claimed after the clock";
    EXPECT_EQ(int(nails(true).size()), onBoard) << "nothing put down";
    EXPECT_FALSE(game().timerStart) << "the clock did not start again";
    ASSERT_TRUE(waitFor([&] { return game().phase == 1; }, 20));
    EXPECT_FALSE(game().timerStart);
    EXPECT_FLOAT_EQ(game().timer, kLaterPhaseSeconds);
    wait(1);
    EXPECT_FLOAT_EQ(game().timer, kLaterPhaseSeconds) << "blue's clock waits for blue's first nail";
}

// Every nail moves the board on from where it is: one move at a time, at a steady pace.
TEST_F(Phases, TheBoardMovesOnInOneSteadyMove) {
    toPhaseOf(false);
    GameObject* b = board(true);
    const float rest = b->transform().localPosition.y;
    wait(0.5f);
    EXPECT_FLOAT_EQ(b->transform().localPosition.y, rest) << "no nail, no move";
    std::vector<float> steps;
    float last = b->transform().localPosition.y;
    for (int i = 0; i < 5; ++i) {
        fingerDown(kRedFinger, endPoint(true));
        for (int f = 0; f < 18; ++f) {
            step();
            if (f == 0) fingerUp(kRedFinger);
            const float y = b->transform().localPosition.y;
            steps.push_back(y - last);
            last = y;
        }
        EXPECT_EQ(tween::liveCountOf(*b), 1u) << "one move after nail " << i + 1;
    }
    // From the first nail down the board moves up at the pace that would take it to its
    // target in the travel time, frame after frame.
    const float pace = (kBoardTarget - rest) / kBoardTravelTime * Engine::kHeadlessFrame;
    for (size_t i = 8; i < steps.size(); ++i) EXPECT_NEAR(steps[i], pace, pace * 0.05f) << "frame " << i;
}

}  // namespace
}  // namespace fo::game::testing
