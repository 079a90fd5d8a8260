// The computer's shots: Medium's sure hit every fifth move, Hard's every third counted move
// and its uncounted follow-ups that finish a ship it has hit, and what each draw does when
// few cells are left to draw from.
#include <map>
#include <set>

#include "game/levels/01_sea_battle/tests/sea_fixture.hpp"

namespace fo::game::testing {
namespace {

class ComputerTest : public SeaBattleTest {
protected:
    // One shot as it stood in the frame it was fired, copied out because `lastShot` and `counter`
    // change with the next one.
    struct Move {
        Level_01_AI::Shot shot;
        int counter;
        const Level_01_Cell* cell;
        bool hit;
        bool shipHadCellsLeft;  // the ship hit still had cells not fired at
    };

    // Plays red's turns as misses until the computer has fired `shots` times (or the match
    // is over), writing down each of its shots.
    std::vector<Move> computerShots(Level_01& g, size_t shots) {
        std::vector<Move> moves;
        int seen = 0;
        // The frame cap ends a match that stalls instead of looping for good, so fewer than
        // `shots` moves can come back and callers check the size first.
        for (int frame = 0; frame < 60 * 900 && moves.size() < shots && g.currentState != GameState::GameOver; ++frame) {
            if (g.firing(true) && !cannon(true).isHit) {
                std::vector<Level_01_Cell*> empty = unfired(false, false);
                // A red hit would keep the turn and count towards red's win, so with no empty cell
                // left the run stops rather than fire at a ship.
                if (empty.empty()) break;
                tapCell(*empty.front());
                continue;
            }
            step();
            // `shotsFired` moving is the sign of a new shot; a frame without one has nothing to
            // write down.
            if (ai().shotsFired == seen) continue;
            seen = ai().shotsFired;
            const Level_01_Cell* target = nullptr;
            for (Level_01_Cell* c : grid(true).cells())
                if (c->isHit && !fired_.count(c)) target = c;
            fired_.insert(target);
            // The target is already marked as hit here, so only the ship's other cells count: the
            // first hit on a two-cell ship gives true, the second false. A cell point that found
            // no cell is passed over.
            bool left = false;
            if (target && target->isUsed)
                for (const auto& h : target->myItem->myCells) left = left || (h.get() && !h->isHit);
            moves.push_back({ai().lastShot, ai().counter, target, target && target->isUsed, left});
        }
        return moves;
    }

private:
    std::set<const Level_01_Cell*> fired_;
};

// Sixteen moves reach one past the third sure one: index 4 has counter 5, index 9 has 10 and index
// 14 has 15, and index 15 must be random again.
TEST_F(ComputerTest, MediumHitsForSureOnMovesFiveTenAndFifteen) {
    Level_01& g = toTheFight(true, Difficulty::Medium);
    const std::vector<Move> moves = computerShots(g, 16);
    ASSERT_GE(moves.size(), 16u);
    for (size_t i = 0; i < moves.size(); ++i) {
        const Move& m = moves[i];
        SCOPED_TRACE("move " + std::to_string(i + 1));
        EXPECT_EQ(m.counter, int(i) + 1) << "every Medium move counts";
        const bool sure = m.counter % 5 == 0;
        EXPECT_EQ(m.shot, sure ? Level_01_AI::Shot::Sure : Level_01_AI::Shot::Random);
        // A random shot may hit by luck, so only the sure ones are held to a result.
        if (sure) {
            EXPECT_TRUE(m.hit);
        }
    }
}

// Replays the recorded shots against a tally of its own. Say a random shot with counter 2 hits a
// fresh three-cell ship: two follow-ups come, both still at counter 2, and the next shot has
// counter 3 and is sure.
TEST_F(ComputerTest, HardHitsForSureEveryThirdCountedMoveAndFinishesWhatItHits) {
    for (uint64_t seed : {1u, 5u}) {
        SCOPED_TRACE(seed);
        boot(seed);
        Level_01& g = toTheFight(true, Difficulty::Hard);
        const std::vector<Move> moves = computerShots(g, 30);
        // Thirty are asked for but twenty are enough, since the match can be over before the
        // thirtieth.
        ASSERT_GE(moves.size(), 20u);
        int counted = 0, followUps = 0;
        for (size_t i = 0; i < moves.size(); ++i) {
            const Move& m = moves[i];
            SCOPED_TRACE("shot " + std::to_string(i + 1));
            // What a shot must be follows from the one before it: a hit that left the ship
            // unfinished demands a follow-up, while a miss or a sinking hit returns to counted
            // moves.
            const bool finishing = i > 0 && moves[i - 1].hit && moves[i - 1].shipHadCellsLeft;
            if (finishing) {
                ++followUps;
                EXPECT_EQ(m.shot, Level_01_AI::Shot::FollowUp);
                EXPECT_TRUE(m.hit);
                EXPECT_EQ(m.cell->myItem.get(), moves[i - 1].cell->myItem.get()) << "the same ship, to its end";
                EXPECT_EQ(m.counter, counted) << "a follow-up is not counted";
                continue;
            }
            ++counted;
            EXPECT_EQ(m.counter, counted);
            EXPECT_EQ(m.shot, counted % 3 == 0 ? Level_01_AI::Shot::Sure : Level_01_AI::Shot::Random);
            if (counted % 3 == 0) {
                EXPECT_TRUE(m.hit);
            }
        }
        // Without this the test would also pass if no shot had ever taken the follow-up branch.
        EXPECT_GT(followUps, 0);
    }
}

TEST_F(ComputerTest, HardFinishesAShipFromItsFarEnd) {
    toTheFight(true, Difficulty::Hard);
    Level_01_Item& s = ship(true, 0);  // four cells
    ASSERT_EQ(s.myCells.size(), 4u);
    // A hit on its second cell, then each follow-up on the last cell not fired at.
    std::vector<const Level_01_Cell*> order;
    // Starting inside the ship leaves cells on both sides of the hit, so the order 1, 3, 2, 0
    // shows that the search goes by the far end and not by the nearest neighbour.
    Level_01_Cell* hit = s.myCells[1].get();
    for (int i = 0; i < 4 && hit; ++i) {
        order.push_back(hit);
        hit->isHit = true;
        // Both results are cleared before the call, so what is read afterwards comes from this
        // `ShipCheck` and not from the round before.
        ai().isHit = false;
        ai().nextHitCell = {};
        ai().ShipCheck(*hit);
        // `isHit` tells whether a next cell was found. After the fourth cell it stays false, which
        // leaves `hit` null for the last check.
        hit = ai().isHit ? ai().nextHitCell.get() : nullptr;
    }
    const std::vector<const Level_01_Cell*> expected{s.myCells[1].get(), s.myCells[3].get(), s.myCells[2].get(),
                                                     s.myCells[0].get()};
    EXPECT_EQ(order, expected);
    EXPECT_EQ(hit, nullptr) << "nothing left of it to finish";
}

// How many cells of each kind stay open on red's grid, which draw is called, and what kind of shot
// it must report.
struct DrawCase {
    const char* name;
    int shipCellsLeft, emptyCellsLeft;
    bool sure;
    Level_01_AI::Shot expected;
};
void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.name; }

// The fixture already has GoogleTest's `Test` as a base, so the parameter comes through
// `WithParamInterface`; `TestWithParam` would bring in a second one.
class DrawTest : public ComputerTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(DrawTest, ADrawPicksAmongTheCellsItMayFireAtAndNoneMeansNoShot) {
    const DrawCase& c = GetParam();
    Level_01& g = toTheFight(true, Difficulty::Medium);
    // A miss hands the turn to the computer, whose own activity is then stopped so that the shots
    // counted below are the ones this test asks for.
    tapCell(*unfired(false, false).front());
    ASSERT_TRUE(waitFor([&] { return g.firing(false); }, 3.0f));
    ai().stopActivity();
    // Every cell of red's grid fired at but the ones the case leaves.
    std::vector<Level_01_Cell*> ships = unfired(true, true), empties = unfired(true, false);
    std::set<Level_01_Cell*> left;
    for (int i = 0; i < int(ships.size()); ++i)
        if (i < c.shipCellsLeft) left.insert(ships[size_t(i)]);
        else ships[size_t(i)]->isHit = true;
    for (int i = 0; i < int(empties.size()); ++i)
        if (i < c.emptyCellsLeft) left.insert(empties[size_t(i)]);
        else empties[size_t(i)]->isHit = true;
    std::map<Level_01_Cell*, int> picked;
    // Forty rounds make a cell that is never drawn unlikely to be chance: with four equally likely
    // cells, some cell is left out about 4 times in 100,000.
    for (int round = 0; round < 40; ++round) {
        const int before = ai().shotsFired;
        const bool fired = c.sure ? ai().SureShot() : ai().RandomShot();
        EXPECT_EQ(ai().lastShot, c.expected);
        EXPECT_EQ(fired, c.expected != Level_01_AI::Shot::None);
        EXPECT_EQ(ai().shotsFired, before + (fired ? 1 : 0));
        Level_01_Cell* target = nullptr;
        // Each round puts its cell back, so at most one open cell is marked here. A shot at a cell
        // already fired at marks none of them, and `target` stays null.
        for (Level_01_Cell* l : left)
            if (l->isHit) target = l;
        if (!fired) {
            EXPECT_EQ(target, nullptr);
            continue;
        }
        ASSERT_NE(target, nullptr) << "a cell it may not fire at";
        if (c.sure && c.shipCellsLeft > 0) {
            EXPECT_TRUE(target->isUsed);
        }
        ++picked[target];
        // The shot taken back before the barrel has turned, so the next draw has the same
        // cells to pick from.
        cannon(false).ClearBalls();
        target->isHit = false;
        ai().cancelInvoke();
    }
    if (c.expected == Level_01_AI::Shot::None) return;
    // A sure draw keeps to ship cells while there are any: with 3 ship and 5 empty cells open the
    // pool is 3, not 8. With no ship cell open it is whatever is left, and a random draw with 2
    // and 2 has 4.
    const size_t pool = c.sure && c.shipCellsLeft > 0 ? size_t(c.shipCellsLeft) : left.size();
    EXPECT_EQ(picked.size(), pool) << "every cell it may fire at is drawn sometimes";
}

// The five empty cells in the first case are there to catch a sure draw that strays from the
// ships; the second case shows the same call falling back to a random shot.
INSTANTIATE_TEST_SUITE_P(
    Draws, DrawTest,
    ::testing::Values(DrawCase{"SureAmongThreeShipCells", 3, 5, true, Level_01_AI::Shot::Sure},
                      DrawCase{"SureWithNoShipCellFiresAtRandom", 0, 3, true, Level_01_AI::Shot::Random},
                      DrawCase{"RandomAmongFourCells", 2, 2, false, Level_01_AI::Shot::Random},
                      DrawCase{"SureWithNothingLeftFiresNot", 0, 0, true, Level_01_AI::Shot::None},
                      DrawCase{"RandomWithNothingLeftFiresNot", 0, 0, false, Level_01_AI::Shot::None}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fo::game::testing
