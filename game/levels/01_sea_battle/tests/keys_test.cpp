// Both sides from the keys and pads: a side's directions choose a ship (or Random, or Save)
// and its button takes the choice; a carried ship moves cell by cell and is put down with
// the button; in the fight the directions move a highlighted cell over the other grid and
// the button fires there. Blue's keys do nothing against the computer.
#include "game/kit/tests/key_taps.hpp"
#include "game/levels/01_sea_battle/tests/sea_fixture.hpp"

namespace fo::game::testing {
namespace {

class KeysTest : public SeaBattleTest {
protected:
    Level_01_KeyCursor& cursor(bool red) {
        return *component<Level_01_KeyCursor>(std::string("Levels/SeaBattle/") + (red ? "RedKeys" : "BlueKeys"));
    }
};

TEST_F(KeysTest, EachSideLaysOutAndSavesItsFleetFromItsKeys) {
    Level_01& g = play(false);
    tapKeys(*this, {"left shift"});  // Random
    wait(kLayoutSeconds);
    ASSERT_TRUE(shown(grid(true).SaveButton->gameObject().handle()));
    tapKeys(*this, {"a", "space"});  // from the first ship back round to Save
    EXPECT_TRUE(grid(true).isItemPlaced);
    ASSERT_TRUE(shown(g.BluePlacementPanelUI));
    // Blue's pad: the second button is Random, then left to Save and A.
    tapKeys(*this, {"pad1 b"});
    wait(kLayoutSeconds);
    tapKeys(*this, {"pad1 dpleft", "pad1 a"});
    EXPECT_TRUE(grid(false).isItemPlaced);
    EXPECT_TRUE(g.fightStarted);
}

TEST_F(KeysTest, ACarriedShipMovesCellByCellAndIsPutDownWithTheButton) {
    play(false);
    Level_01_Item& first = ship(true, 0);
    tapKeys(*this, {"space"});
    ASSERT_TRUE(first.isDrag) << "picked up";
    EXPECT_TRUE(first.isInGrid) << "brought onto the grid where nothing lies";
    EXPECT_EQ(cell(true, 0, 0).tint, Level_01_Cell::kOneShip);
    tapKeys(*this, {"d", "w", "w"});
    EXPECT_EQ(cell(true, 1, 2).tint, Level_01_Cell::kOneShip);
    EXPECT_EQ(cell(true, 0, 0).tint, Level_01_Cell::kPlain);
    tapKeys(*this, {"space"});
    EXPECT_TRUE(first.isPlaced && !first.isDrag);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(first.myCells[size_t(k)].get(), &cell(true, 1 + k, 2)) << k;
    // The next ship goes where nothing lies yet: the bottom row is free again.
    Level_01_Item& second = ship(true, 1);
    tapKeys(*this, {"d", "space"});
    ASSERT_TRUE(second.isDrag);
    tapKeys(*this, {"space"});
    EXPECT_EQ(second.myCells[0].get(), &cell(true, 0, 0));
    EXPECT_FALSE(grid(true).CheckAnyThingIsOverrided());
}

TEST_F(KeysTest, InTheFightTheDirectionsAimAndTheButtonFires) {
    Level_01& g = toTheFight(false);
    Level_01_KeyCursor& red = cursor(true);
    tapKeys(*this, {"d", "w", "w"});
    EXPECT_EQ(red.column, 5);
    EXPECT_EQ(red.row, 7);
    EXPECT_TRUE(shown(red.highlight));
    EXPECT_NEAR(Vec2::distance(worldOf(*red.highlight.get()), worldOf(cell(false, 5, 7).gameObject())), 0, 1e-4);
    // Blue's keys in red's turn: nothing.
    tapKeys(*this, {"return"});
    EXPECT_EQ(cannon(false).shots, 0);
    tapKeys(*this, {"pad0 a"});
    EXPECT_TRUE(cell(false, 5, 7).isHit);
    EXPECT_EQ(cannon(true).shots, 1);
    const bool hit = cell(false, 5, 7).isUsed;
    wait(kShotSeconds + 0.6f);
    EXPECT_EQ(g.firing(false), !hit);
}

TEST_F(KeysTest, AgainstTheComputerBluesKeysDoNothing) {
    Level_01& g = toTheFight(true);
    tapCell(*unfired(false, false).front());  // red gives the turn away
    ASSERT_TRUE(waitFor([&] { return g.firing(false); }, 3.0f));
    ai().stopActivity();
    tapKeys(*this, {"left", "return", "pad1 a"});
    EXPECT_EQ(cannon(false).shots, 0);
    EXPECT_FALSE(shown(cursor(false).highlight));
}

}  // namespace
}  // namespace fo::game::testing
