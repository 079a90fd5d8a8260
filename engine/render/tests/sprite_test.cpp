/*
 * Checks sprite recipes, which are lists of shapes, by their bounds and by their pixels. Bounds
 * are compared with boxes worked out by hand; those that include text need a painter to measure
 * it. The drawing tests place a recipe through a transform, a tint and two flip flags, then probe
 * single pixels or compare whole captures.
 */
#include "engine/render/sprite.hpp"

#include <gtest/gtest.h>

#include "engine/render/tests/headless_fixture.hpp"

namespace fo {
namespace {

using testing::HeadlessTest;
using testing::near;

TEST(SpriteBounds, CoverEveryShape) {
    struct Case {
        const char* name;
        SpriteRecipe recipe;
        Rect expected;
    };
    // In the mixed case the line, padded by half its width, starts at x -4, the circle ends at x
    // 11 and rises to y -1, and the polygon reaches y 6, giving {-4, -1, 15, 7}.
    const Case cases[] = {
        {"circle", SpriteRecipe::circle(2, Colors::white), {-2, -2, 4, 4}},
        {"box", SpriteRecipe::box({4, 2}, Colors::white), {-2, -1, 4, 2}},
        {"ring", SpriteRecipe::ring(3, 1, Colors::white), {-3, -3, 6, 6}},  // radii in either order
        {"outline", SpriteRecipe{}.add(SpriteRoundedRect{{0, 0, 4, 4}, 1, Colors::white, 2}), {-1, -1, 6, 6}},
        {"mixed",
         SpriteRecipe{}
             .add(SpritePolygon{{{0, 0}, {5, 1}, {2, 6}}, Colors::white})
             .add(SpriteLine{{-3, 2}, {1, 2}, 2, Colors::white})
             .add(SpriteCircle{{10, 0}, 1, Colors::white}),
         {-4, -1, 15, 7}},
        {"empty", SpriteRecipe{}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.recipe.geometryBounds(), c.expected) << c.name;
}

class SpriteDrawTest : public HeadlessTest {};

TEST_F(SpriteDrawTest, TextCountsTowardsTheFullBounds) {
    SpriteRecipe badge = SpriteRecipe::circle(10, Colors::white);
    badge.add(SpriteText{"Winner", 20, Colors::white, {HAlign::Left, VAlign::Middle}, {12, 0}});
    const Rect geometry = badge.geometryBounds(), full = badge.bounds(painter());
    EXPECT_EQ(geometry, (Rect{-10, -10, 20, 20}));
    EXPECT_NEAR(full.x + full.w, 12 + painter().measureText("Winner", 20).x, 1e-3f);
    EXPECT_EQ(full.x, -10.0f);
}

TEST_F(SpriteDrawTest, PlacementTintAndFlipApplyToEveryShape) {
    SpriteRecipe paddle;
    paddle.add(SpriteRect{{-20, -5, 40, 10}, Colors::white}).add(SpriteCircle{{15, -15}, 5, Colors::white});
    drawSprite(painter(), paddle, Affine2::translate({90, 80}), Colors::red);
    EXPECT_TRUE(near(at(90, 80), Colors::red));
    EXPECT_TRUE(near(at(105, 65), Colors::red));
    EXPECT_FALSE(lit(75, 65));

    // Mirroring turns the knob's local (15, -15) into (-15, -15), which lands at (75, 185); the
    // vertical flip below gives (15, 15) and so (105, 295).
    drawSprite(painter(), paddle, Affine2::translate({90, 200}), Colors::white, true, false);
    EXPECT_TRUE(lit(75, 185));  // the knob moved to the mirrored side
    EXPECT_FALSE(lit(105, 185));
    drawSprite(painter(), paddle, Affine2::translate({90, 280}), Colors::white, false, true);
    EXPECT_TRUE(lit(105, 295));
    EXPECT_FALSE(lit(105, 265));
}

TEST_F(SpriteDrawTest, FlippedTextMovesButStaysReadable) {
    SpriteRecipe tag;
    tag.add(SpriteText{"P1", 24, Colors::white, {HAlign::Left, VAlign::Top}, {10, 5}});
    // Both flips send the anchor (10, 5) to (-10, -5), which the translation puts at (80, 155).
    // Left and Top must become Right and Bottom so that the text extends from there to the
    // mirrored side.
    drawSprite(painter(), tag, Affine2::translate({90, 160}), Colors::white, true, true);
    const std::vector<Color> flipped = capture();
    clear();
    // The same text placed by hand where the mirrored layout puts it, aligned from the
    // mirrored corner.
    painter().text("P1", 24, Colors::white, {HAlign::Right, VAlign::Bottom}, {80, 155});
    const std::vector<Color> expected = capture();
    int differing = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) differing += near(flipped[i], expected[i], 0.1f) ? 0 : 1;
    EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace fo
