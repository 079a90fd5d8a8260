/*
 * Each test builds a small scene, draws it through the real painter into an offscreen target and
 * reads single pixels back, or reads the text cache's counters. The fixture ties a headless
 * Graphics to a UiSystem, so one draw() clears the target and steps the runtime, and at() then
 * sees that frame. A change to a widget shows only after the next draw().
 */
#include <gtest/gtest.h>

#include "engine/render/graphics.hpp"
#include "engine/render/text_cache.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/tests/ui_fixture.hpp"

namespace fo {
namespace {

// Draws real pixels offscreen: 270 x 480, a quarter of the reference size.
struct Drawn : ::testing::Test {
    std::unique_ptr<Graphics> graphics;  // declared first: it outlives the runtime drawing into it
    Runtime rt;
    UiSystem* ui = nullptr;
    Canvas* canvas = nullptr;

    void SetUp() override {
        std::string error;
        graphics = Graphics::createHeadless(270, 480, &error);
        ASSERT_TRUE(graphics) << error;
        ui = &rt.addSystem<UiSystem>(&graphics->painter());
        ui->setViewport(graphics->gameViewport());
        rt.registerScene("main", [](Scene&) {});
        rt.loadScene("main");
        canvas = &makeCanvas(rt.scene(), "Canvas");
    }
    GameObject& root() { return canvas->gameObject(); }
    void draw() {
        // The clear has to come before the step, in which the UI draws; the other way round it
        // would wipe the picture.
        graphics->beginFrame(Colors::black);
        rt.step(test::kFrame);
    }
    Color at(float x, float y) const { return graphics->readPixel(int(x), int(y)).value_or(Colors::clear); }
    static bool same(Color a, Color b) {
        // 0.02 is about 5 steps of a 0..255 channel, which leaves room for rounding. Alpha is not
        // compared.
        return std::fabs(a.r - b.r) < 0.02f && std::fabs(a.g - b.g) < 0.02f && std::fabs(a.b - b.b) < 0.02f;
    }
};

TEST_F(Drawn, CanvasesByOrderChildrenOverParentsAndMasksClip) {
    Canvas& overlay = makeCanvas(rt.scene(), "Overlay", 5);
    Image& front = makeImage(overlay.gameObject(), "front", Colors::red);
    rectOf(front).setAnchored({0, 1}, {0, 1}, {0, 0}, {400, 400});  // top-left, 100 px
    Image& back = makeImage(root(), "back", Colors::blue);
    rectOf(back).setFill();
    Image& child = makeImage(back.gameObject(), "child", Colors::yellow);
    // 800 units are 200 px here, so the child reaches past the red square: (150, 150) shows yellow
    // and (250, 250) is left to blue.
    rectOf(child).setAnchored({0, 1}, {0, 1}, {0, 0}, {800, 800});

    // A clipped box in the lower half whose child hangs out of it.
    Image& box = makeImage(root(), "box", Colors::green);
    rectOf(box).setAnchored({0.5f, 0}, {0.5f, 0}, {0, 200}, {400, 400});  // px 85..185, y 330..430
    box.gameObject().addComponent<RectMask>();
    Image& overhang = makeImage(box.gameObject(), "overhang", Colors::white);
    rectOf(overhang).setCentered({1000, 100});  // px 10..260, y 367..392
    draw();

    EXPECT_TRUE(same(at(50, 50), Colors::red)) << "the later-sorted canvas is on top, though made first";
    EXPECT_TRUE(same(at(150, 150), Colors::yellow)) << "a child covers its parent";
    EXPECT_TRUE(same(at(250, 250), Colors::blue));
    EXPECT_TRUE(same(at(135, 380), Colors::white));
    EXPECT_TRUE(same(at(90, 340), Colors::green));
    // x 40 is inside the overhang's 10..260 but left of the box's edge at 85, so the backdrop
    // shows.
    EXPECT_TRUE(same(at(40, 380), Colors::blue)) << "the overhang is clipped to the box";
    GameObject& g = front.gameObject();
    g.setActive(false);
    draw();
    EXPECT_TRUE(same(at(50, 50), Colors::yellow)) << "hidden panels are not drawn";
}

TEST_F(Drawn, RadialFillTurnsWithItsRect) {
    RectTransform& half = makeUiObject(root(), "half");
    half.setStretch(0, 960, 0, 0);  // top half: px y 0..240
    Image& timer = makeImage(half.gameObject(), "timer", Colors::white, ImageShape::Ellipse);
    rectOf(timer).setCentered({800, 800});  // 200 px across, centre (135, 120)
    timer.setFill(FillMethod::Radial360, FillOrigin::Top, true);
    timer.setFillAmount(0.25f);
    draw();
    // The probes lie 40 px across and 40 px up or down from the centre, about 57 px out and well
    // inside the radius of 100, so just the swept quarter decides their colour.
    EXPECT_TRUE(same(at(175, 80), Colors::white)) << "a quarter from twelve o'clock, clockwise";
    EXPECT_TRUE(same(at(95, 80), Colors::black));
    EXPECT_TRUE(same(at(175, 160), Colors::black));

    // The half turns about its own centre, which is also the timer's, so the filled upper right
    // quarter lands in the lower left, at (95, 160).
    half.rotation = 180;  // the top player's timer
    draw();
    EXPECT_TRUE(same(at(95, 160), Colors::white)) << "turned: from their twelve o'clock";
    EXPECT_TRUE(same(at(175, 80), Colors::black));
    EXPECT_THROW(timer.setFill(FillMethod::Horizontal, FillOrigin::Top), std::invalid_argument);
    EXPECT_THROW(timer.setFillAmount(std::nanf("")), std::invalid_argument);
}

TEST_F(Drawn, RecolouringALabelDoesNotRasteriseItAgain) {
    Label& score = makeLabel(root(), "score", "12 : 7", 160);
    draw();
    // Held by reference, so later draws show in it; rasterised is the copy they are compared with.
    const auto& stats = graphics->painter().textCache().stats();
    const size_t rasterised = stats.rasterisations;
    EXPECT_GT(rasterised, 0u);
    EXPECT_EQ(score.lastFit().fontSize, 160);
    for (Color c : {Colors::red, Colors::blue, Colors::yellow}) {
        score.color = c;
        draw();
    }
    EXPECT_EQ(stats.rasterisations, rasterised);
    score.text = "13 : 7";
    draw();
    EXPECT_GT(stats.rasterisations, rasterised);
}

}  // namespace
}  // namespace fo
