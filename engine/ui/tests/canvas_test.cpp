/*
 * Checks how a canvas derives its scale from the viewport and how its points map to pixels and
 * back. The first two tests call computeCanvasScale directly, with a table of viewports and with
 * settings it must refuse; the last one changes the viewport of a live canvas and reads its two
 * transforms.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas_scale.hpp"
#include "engine/ui/tests/ui_fixture.hpp"

namespace fo {
namespace {

// One viewport with the expected result. A match of 0 follows the width ratio, 1 the height ratio.
// size is the viewport measured in canvas units: a 1080 pixel side at factor 0.75 gives 1440. An
// empty viewport falls back to factor 1 and the reference size.
struct ScaleCase {
    const char* name;
    Vec2 viewport;
    float match;
    float factor;
    Vec2 size;
};

TEST(CanvasScale, BlendsWidthAndHeightRatiosInLogSpace) {
    const Vec2 ref{1080, 1920};
    const ScaleCase cases[] = {
        {"reference size", {1080, 1920}, 0.5f, 1.0f, {1080, 1920}},
        {"half size, any weight", {540, 960}, 0.2f, 0.5f, {1080, 1920}},
        {"square matching width", {1080, 1080}, 0.0f, 1.0f, {1080, 1080}},
        {"square matching height", {1080, 1080}, 1.0f, 0.5625f, {1920, 1920}},
        // sqrt(1 * 0.5625): the geometric mean, not the arithmetic one (0.78125).
        {"square half way", {1080, 1080}, 0.5f, 0.75f, {1440, 1440}},
        {"tall phone matching width", {1080, 2400}, 0.0f, 1.0f, {1080, 2400}},
        {"minimised window", {0, 0}, 0.5f, 1.0f, {1080, 1920}},
        {"zero height", {800, 0}, 1.0f, 1.0f, {1080, 1920}},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CanvasScale s = computeCanvasScale(c.viewport, ref, c.match);
        EXPECT_NEAR(s.factor, c.factor, 1e-4f);
        EXPECT_NEAR(s.size.x, c.size.x, 0.05f);
        EXPECT_NEAR(s.size.y, c.size.y, 0.05f);
    }
}

TEST(CanvasScale, RejectsBadSettingsByName) {
    EXPECT_THROW(computeCanvasScale({100, 100}, {0, 1920}, 0.5f), std::invalid_argument);
    EXPECT_THROW(computeCanvasScale({100, 100}, {1080, 1920}, 1.5f), std::invalid_argument);
    // NaN compares false with everything, so a plain "below 0 or above 1" test would let it
    // through.
    EXPECT_THROW(computeCanvasScale({100, 100}, {1080, 1920}, std::nanf("")), std::invalid_argument);
    try {
        computeCanvasScale({100, 100}, {1080, 1920}, -0.1f);
        FAIL();
    } catch (const std::invalid_argument& e) {
        // The message has to name the setting at fault, not just have the right type.
        EXPECT_NE(std::string(e.what()).find("matchWidthOrHeight"), std::string::npos) << e.what();
    }
}

using CanvasMapping = test::UiTest;

TEST_F(CanvasMapping, CanvasCornersLandOnTheLetterboxedViewport) {
    // A wide output: the 9:16 column sits 300 pixels in, 720 x 1280.
    ui->setViewport({300, 0, 720, 1280});
    const Affine2 m = canvas->canvasToScreen();
    // Width and height ratios are both 2/3 here, so the result does not depend on the match
    // weight.
    EXPECT_NEAR(canvas->scaleFactor(), 720.0f / 1080.0f, 1e-5f);
    const Vec2 bottomLeft = m.apply({0, 0});
    const Vec2 topRight = m.apply(canvas->size());
    EXPECT_NEAR(bottomLeft.x, 300, 1e-3f);
    EXPECT_NEAR(bottomLeft.y, 1280, 1e-3f) << "canvas y up, pixels y down";
    EXPECT_NEAR(topRight.x, 1020, 1e-3f);
    EXPECT_NEAR(topRight.y, 0, 1e-3f);
    // The viewport's middle, 300 + 720 / 2 and 1280 / 2, must come back as the middle of the 1080
    // x 1920 canvas.
    const Vec2 back = canvas->screenToCanvas().apply({660, 640});
    EXPECT_NEAR(back.x, 540, 1e-2f);
    EXPECT_NEAR(back.y, 960, 1e-2f);

    // With no viewport the factor is 1 and not 0, because a zero scale has no inverse and
    // screenToCanvas would not be finite.
    ui->setViewport({0, 0, 0, 0});
    EXPECT_EQ(canvas->scaleFactor(), 1.0f);
    EXPECT_TRUE(std::isfinite(canvas->screenToCanvas().apply({10, 10}).x));
    EXPECT_THROW(canvas->setMatchWidthOrHeight(2), std::invalid_argument);
    EXPECT_THROW(canvas->setReferenceResolution({1080, -1}), std::invalid_argument);
}

}  // namespace
}  // namespace fo
