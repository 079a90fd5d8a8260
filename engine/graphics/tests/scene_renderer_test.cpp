/*
 * Checks the scene renderer by stepping a real runtime and reading pixels back from a small
 * headless target. The fixture builds a scene with one camera, and tests add circles to it and
 * compare colours at known places. The target is 90 x 160 for a view 9 x 16 units, so a unit is 10
 * pixels and the centre is pixel (45, 80).
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.hpp"
#include "engine/graphics/camera_component.hpp"
#include "engine/graphics/renderer2d.hpp"
#include "engine/graphics/scene_renderer.hpp"
#include "engine/render/graphics.hpp"

namespace fo {
namespace {

// Alpha is ignored; each other channel may differ by just under 0.05, about 12 steps out of 255.
bool near(Color a, Color b) {
    return std::fabs(a.r - b.r) < 0.05f && std::fabs(a.g - b.g) < 0.05f && std::fabs(a.b - b.b) < 0.05f;
}

struct Drawn : ::testing::Test {
    std::unique_ptr<Graphics> gfx;
    Runtime rt;
    SceneRenderer* renderer = nullptr;
    void SetUp() override {
        std::string error;
        gfx = Graphics::createHeadless(90, 160, &error);
        ASSERT_TRUE(gfx) << error;
        renderer = &rt.addSystem<SceneRenderer>(&gfx->painter());
        renderer->setViewport(gfx->gameViewport());
        rt.registerScene("main", [](Scene& s) {
            auto& cam = s.createObject("Main Camera");
            cam.tag = "MainCamera";
            cam.addComponent<Camera>().orthographicSize = 8;  // 16 units tall, 9 wide
        });
        rt.loadScene("main");
    }
    ShapeRenderer& shape(const char* name, Vec2 at, Color c, int order) {
        auto& g = rt.scene().createObject(name);
        g.transform().localPosition = Vec3{at};
        auto& r = g.addComponent<ShapeRenderer>();
        r.shape = ShapeRenderer::Shape::Circle;
        r.radius = 1;
        r.color = c;
        r.sortingOrder = order;
        return r;
    }
    // Every call clears, steps and draws a new frame, so it also advances the clock. The pixel is
    // found through the camera, shake and roll included.
    Color at(Vec2 world) {
        gfx->beginFrame(Colors::black);
        rt.step(1.0f / 60);
        Vec2 s = Camera::main(rt.scene())->worldToScreen(world);
        return *gfx->readPixel(int(s.x), int(s.y));
    }
};

TEST_F(Drawn, ShapesDrawWhereTheCameraSeesThemInSortingOrder) {
    shape("top", {0, 4}, Colors::blue, 2);
    shape("under", {0, 4}, Colors::green, 1);  // same place, lower order: hidden
    shape("bottom", {0, -4}, Colors::red, 0);
    EXPECT_TRUE(near(at({0, 4}), Colors::blue));
    EXPECT_TRUE(near(at({0, -4}), Colors::red)) << "world y up is the bottom of the screen";
    Color bg = Camera::main(rt.scene())->background;
    // Both columns of circles are 4 units above or below this point and have radius 1, so only
    // background can show.
    EXPECT_TRUE(near(at({3, 0}), bg));
}

TEST_F(Drawn, RolledCameraShowsTheTableFromTheOtherEnd) {
    shape("red piece", {0, -4}, Colors::red, 0);
    Camera* cam = Camera::main(rt.scene());
    cam->transform().setRotationZ(180);
    // Rolled half a turn, the bottom piece appears at the top of the screen.
    gfx->beginFrame(Colors::black);
    rt.step(1.0f / 60);
    // Unrolled, y = -4 would land 40 pixels below the centre, at row 120; the roll moves it to row
    // 40. Fixed pixels are used because `at` would follow the camera.
    EXPECT_TRUE(near(*gfx->readPixel(45, 40), Colors::red));
    EXPECT_FALSE(near(*gfx->readPixel(45, 120), Colors::red));
}

TEST_F(Drawn, ShakeOffsetMovesTheViewNotTheCamera) {
    shape("piece", {0, 0}, Colors::yellow, 0);
    Camera* cam = Camera::main(rt.scene());
    cam->shakeOffset = {3, 0, 0};
    EXPECT_EQ(cam->transform().position(), Vec3(0, 0, 0));
    EXPECT_TRUE(near(at({0, 0}), Colors::yellow));
    // The piece sits 3 units left of the view's centre now.
    gfx->beginFrame(Colors::black);
    rt.step(1.0f / 60);
    // Three units is 30 pixels, so the piece is now centred on column 15 and its 10 pixel radius
    // stops well short of column 45.
    EXPECT_FALSE(near(*gfx->readPixel(45, 80), Colors::yellow));
}

}  // namespace
}  // namespace fo
