/*
 * Draws small scenes without a window and reads pixels back to check position, sorting, tint and
 * camera movement. The fixture loads a scene whose camera shows 16 units over 160 pixels, so one
 * unit is 10 pixels and world (0, 0) falls on pixel (45, 80). Tests add shapes or recipes to that
 * scene, then sample it through at(), or read fixed pixels when the camera itself has moved.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.hpp"
#include "engine/graphics/camera_component.hpp"
#include "engine/graphics/renderer2d.hpp"
#include "engine/graphics/scene_renderer.hpp"
#include "engine/render/graphics.hpp"

namespace fo {
namespace {

// Allows for rounding in the pixel format. Alpha is not compared.
bool near(Color a, Color b) {
    return std::fabs(a.r - b.r) < 0.05f && std::fabs(a.g - b.g) < 0.05f && std::fabs(a.b - b.b) < 0.05f;
}

// gfx is declared before rt so that it is destroyed after it: the SceneRenderer inside rt holds a
// raw pointer to the painter that gfx owns.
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
    // Runs one whole frame and reads the pixel before any endFrame. The world point goes through
    // the scene's own camera, shake included, so a probe follows its object even when the view has
    // moved.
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
    EXPECT_TRUE(near(at({3, 0}), bg));
}

TEST_F(Drawn, RolledCameraShowsTheTableFromTheOtherEnd) {
    shape("red piece", {0, -4}, Colors::red, 0);
    Camera* cam = Camera::main(rt.scene());
    cam->transform().setRotationZ(180);
    // Rolled half a turn, the bottom piece appears at the top of the screen.
    gfx->beginFrame(Colors::black);
    rt.step(1.0f / 60);
    // World (0, -4) is normally 40 pixels below the centre, at (45, 120). The half turn moves it
    // to 40 above, at (45, 40).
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
    // Three units are 30 pixels, so the disc now spans x 5 to 25 and the centre pixel shows
    // background.
    EXPECT_FALSE(near(*gfx->readPixel(45, 80), Colors::yellow));
}

// A blue 4 x 4 square under a red disc of radius 1, both centred on the object, as one
// picture.
RecipeRenderer& recipe(Runtime& rt, Vec2 at, int order = 0) {
    // The square reaches 2 units from the centre and the disc 1, so a probe at 0 meets red and one
    // at 1.5 meets blue.
    auto& g = rt.scene().createObject("picture");
    g.transform().localPosition = Vec3{at};
    auto& r = g.addComponent<RecipeRenderer>();
    r.sprite = SpriteRecipe::box({4, 4}, Colors::blue);
    r.sprite.add(SpriteCircle{{0, 0}, 1, Colors::red});
    r.sortingOrder = order;
    return r;
}

TEST_F(Drawn, ARecipesShapesDrawInOrderWhereItsObjectStands) {
    recipe(rt, {0, 4});
    EXPECT_TRUE(near(at({0, 4}), Colors::red)) << "the later shape is on top";
    EXPECT_TRUE(near(at({1.5f, 4}), Colors::blue)) << "the square shows round the disc";
    EXPECT_TRUE(near(at({0, -4}), Camera::main(rt.scene())->background)) << "nothing away from its object";
}

TEST_F(Drawn, ARecipesColourTintsEveryShapeAndAtAlphaZeroNothingDraws) {
    const Color bg = Camera::main(rt.scene())->background;
    // The last tint has alpha 0, where both probes must read the background instead of a tinted
    // colour.
    const Color tints[] = {Colors::white, Color{0.5f, 0.5f, 0.5f, 1}, Color{1, 0.5f, 0, 1}, Color{1, 1, 1, 0}};
    RecipeRenderer& r = recipe(rt, {0, 0});
    for (Color tint : tints) {
        r.color = tint;
        const bool shows = tint.a > 0;
        EXPECT_TRUE(near(at({0, 0}), shows ? Colors::red * tint : bg)) << tint.r << " " << tint.g << " " << tint.a;
        EXPECT_TRUE(near(at({1.5f, 0}), shows ? Colors::blue * tint : bg)) << tint.r << " " << tint.g << " " << tint.a;
    }
}

TEST_F(Drawn, ARecipeSortsWholeAndSwapsItsWholeLook) {
    ShapeRenderer& under = shape("under", {0, 0}, Colors::green, 1);
    // Radius 3 reaches past the square's half width of 2, so green stays visible at 2.5.
    under.radius = 3;
    RecipeRenderer& r = recipe(rt, {0, 0}, 2);
    EXPECT_TRUE(near(at({1.5f, 0}), Colors::blue)) << "both of its shapes are over the lower order";
    EXPECT_TRUE(near(at({2.5f, 0}), Colors::green));

    r.sprite = SpriteRecipe::circle(0.5f, Colors::yellow);
    EXPECT_TRUE(near(at({0, 0}), Colors::yellow));
    EXPECT_TRUE(near(at({1.5f, 0}), Colors::green)) << "the old square went with the old look";

    nlohmann::json fields;
    Inspector out(fields);
    r.color.a = 0.25f;
    r.inspect(out);
    EXPECT_FLOAT_EQ(fields["alpha"].get<float>(), 0.25f);
    // The swapped-in circle is the only shape left; the count would be 2 for the old square and
    // disc.
    EXPECT_EQ(fields["shapes"], 1);
    EXPECT_EQ(r.typeName(), "RecipeRenderer");
}

}  // namespace
}  // namespace fo
