/*
 * Checks how the orthographic and perspective cameras map between world positions and viewport
 * pixels, mostly against values that can be worked out by hand. The orthographic cases build their
 * camera through one helper, whose viewport starts away from the origin, so a mapping that lost
 * that offset would fail. The perspective cases share a fixture that is set up afresh for each
 * test, so a test may change the camera freely.
 */
#include "engine/render/camera.hpp"

#include <gtest/gtest.h>

namespace fo {
namespace {

// The tolerance is absolute and applies to each axis, in pixels or world units depending on what
// the caller compares.
void expectNear(Vec2 a, Vec2 b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
}

// With a viewport 960 high, the scale is 960 / (2 * size) pixels per unit, so size 5 gives 96.
OrthoCamera portraitCamera(Vec2 position, float size, float roll) {
    OrthoCamera cam;
    cam.position = position;
    cam.size = size;
    cam.rollDeg = roll;
    cam.viewport = {100, 40, 540, 960};
    return cam;
}

// A round trip alone would also pass for a mapping that is wrong but invertible; the tests below
// pin down direction and scale.
TEST(OrthoCamera, ScreenToWorldUndoesWorldToScreenAtAnyRoll) {
    for (float roll : {0.0f, 37.0f, 90.0f, 180.0f, -123.0f}) {
        const OrthoCamera cam = portraitCamera({3.5f, -2}, 4.0f, roll);
        for (Vec2 p : {Vec2{0, 0}, Vec2{3.5f, -2}, Vec2{-7.25f, 11}, Vec2{100, -40}}) {
            // Names the failing pair, since a failure inside expectNear reports only the helper's
            // own line.
            SCOPED_TRACE(::testing::Message() << "roll " << roll << " point " << p.x << "," << p.y);
            expectNear(cam.screenToWorld(cam.worldToScreen(p)), p);
        }
    }
}

TEST(OrthoCamera, WorldYPointsUpAndSizeIsHalfTheVisibleHeight) {
    const OrthoCamera cam = portraitCamera({1, 2}, 5.0f, 0);
    expectNear(cam.worldToScreen({1, 2}), cam.viewport.center());
    // size world units above the camera is the top edge of the viewport.
    expectNear(cam.worldToScreen({1, 7}), {cam.viewport.center().x, cam.viewport.y});
    expectNear(cam.worldToScreen({1, -3}), {cam.viewport.center().x, cam.viewport.y + cam.viewport.h});
    EXPECT_FLOAT_EQ(cam.pixelsPerUnit(), 96.0f);
}

// One unit is 96 pixels here. Screen y grows downwards, so +96 means lower on screen.
TEST(OrthoCamera, RollOfHalfATurnShowsTheTableFromTheOtherSide) {
    const OrthoCamera cam = portraitCamera({0, 0}, 5.0f, 180);
    const Vec2 c = cam.viewport.center();
    // What is right and up for red appears left and down for blue.
    expectNear(cam.worldToScreen({1, 0}), {c.x - 96, c.y});
    expectNear(cam.worldToScreen({0, 1}), {c.x, c.y + 96});
}

TEST(OrthoCamera, VisibleRectHoldsEveryCornerOfTheView) {
    for (float roll : {0.0f, 30.0f, 90.0f}) {
        const OrthoCamera cam = portraitCamera({2, 1}, 5.0f, roll);
        const Rect visible = cam.visibleWorldRect();
        const Rect& v = cam.viewport;
        for (Vec2 corner : {v.min(), v.max(), Vec2{v.x + v.w, v.y}, Vec2{v.x, v.y + v.h}}) {
            // Grown by 1e-3 on each side, hence twice that in width and height, so rounding cannot
            // push a corner out.
            const Rect slack{visible.x - 1e-3f, visible.y - 1e-3f, visible.w + 2e-3f, visible.h + 2e-3f};
            EXPECT_TRUE(slack.contains(cam.screenToWorld(corner))) << "roll " << roll;
        }
        // Without roll the rect fits the view exactly: 2 * 5 = 10 high and 10 * 540 / 960 = 5.625
        // wide.
        if (roll == 0.0f) {
            EXPECT_NEAR(visible.h, 10.0f, 1e-4f);
            EXPECT_NEAR(visible.w, 10.0f * 540 / 960, 1e-4f);
        }
        // A quarter turn lays the view's long side along world x, so the width takes over the 10
        // units.
        if (roll == 90.0f) {
            EXPECT_NEAR(visible.w, 10.0f, 1e-3f);
        }
    }
}

// Covers the two inputs that invite a division by zero: a size of 0 first, then a good size with
// an empty viewport. EXPECT_EQ also rejects NaN, which equals nothing.
TEST(OrthoCamera, DegenerateCameraStaysFinite) {
    OrthoCamera cam = portraitCamera({1, 1}, 0.0f, 0);
    EXPECT_EQ(cam.pixelsPerUnit(), 0.0f);
    const Vec2 s = cam.worldToScreen({5, 5}), w = cam.screenToWorld({5, 5});
    EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y) && std::isfinite(w.x) && std::isfinite(w.y));
    cam.size = 5;
    cam.viewport = {};
    EXPECT_EQ(cam.visibleWorldRect().w, 0.0f);
}

// The camera sits 10 units from its target with a 90 degree view, so at the target's distance half
// the viewport's height, 400 pixels, covers 10 * tan(45) = 10 units.
class PerspectiveCameraTest : public ::testing::Test {
  protected:
    void SetUp() override {
        cam.position = {0, 0, 10};
        cam.target = {0, 0, 0};
        cam.fovYDeg = 90;
        cam.viewport = {0, 0, 400, 800};
    }
    PerspectiveCamera cam;
};

TEST_F(PerspectiveCameraTest, TargetLandsInTheMiddleAtItsDistance) {
    const Projected p = cam.project({0, 0, 0});
    expectNear(p.screen, {200, 400});
    EXPECT_FLOAT_EQ(p.depth, 10.0f);
    EXPECT_TRUE(p.visible);
}

TEST_F(PerspectiveCameraTest, FieldOfViewSpansTheViewportHeight) {
    // At 90 degrees, a point as far up as it is away sits on the top edge.
    expectNear(cam.project({0, 10, 0}).screen, {200, 0});
    expectNear(cam.project({0, -10, 0}).screen, {200, 800});
    // Right is +x for a camera looking down -z with y up.
    EXPECT_GT(cam.project({1, 0, 0}).screen.x, 200.0f);
}

TEST_F(PerspectiveCameraTest, FartherThingsAreSmallerAndBehindIsNotVisible) {
    // The camera is at z = 10, so these points lie at depths 5 and 15 with the same sideways
    // offset.
    const float nearOffset = cam.project({1, 0, 5}).screen.x - 200;
    const float farOffset = cam.project({1, 0, -5}).screen.x - 200;
    EXPECT_GT(nearOffset, farOffset);
    EXPECT_LT(cam.depthOf({0, 0, 5}), cam.depthOf({0, 0, -5}));
    EXPECT_FALSE(cam.project({0, 0, 20}).visible);
    // The point is 210 units away. The fixture sets no far distance, so this relies on the
    // camera's default being shorter.
    EXPECT_FALSE(cam.project({0, 0, -200}).visible);  // beyond the far plane
}

// With up parallel to the view, their cross product is zero and gives no sideways axis. The test
// asks for finite coordinates but does not fix which way the picture is turned; depth is still the
// 10 units of height.
TEST_F(PerspectiveCameraTest, UpAlongTheViewDirectionStillProjects) {
    cam.position = {0, 10, 0};
    cam.up = {0, 1, 0};  // looking straight down along it
    const Projected p = cam.project({1, 0, 1});
    EXPECT_TRUE(std::isfinite(p.screen.x) && std::isfinite(p.screen.y));
    EXPECT_FLOAT_EQ(p.depth, 10.0f);
}

}  // namespace
}  // namespace fo
