// The surface on screen: its paint under the pieces, later strokes uploaded where they
// fall, hidden when asked.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/runtime.hpp"
#include "engine/graphics/camera_component.hpp"
#include "engine/graphics/renderer2d.hpp"
#include "engine/graphics/scene_renderer.hpp"
#include "engine/paint/paint_surface.hpp"
#include "engine/render/graphics.hpp"

namespace fo {
namespace {

// Compares red, green and blue only; alpha plays no part. The tolerance leaves room for rounding
// on the way to the pixel, yet is far smaller than the gaps between the test colours.
bool near(Color a, Color b) {
    return std::fabs(a.r - b.r) < 0.06f && std::fabs(a.g - b.g) < 0.06f && std::fabs(a.b - b.b) < 0.06f;
}

constexpr Color kFloor = Color::rgb(235, 225, 205);
constexpr Color kRed = Color::rgb(220, 40, 50), kBlue = Color::rgb(40, 90, 220);

class PaintDrawn : public ::testing::Test {
public:
    std::unique_ptr<Graphics> gfx;  // declared first: the scene and its texture go before it
    Runtime rt;
    PaintSurface* surface = nullptr;

    void SetUp() override {
        std::string error;
        gfx = Graphics::createHeadless(90, 160, &error);
        ASSERT_TRUE(gfx) << error;
        rt.addSystem<SceneRenderer>(&gfx->painter()).setViewport(gfx->gameViewport());
        rt.registerScene("main", [this](Scene& s) {
            GameObject& cam = s.createObject("Main Camera");
            cam.tag = "MainCamera";
            cam.addComponent<Camera>().orthographicSize = 8;  // 16 units tall, 9 wide
            GameObject& floor = s.createObject("Floor");
            floor.transform().setPosition(Vec2{0.5f, 0});  // off the camera's centre
            surface = &floor.addComponent<PaintSurface>();
            // The view is 160 pixels for 16 units, so 10 texels a unit puts one texel on each
            // pixel.
            surface->texelsPerUnit = 10;
            surface->setSize({9, 16});
            surface->setBaseColor(kFloor);
            surface->sortingOrder = -10;
        });
        rt.loadScene("main");
    }
    // The step runs the scene renderer, so the target has to be cleared before it; pixels are read
    // only after this returns.
    void frame() {
        gfx->beginFrame(Colors::black);
        rt.step(1.0f / 60);
    }
    // Dereferences the read without a check, so the point must be on screen: within 4.5 units of
    // the centre across and 8 up or down.
    Color at(Vec2 world) {
        const Vec2 s = Camera::main(rt.scene())->worldToScreen(world);
        return *gfx->readPixel(int(s.x), int(s.y));
    }
    void piece(Vec2 at, float radius, Color c) {
        GameObject& g = rt.scene().createObject("Piece");
        g.transform().setPosition(at);
        ShapeRenderer& r = g.addComponent<ShapeRenderer>();
        r.shape = ShapeRenderer::Shape::Circle;
        r.radius = radius;
        r.color = c;
    }
};

TEST_F(PaintDrawn, PaintShowsWhereItWasLaidUnderThePieces) {
    // A capsule whose ends coincide is a disc. With radius 1.5, the points 1 unit away at (2, 4)
    // and (3, 3) are paint clear of the 0.5 piece, while (2, 5) is 2 away and stays floor.
    surface->paintCapsule({2, 3}, {2, 3}, 1.5f, PaintChannel::Red, kRed);
    piece({2, 3}, 0.5f, Colors::green);
    frame();
    EXPECT_TRUE(near(at({2, 3}), Colors::green)) << "the piece is drawn over the paint";
    EXPECT_TRUE(near(at({2, 4}), kRed));
    EXPECT_TRUE(near(at({3, 3}), kRed));
    EXPECT_TRUE(near(at({-2, -4}), kFloor));
    EXPECT_TRUE(near(at({2, 5}), kFloor));
}

TEST_F(PaintDrawn, StrokesLaidAfterAFrameShowInTheNextOne) {
    surface->paintCapsule({-2, -5}, {-2, -5}, 1, PaintChannel::Red, kRed);
    frame();
    ASSERT_TRUE(near(at({-2, -5}), kRed));
    // Far from the first: only its own block goes up, and where it belongs.
    surface->paintCapsule({2.5f, 5}, {3, 6}, 1, PaintChannel::Blue, kBlue);
    frame();
    EXPECT_TRUE(near(at({2.7f, 5.5f}), kBlue));
    // The second upload must leave texels outside its own block as they were.
    EXPECT_TRUE(near(at({-2, -5}), kRed));
    EXPECT_TRUE(near(at({0, 0}), kFloor));
    // Over the first.
    surface->paintCapsule({-2, -5}, {-2, -5}, 0.5f, PaintChannel::Blue, kBlue);
    frame();
    EXPECT_TRUE(near(at({-2, -5}), kBlue));
    // 0.7 from the centre: outside the blue disc of 0.5 but inside the red one of 1, so the
    // overlap replaces only what it covers.
    EXPECT_TRUE(near(at({-2, -4.3f}), kRed));
    surface->clear();
    frame();
    EXPECT_TRUE(near(at({-2, -5}), kFloor));
    EXPECT_TRUE(near(at({2.7f, 5.5f}), kFloor));
}

TEST_F(PaintDrawn, AHiddenSurfaceShowsNothingButStillTakesPaint) {
    // Hidden before the first frame, so nothing of the surface has been drawn yet.
    surface->setShown(false);
    surface->paintCapsule({0, 0}, {0, 0}, 1, PaintChannel::Red, kRed);
    frame();
    const Color background = Camera::main(rt.scene())->background;
    EXPECT_TRUE(near(at({0, 0}), background));
    // Far from the stroke, this shows that the base colour is hidden too, not just the paint.
    EXPECT_TRUE(near(at({-3, 6}), background));
    EXPECT_GT(surface->share(PaintChannel::Red), 0.0);
    surface->setShown(true);
    // No stroke is laid after showing it again, so the red seen here must be the paint taken while
    // hidden.
    frame();
    EXPECT_TRUE(near(at({0, 0}), kRed));
}

}  // namespace
}  // namespace fo
