// The perspective lens: where world points land on screen from a camera looking straight
// down, the horizontal field kept on a taller screen, and a screen point read back onto a
// plane.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics3d/perspective_lens.hpp"

namespace fo {
namespace {

// Looking straight down from 22 units up, as a 9:16 screen with a 50 degree vertical field.
PerspectiveLens overhead(Rect viewport = {0, 0, 540, 960}) {
    PerspectiveLens l;
    l.position = {0, 22, 0};
    l.rotation = Quat::euler(90, 0, 0);
    l.horizontalFovDeg = PerspectiveLens::horizontalFromVertical(50, 9.0f / 16);
    l.viewport = viewport;
    return l;
}

struct ProjectCase {
    const char* what;
    Vec3 world;
    Vec2 screen;
    float depth;
    bool visible;
};

class Projection : public ::testing::TestWithParam<ProjectCase> {};

TEST_P(Projection, AWorldPointLandsWhereThePinholeSaysAndAtItsDepth) {
    const ProjectCase& c = GetParam();
    const PerspectiveLens lens = overhead();
    const Projected p = lens.project(c.world);
    if (c.visible) {  // what is not in view has no place on screen worth checking
        EXPECT_NEAR(p.screen.x, c.screen.x, 0.05f);
        EXPECT_NEAR(p.screen.y, c.screen.y, 0.05f);
    }
    EXPECT_NEAR(p.depth, c.depth, 1e-4f);
    EXPECT_EQ(p.visible, c.visible);
}

// 22 * tan(25 degrees) = 10.2587 units of floor from the middle to the top edge: 480 px.
constexpr float kPxPerUnitOnTheFloor = 480 / 10.25872f;

INSTANTIATE_TEST_SUITE_P(
    Overhead, Projection,
    ::testing::Values(
        ProjectCase{"middle", {0, 0, 0}, {270, 480}, 22, true},
        ProjectCase{"plusXIsRight", {2, 0, 0}, {270 + 2 * kPxPerUnitOnTheFloor, 480}, 22, true},
        ProjectCase{"plusZIsUpTheScreen", {0, 0, 6}, {270, 480 - 6 * kPxPerUnitOnTheFloor}, 22, true},
        ProjectCase{"topEdge", {0, 0, 10.25872f}, {270, 0}, 22, true},
        ProjectCase{"nearerLooksFurtherOut", {2, 11, 0}, {270 + 4 * kPxPerUnitOnTheFloor, 480}, 11, true},
        ProjectCase{"behindTheEye", {0, 30, 0}, {270, 480}, -8, false},
        ProjectCase{"pastTheFarPlane", {0, -300, 0}, {270, 480}, 322, false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(Lens, ATallerScreenKeepsTheWidthAndSeesMoreAboveAndBelow) {
    const PerspectiveLens nine = overhead({0, 0, 540, 960});
    const PerspectiveLens tall = overhead({0, 0, 540, 1170});
    const Vec3 side{4, 0, 0}, far{0, 0, 10.25872f};
    EXPECT_NEAR(tall.project(side).screen.x, nine.project(side).screen.x, 1e-3f);
    EXPECT_NEAR(nine.verticalFovDeg(), 50, 1e-3f);
    EXPECT_GT(tall.verticalFovDeg(), 59);
    EXPECT_GT(tall.project(far).screen.y, 0) << "the 9:16 top edge is inside the taller view";
}

TEST(Lens, AScreenPointReadsBackOntoAPlane) {
    const PerspectiveLens lens = overhead();
    for (Vec3 w : {Vec3{1.2f, 0, 6}, Vec3{-3, 0.5f, -8}, Vec3{0, 0, 0}}) {
        auto back = lens.screenToPlaneY(lens.project(w).screen, w.y);
        ASSERT_TRUE(back);
        EXPECT_NEAR(back->x, w.x, 1e-3f);
        EXPECT_NEAR(back->z, w.z, 1e-3f);
    }
    EXPECT_FALSE(lens.screenToPlaneY({270, 480}, 40)) << "a plane above the eye is not seen";
}

}  // namespace
}  // namespace fo
