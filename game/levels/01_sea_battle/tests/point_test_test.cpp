// What the layout and the drag colours rely on: a point test sees a collider where it was
// moved, and as enabled or disabled, earlier in the same frame, with no physics step
// between.
#include "game/levels/01_sea_battle/tests/sea_fixture.hpp"

namespace fo::game::testing {
namespace {

class PointTestTest : public SeaBattleTest {};

TEST_F(PointTestTest, SeesAColliderMovedEnabledOrDisabledEarlierInTheFrame) {
    play(false);
    Level_01_Item& s = ship(true, 2);
    Level_01_GridSystem& g = grid(true);
    s.PrepareForGrid();
    s.transform().setPosition(Vec3{shipAt(s, 2, 2), 0});
    Level_01_Cell& first = cell(true, 2, 2);
    first.CheckStatus(false);
    EXPECT_TRUE(first.isUsed) << "the ship where it was just put";
    EXPECT_EQ(first.myItem.get(), &s);
    s.transform().setPosition(Vec3{shipAt(s, 2, 5), 0});
    first.CheckStatus(false);
    cell(true, 3, 5).CheckStatus(false);
    EXPECT_FALSE(first.isUsed) << "not where it was";
    EXPECT_TRUE(cell(true, 3, 5).isUsed);
    // The cells' colliders, switched on and off between two point tests of one frame.
    s.DetectMyCells();
    EXPECT_EQ(s.myCells[0].get(), nullptr) << "the cells are off while nothing is dragged";
    g.TrigggersOnOff(true);
    s.DetectMyCells();
    for (int k = 0; k < 3; ++k) EXPECT_EQ(s.myCells[size_t(k)].get(), &cell(true, 2 + k, 5));
    g.TrigggersOnOff(false);
    s.DetectMyCells();
    EXPECT_EQ(s.myCells[1].get(), nullptr);
    s.collider->setEnabled(false);
    cell(true, 3, 5).CheckStatus(false);
    EXPECT_FALSE(cell(true, 3, 5).isUsed) << "a ship's collider switched off";
}

}  // namespace
}  // namespace fo::game::testing
