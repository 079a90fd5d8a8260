// Laying out a fleet by hand: a dragged ship colours the cells under it, snaps its first
// cell onto the grid and finds its cells when let go; let go outside the grid it sails back
// to the panel; one ship of a grid moves at a time; and Save is refused while two ships
// overlap.
#include <cmath>

#include "game/levels/01_sea_battle/tests/sea_fixture.hpp"

namespace fo::game::testing {
namespace {

class PlacementTest : public SeaBattleTest {};

struct DropCase {
    const char* name;
    int shipIndex, column, row;         // where the finger brings the ship's first cell
    int expectColumn, expectRow;        // where it comes to rest
};
void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }

class DropTest : public PlacementTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropTest, TheShipSnapsOntoItsCellsColouringThemAsItGoes) {
    const DropCase& c = GetParam();
    play(false);
    Level_01_Item& s = ship(true, c.shipIndex);
    const int n = s.size.x;
    fingerDown(kRedHand, screen(worldOf(s.gameObject())));
    step();
    const Vec2 from = worldOf(s.gameObject());
    // The finger may go beyond the grid's edge: the ship stays on it.
    const float overshoot = float(c.column - c.expectColumn) * 0.6f;
    const Vec2 to = shipAt(s, c.expectColumn, c.expectRow) + Vec2{overshoot, 0};
    for (int i = 1; i <= 10; ++i) {
        fingerMove(kRedHand, screen(Vec2::lerp(from, to, float(i) / 10)));
        step();
    }
    // Held: green under the ship, the rest plain, in the frame the ship moved in.
    for (int col = 0; col < 10; ++col) {
        const bool under = col >= c.expectColumn && col < c.expectColumn + n;
        EXPECT_EQ(cell(true, col, c.expectRow).tint, under ? Level_01_Cell::kOneShip : Level_01_Cell::kPlain) << col;
    }
    fingerUp(kRedHand);
    step();
    EXPECT_TRUE(s.isPlaced && s.isInGrid && !s.isDrag);
    ASSERT_EQ(s.myCells.size(), size_t(n));
    for (int k = 0; k < n; ++k) {
        Level_01_Cell& under = cell(true, c.expectColumn + k, c.expectRow);
        EXPECT_EQ(s.myCells[size_t(k)].get(), &under) << "cell point " << k;
        EXPECT_EQ(under.tint, Level_01_Cell::kPlaced);
        EXPECT_TRUE(under.isUsed);
        EXPECT_EQ(under.myItem.get(), &s);
    }
    EXPECT_NEAR(s.transform().lossyScale().x, 1, 1e-4) << "the panel's scale is gone on the grid";
    EXPECT_EQ(s.gameObject().parent(), grid(true).fleetParent.get());
    EXPECT_FALSE(grid(true).cells().front()->collider->enabled()) << "the cells go quiet after the drop";
}

INSTANTIATE_TEST_SUITE_P(Drops, DropTest,
                         ::testing::Values(DropCase{"FourInTheMiddle", 0, 3, 4, 3, 4},
                                           DropCase{"ThreeInTheFirstCorner", 2, 0, 0, 0, 0},
                                           DropCase{"TwoOnTheTopRow", 5, 8, 9, 8, 9},
                                           DropCase{"FourPushedPastTheRightEdge", 1, 9, 6, 6, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlacementTest, LetGoOutsideTheGridTheShipSailsBackInAQuarterSecond) {
    play(false);
    Level_01_Item& s = ship(true, 3);
    GameObject* panel = grid(true).shipsPanel.get();
    const Vec3 home = s.transform().position();
    dragShip(s, home.xy() + Vec2{0.8f, -1.2f});  // over the dock, short of the grid
    EXPECT_TRUE(s.isReturning);
    EXPECT_FALSE(s.isInGrid);
    EXPECT_EQ(s.gameObject().parent(), panel);
    wait(0.2f);
    EXPECT_TRUE(s.isReturning);
    wait(0.1f);
    EXPECT_FALSE(s.isReturning);
    EXPECT_NEAR(Vec3::distance(s.transform().position(), home), 0, 1e-3);
    EXPECT_NEAR(s.transform().lossyScale().x, panel->transform().lossyScale().x, 1e-4);
    EXPECT_EQ(s.myRenderer->sortingOrder, s.sortingOrderNum);
    // Back in the panel it can be taken again.
    EXPECT_TRUE(s.mayBeDragged());
}

TEST_F(PlacementTest, OneShipOfAGridMovesAtATimeSoTheFirstStillFindsItsCells) {
    play(false);
    Level_01_Item& a = ship(true, 0);
    Level_01_Item& b = ship(true, 2);
    const Vec3 bHome = b.transform().position();
    fingerDown(kRedHand, screen(worldOf(a.gameObject())));
    fingerDown(kBlueHand, screen(worldOf(b.gameObject())));
    step();
    EXPECT_TRUE(a.isDrag);
    EXPECT_FALSE(b.isDrag) << "a second ship of the same grid";
    fingerMove(kBlueHand, screen(shipAt(b, 1, 1)));
    step();
    EXPECT_NEAR(Vec3::distance(b.transform().position(), bHome), 0, 1e-4);
    const Vec2 from = worldOf(a.gameObject()), to = shipAt(a, 4, 7);
    for (int i = 1; i <= 8; ++i) {
        fingerMove(kRedHand, screen(Vec2::lerp(from, to, float(i) / 8)));
        step();
    }
    fingerUp(kRedHand);
    step();
    fingerUp(kBlueHand);
    step();
    for (int k = 0; k < 4; ++k) EXPECT_EQ(a.myCells[size_t(k)].get(), &cell(true, 4 + k, 7)) << k;
    EXPECT_FALSE(b.isInGrid || b.isReturning);
    // Once the first is down, the other may go.
    dragShip(b, shipAt(b, 1, 1));
    EXPECT_TRUE(b.isPlaced);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(b.myCells[size_t(k)].get(), &cell(true, 1 + k, 1));
}

TEST_F(PlacementTest, SaveIsRefusedWhileTwoShipsOverlapAndTakenOnceTheyDoNot) {
    Level_01& g = play(false);
    pressRandom(true);
    wait(kLayoutSeconds);
    ASSERT_TRUE(shown(grid(true).SaveButton->gameObject().handle()));
    Level_01_Item& a = ship(true, 0);
    Level_01_Item& b = ship(true, 4);
    const Level_01_Cell* under = a.myCells[1].get();
    ASSERT_NE(under, nullptr);
    dragShip(b, shipAt(b, under->column, under->row));
    ASSERT_TRUE(grid(true).CheckAnyThingIsOverrided());
    EXPECT_EQ(cell(true, under->column, under->row).tint, Level_01_Cell::kOverlap);
    pressSave(true);
    EXPECT_FALSE(grid(true).isItemPlaced) << "a fleet of fewer than 18 cells can never be sunk";
    EXPECT_TRUE(shown(g.RedPlacementPanelUI));
    EXPECT_EQ(grid(true).statusText->text, grid(true).overlapHint);
    // Row 9 is free: the random layout fills at most seven rows from the bottom.
    dragShip(b, shipAt(b, 0, 9));
    EXPECT_FALSE(grid(true).CheckAnyThingIsOverrided());
    pressSave(true);
    EXPECT_TRUE(grid(true).isItemPlaced);
    int used = 0;
    for (const Level_01_Cell* c : grid(true).cells()) used += c->isUsed;
    EXPECT_EQ(used, 18);
}

TEST_F(PlacementTest, BluesShipsLeaveTheirTurnedPanelUnturnedAndFindTheirCells) {
    Level_01& g = play(false);
    layOut(true);
    ASSERT_TRUE(shown(g.BluePlacementPanelUI));
    Level_01_Item& s = ship(false, 2);
    EXPECT_NEAR(std::fabs(s.transform().rotationZ()), 180, 1e-3) << "it lies in blue's panel, read from the top";
    dragShip(s, shipAt(s, 5, 2), kBlueHand);
    ASSERT_TRUE(s.isPlaced);
    EXPECT_NEAR(s.transform().rotationZ(), 0, 1e-3);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(s.myCells[size_t(k)].get(), &cell(false, 5 + k, 2)) << k;
}

TEST_F(PlacementTest, NeitherTheComputersFleetNorTheSideNotPlacingCanBeDragged) {
    play(true);
    Level_01_Item& blue = ship(false, 0);
    EXPECT_FALSE(blue.mayBeDragged()) << "blue's panel before red has saved";
    layOut(true);
    wait(0.2f);
    EXPECT_FALSE(blue.mayBeDragged()) << "the computer lays out its own fleet";
    EXPECT_FALSE(ship(true, 0).mayBeDragged()) << "red's layout is saved";
}

}  // namespace
}  // namespace fo::game::testing
