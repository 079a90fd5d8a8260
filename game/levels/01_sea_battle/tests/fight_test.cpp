// The fight: whose shot a tap is and when the next one is taken, what a landing marks, the
// reveal of a sunk ship, the eighteenth hit and the 0.7 s before the win screen, through
// which a restart does nothing, and balls that go when they land.
#include "game/levels/01_sea_battle/tests/sea_fixture.hpp"

namespace fo::game::testing {
namespace {

class FightTest : public SeaBattleTest {
protected:
    // A press on the cell; the time it was taken.
    float shootAt(Level_01_Cell& c, int finger = kRedHand) {
        // Press and release each get a frame of their own. The time is read between them, because
        // the waits that follow are measured from the frame that took the press.
        fingerDown(finger, screen(worldOf(c.gameObject())));
        step();
        const float at = now();
        fingerUp(finger);
        step();
        return at;
    }
    // Waits for a point on the clock rather than for a length of time, so the frames `shootAt`
    // spends do not add up. The small slack absorbs float rounding, and after ten seconds it gives
    // up without failing, leaving that to the checks that follow.
    void until(float t) {
        waitFor([&] { return now() >= t - 1e-4f; }, 10.0f);
    }
    // The comparison is exact, so a tint partway between the two colours does not pass.
    bool tintIs(Color c) { return game()->bgSprite->color == c; }
};

// The last two flags are separate because both can be false: while a shot is being settled red may
// not fire, yet the turn is still red's.
struct TurnCase {
    const char* name;
    bool firstHits;
    float after;          // seconds from the first shot
    bool redFiresAgain;   // a red tap then is taken
    bool blueToFire;      // the turn has passed
};
void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.name; }

class TurnTest : public FightTest, public ::testing::WithParamInterface<TurnCase> {};

// Red may fire again 1.35 s after a hit, and blue gets the turn 1.75 s after a miss. Each moment
// is sampled from both sides, at 1.30 and 1.38 s and at 1.70 and 1.78 s.
TEST_P(TurnTest, AHitKeepsTheTurnAndAMissPassesItHalfASecondAfterLanding) {
    const TurnCase& c = GetParam();
    Level_01& g = toTheFight(false);
    ASSERT_TRUE(g.firing(true));
    Level_01_Cell& first = *unfired(false, c.firstHits).front();
    const float t0 = shootAt(first);
    EXPECT_TRUE(first.isHit);
    until(t0 + c.after);
    EXPECT_EQ(g.firing(false), c.blueToFire);
    // The state says whose turn it is, not whether a tap is taken: 1.30 s after a hit it is still
    // `Player1Turn`, though red's tap does nothing.
    EXPECT_EQ(g.currentState, c.blueToFire ? GameState::Player2Turn : GameState::Player1Turn);
    EXPECT_TRUE(tintIs(c.blueToFire ? g.blueBGColor : g.redBGColor));
    // An empty cell, so this second shot cannot add to `redWins`, which is checked below for the
    // first shot alone.
    Level_01_Cell& second = *unfired(false, false).back();
    shootAt(second);
    EXPECT_EQ(second.isHit, c.redFiresAgain);
    EXPECT_EQ(g.redWins, c.firstHits ? 1 : 0);
}

// The names write 1.35 as `1_35` because GoogleTest allows only letters, digits and underscores in
// them.
INSTANTIATE_TEST_SUITE_P(
    Turns, TurnTest,
    ::testing::Values(TurnCase{"AfterAHitNotBefore1_35s", true, 1.30f, false, false},
                      TurnCase{"AfterAHitAt1_35s", true, 1.38f, true, false},
                      TurnCase{"AfterAMissRedStillUpAt1_7s", false, 1.70f, false, false},
                      TurnCase{"AfterAMissBluesAt1_75s", false, 1.78f, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FightTest, AFiredCellOrAnOwnCellTakesNoShotAndTheOtherSideFiresInItsTurn) {
    Level_01& g = toTheFight(false);
    Level_01_Cell& hit = *unfired(false, true).front();
    shootAt(hit);
    // Past the 1.35 s after which red may fire again, so the three taps below are refused for
    // their cells and not for coming too early.
    wait(1.5f);
    const int shots = cannon(true).shots;
    shootAt(hit);
    shootAt(*unfired(true, false).front());  // red's own grid
    shootAt(*unfired(true, true).front());
    EXPECT_EQ(cannon(true).shots, shots);
    // A refused tap does not cost red the turn.
    EXPECT_TRUE(g.firing(true));
    // A miss, and blue's turn: blue fires at red's grid, red's taps do nothing.
    Level_01_Cell& miss = *unfired(false, false).front();
    shootAt(miss);
    // This lands 0.05 s into the flight; waiting one flight time more then ends 0.05 s after the
    // landing, when the cross has replaced the aim marker.
    wait(Level_01_Cannon::kAimSeconds + 0.05f);
    EXPECT_TRUE(shown(miss.crossHair)) << "the aim marker while the ball flies";
    wait(Level_01_Cannon::kFlightSeconds);
    EXPECT_TRUE(shown(miss.crossImg));
    EXPECT_FALSE(shown(miss.crossHair));
    EXPECT_FALSE(miss.render->enabled());
    wait(0.6f);
    ASSERT_TRUE(g.firing(false));
    shootAt(*unfired(false, false).front());
    // The one extra shot is the miss; red's tap in blue's turn added nothing.
    EXPECT_EQ(cannon(true).shots, shots + 1);
    Level_01_Cell& target = *unfired(true, true).front();
    shootAt(target, kBlueHand);
    EXPECT_TRUE(target.isHit);
    wait(kShotSeconds);
    EXPECT_TRUE(shown(target.Blacktile) && shown(target.firePar));
    EXPECT_EQ(g.blueWins, 1);
    EXPECT_EQ(g.blueWinText->text, "1");
}

TEST_F(FightTest, AShipIsRevealedAtItsLastHitDarkAndInSight) {
    Level_01& g = toTheFight(false);
    Level_01_Item& s = ship(false, 4);  // two cells
    ASSERT_EQ(s.myCells.size(), 2u);
    EXPECT_FALSE(s.myRenderer->enabled()) << "hidden for the fight";
    shootAt(*s.myCells[0].get());
    wait(1.5f);
    EXPECT_FALSE(s.isReveal);
    EXPECT_FALSE(s.myRenderer->enabled());
    EXPECT_TRUE(shown(s.myUIObj));
    shootAt(*s.myCells[1].get());
    wait(1.5f);
    EXPECT_TRUE(s.isReveal);
    EXPECT_TRUE(s.myRenderer->enabled()) << "a sunk ship shows";
    EXPECT_FLOAT_EQ(s.myRenderer->color.a, 1);
    // Comparing the first shape's colour is enough to tell the dark picture from the usual one.
    // `std::get` throws if that shape is not a polygon.
    EXPECT_EQ(std::get<SpritePolygon>(s.myRenderer->sprite.shapes[0]).color,
              std::get<SpritePolygon>(s.blackSprite.shapes[0]).color);
    EXPECT_FALSE(shown(s.myUIObj)) << "its icon in red's roster goes";
    for (const auto& h : s.myCells) {
        EXPECT_TRUE(shown(h->findPar));
        EXPECT_FALSE(shown(h->Blacktile));
        EXPECT_FALSE(shown(h->firePar));
    }
    // `redWins` counts cells hit, not ships sunk, so one two-cell ship gives 2.
    EXPECT_EQ(g.redWins, 2);
}

TEST_F(FightTest, AgainstTheComputerRedSeesItsOwnFleetFaintlyUntilAShipSinks) {
    toTheFight(true);
    for (const auto& h : grid(true).myItems) {
        EXPECT_TRUE(h->myRenderer->enabled());
        EXPECT_FLOAT_EQ(h->myRenderer->color.a, Level_01_Item::kFleetAlpha);
        EXPECT_FALSE(h->collider->enabled());
    }
    for (const auto& h : grid(false).myItems) EXPECT_FALSE(h->myRenderer->enabled());
    // Sunk by hand here: the computer's shots are its own test's.
    Level_01_Item& s = ship(true, 5);
    // Marking the cells alone reveals nothing; the call after it looks at them, finds all hit and
    // brings the faint ship to full opacity.
    for (const auto& c : s.myCells) c->isHit = true;
    s.CheckMyCellsToReavelMe();
    EXPECT_FLOAT_EQ(s.myRenderer->color.a, 1);
}

TEST_F(FightTest, AShipWithACellPointThatFoundNoCellIsNeverRevealedAndTheComputerPassesTheGap) {
    toTheFight(true, Difficulty::Hard);
    Level_01_Item& s = ship(true, 2);  // three cells
    Level_01_Cell& first = *s.myCells[0].get();
    Level_01_Cell& last = *s.myCells[2].get();
    // Stands for a cell point that found no cell: the ship keeps three entries with the middle one
    // empty. `ShipCheck` must step over it to the third, and the reveal must not take it for a
    // hit.
    s.myCells[1] = {};
    first.isHit = true;
    s.CheckMyCellsToReavelMe();
    EXPECT_FALSE(s.isReveal);
    ai().ShipCheck(first);
    EXPECT_EQ(ai().nextHitCell.get(), &last);
    last.isHit = true;
    s.CheckMyCellsToReavelMe();
    EXPECT_FALSE(s.isReveal) << "a gap in its cells is not a sunk ship";
    // The earlier call left this true, so it is cleared to let the next result speak for itself.
    ai().isHit = false;
    ai().ShipCheck(last);
    EXPECT_FALSE(ai().isHit);
}

TEST_F(FightTest, TheEighteenthHitDecidesOnceAndARestartBeforeTheWinScreenDoesNothing) {
    Level_01& g = toTheFight(false);
    std::vector<Level_01_Cell*> ships = unfired(false, true);
    ASSERT_EQ(ships.size(), 18u);
    float last = 0;
    for (Level_01_Cell* c : ships) {
        last = shootAt(*c);
        // Each hit keeps red's turn, and 1.38 s is just past the 1.35 s wait, so the next tap is
        // taken. After the last hit the same wait ends just after the decision and well before the
        // win screen.
        until(last + 1.38f);
    }
    // ReShoot came 0.1 s after the landing: the decision, and the win screen 0.7 s after it.
    EXPECT_EQ(g.redWins, 18);
    EXPECT_EQ(g.currentState, GameState::GameOver);
    // The generation is compared as well as the state, so a restart that got through would show
    // even if the state looked the same.
    const uint64_t generation = g.matchGeneration();
    g.RestartGame();  // the button in the 0.7 s
    EXPECT_EQ(g.matchGeneration(), generation);
    EXPECT_EQ(g.currentState, GameState::GameOver);
    Level_01_Cell& more = *unfired(false, false).front();
    shootAt(more);
    EXPECT_FALSE(more.isHit) << "no more firing once decided";
    // Aim, flight and `ReShoot` come to 1.35 s and the winner's delay adds 0.7, so the screen is
    // due 2.05 s after the last tap: it is looked for at 2.00 and again at 2.10.
    until(last + Level_01_Cannon::kAimSeconds + Level_01_Cannon::kFlightSeconds + Level_01_Cannon::kReShootDelay +
          Level_01::kWinnerDelay - 0.05f);
    EXPECT_FALSE(shown(ui().RedWinScreen));
    wait(0.1f);
    EXPECT_TRUE(shown(ui().RedWinScreen));
    EXPECT_EQ(prefs().getInt("SeaBattle_Red"), 1);
    // A second later the stored win is still 1, so the decision was not counted twice.
    wait(1.0f);
    EXPECT_EQ(prefs().getInt("SeaBattle_Red"), 1);
    EXPECT_EQ(prefs().getInt("SeaBattle_Blue"), 0);
}

TEST_F(FightTest, EachBallGoesWhenItLands) {
    toTheFight(false);
    // Ship cells keep the turn with red, so all five shots come from the same cannon without blue
    // firing between them.
    std::vector<Level_01_Cell*> targets = unfired(false, true);
    for (int i = 0; i < 5; ++i) {
        shootAt(*targets[size_t(i)]);
        wait(0.6f);
        EXPECT_EQ(objectsNamed("Ball"), 1) << "in flight";
        // With the 0.6 s before it this makes 1.4 s, past both the landing and the 1.35 s wait, so
        // the next round's tap is taken.
        wait(0.8f);
        EXPECT_EQ(objectsNamed("Ball"), 0) << "after landing";
    }
}

}  // namespace
}  // namespace fo::game::testing
