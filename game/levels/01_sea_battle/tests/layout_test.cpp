// The Random button's layout, seed by seed: a ship a row from the bottom row up with at most
// one row left empty, every ship inside the grid, on its cells and in sight, and no two on
// one cell, even when Random is pressed again while it runs. Random and Save do nothing
// once the layout is saved, and the computer's fleet is laid out once.
#include <algorithm>
#include <set>

#include "game/levels/01_sea_battle/tests/sea_fixture.hpp"

namespace fo::game::testing {
namespace {

class LayoutTest : public SeaBattleTest {
protected:
    // Each ship's row, checked against the grid; the rows from the bottom.
    std::vector<int> checkLayout(bool red, int rows = 10) {
        std::vector<int> used;
        std::set<const Level_01_Cell*> taken;
        for (const auto& h : grid(red).myItems) {
            Level_01_Item& s = *h.get();
            SCOPED_TRACE(s.gameObject().name);
            EXPECT_TRUE(s.isInGrid && s.isPlaced);
            EXPECT_TRUE(s.gameObject().activeInHierarchy()) << "a ship left under the hidden panel";
            EXPECT_NEAR(s.transform().lossyScale().x, 1, 1e-4);
            EXPECT_NEAR(s.transform().rotationZ(), 0, 1e-3);
            int row = -1;
            for (size_t k = 0; k < s.myCells.size(); ++k) {
                const Level_01_Cell* c = s.myCells[k].get();
                EXPECT_NE(c, nullptr) << "cell point " << k << " found no cell";
                if (!c) continue;
                EXPECT_TRUE(taken.insert(c).second) << "two ships on cell " << c->column << " " << c->row;
                EXPECT_LT(c->row, rows);
                if (k == 0) row = c->row;
                EXPECT_EQ(c->row, row) << "ships lie along a row";
                if (k > 0 && s.myCells[k - 1].get()) {
                    EXPECT_EQ(c->column, s.myCells[k - 1]->column + 1);
                }
                EXPECT_NEAR(Vec2::distance(worldOf(c->gameObject()), worldOf(*s.myAllPoints[k].get())), 0, 1e-3)
                    << "a cell point off its cell's centre";
            }
            used.push_back(row);
        }
        EXPECT_EQ(taken.size(), 18u);
        EXPECT_FALSE(grid(red).CheckAnyThingIsOverrided());
        std::sort(used.begin(), used.end());
        return used;
    }
    // One ship a row from row 0, skipping at most one.
    static void expectRowsFromTheBottom(const std::vector<int>& rows) {
        std::set<int> distinct(rows.begin(), rows.end());
        EXPECT_EQ(distinct.size(), rows.size()) << "two ships on one row";
        // Sorted and distinct: what the top row has above its count is the rows left empty.
        const int skipped = rows.back() - int(rows.size() - 1);
        EXPECT_GE(rows.front(), 0);
        EXPECT_LE(skipped, 1) << "more than one row left empty";
    }
};

class SeededLayoutTest : public LayoutTest, public ::testing::WithParamInterface<uint64_t> {};

TEST_P(SeededLayoutTest, OneShipARowFromTheBottomInsideTheGridOnItsCells) {
    boot(GetParam());
    play(false);
    pressRandom(true);
    wait(kLayoutSeconds);
    expectRowsFromTheBottom(checkLayout(true));
    EXPECT_FALSE(shown(grid(true).shipsPanel));
    EXPECT_TRUE(shown(grid(true).SaveButton->gameObject().handle()));
}

TEST_P(SeededLayoutTest, RandomPressedAgainWhileItRunsMakesOneLayout) {
    boot(GetParam());
    play(false);
    pressRandom(true);
    pressRandom(true);  // two frames later, the first layout half made
    wait(kLayoutSeconds);
    expectRowsFromTheBottom(checkLayout(true));
    EXPECT_TRUE(logged("debug", "Random ignored: a layout is being made"));
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeededLayoutTest, ::testing::Values(1u, 2u, 3u, 7u, 11u, 19u, 42u, 101u));

TEST_F(LayoutTest, TheBluePanelsLayoutTurnsItsShipsOntoTheUnturnedGrid) {
    play(false);
    layOut(true);
    pressRandom(false);
    wait(kLayoutSeconds);
    expectRowsFromTheBottom(checkLayout(false));
}

TEST_F(LayoutTest, AGridWithNoRowToSpareLeavesNoneEmptyAndOneTooShortStaysInRange) {
    // A grid of exactly six rows can skip none; one of five cannot hold the sixth ship.
    for (int rows : {6, 5}) {
        SCOPED_TRACE(rows);
        for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
            boot(seed, [rows](GameObject& root) {
                buildLevel01(root);
                root.getComponent<Level_01>()->gridSystemRed->gridHeight = rows;
            });
            play(false);
            pressRandom(true);
            wait(kLayoutSeconds);
            int laid = 0;
            std::set<int> seen;
            for (const auto& h : grid(true).myItems) {
                if (!h->isInGrid) continue;
                ++laid;
                ASSERT_NE(h->myCells.front().get(), nullptr);
                seen.insert(h->myCells.front()->row);
            }
            EXPECT_EQ(laid, std::min(rows, 6));
            EXPECT_EQ(int(seen.size()), laid);
            EXPECT_EQ(*seen.rbegin(), laid - 1) << "no row left empty";
            EXPECT_EQ(shown(grid(true).SaveButton->gameObject().handle()), rows >= 6) << "Save waits for every ship";
        }
    }
}

TEST_F(LayoutTest, RandomAndSaveDoNothingOnceTheLayoutIsSaved) {
    play(false);
    layOut(true);
    std::vector<Vec3> before;
    for (const auto& h : grid(true).myItems) before.push_back(h->transform().position());
    grid(true).OnRandomButton();  // as a key would, the button being hidden
    wait(kLayoutSeconds);
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_NEAR(Vec3::distance(grid(true).myItems[i]->transform().position(), before[i]), 0, 1e-5);
    EXPECT_TRUE(logged("debug", "Random ignored: the layout is saved"));
    grid(true).OnSaveButton();
    EXPECT_TRUE(logged("debug", "Save ignored: the layout is already saved"));
    EXPECT_TRUE(shown(game()->BluePlacementPanelUI)) << "blue is still placing";
}

TEST_F(LayoutTest, ASecondRedSaveStartsNoSecondComputerLayout) {
    Level_01& g = play(true);
    pressRandom(true);
    wait(kLayoutSeconds);
    grid(true).OnSaveButton();
    grid(true).OnSaveButton();  // two presses before the panel went
    EXPECT_EQ(grid(false).runningRoutines(), 1u);
    ASSERT_TRUE(waitFor([&] { return g.fightStarted; }, 3.0f));
    expectRowsFromTheBottom(checkLayout(false));
    for (const auto& h : grid(false).myItems) EXPECT_FALSE(h->myRenderer->enabled()) << "the computer's fleet is hidden";
}

TEST_F(LayoutTest, RandomWaitsForADraggedOrReturningShip) {
    play(false);
    Level_01_Item& s = ship(true, 1);
    fingerDown(kRedHand, screen(worldOf(s.gameObject())));
    step();
    ASSERT_TRUE(s.isDrag);
    grid(true).OnRandomButton();  // a key while a finger drags
    EXPECT_FALSE(grid(true).layingOut);
    fingerMove(kRedHand, screen(worldOf(s.gameObject()) + Vec2{0.5f, 0.5f}));
    step();
    fingerUp(kRedHand);
    step();
    ASSERT_TRUE(s.isReturning);
    pressRandom(true);
    EXPECT_FALSE(grid(true).layingOut);
    wait(0.3f);
    pressRandom(true);
    wait(kLayoutSeconds);
    expectRowsFromTheBottom(checkLayout(true));
}

}  // namespace
}  // namespace fo::game::testing
