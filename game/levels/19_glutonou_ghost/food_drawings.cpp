/*
 * Paints each picture by stacking flat shapes under the given object. Shapes share one sorting
 * order, so the order they are added decides what covers what: ink first, colour over it, details
 * last. drawFood picks a painter by food id, both hands finish with the same sleeve and cuff, and
 * the curved or spiky outlines come from starPoints and dome, which only compute points. Nothing
 * is kept between calls, and a painter adds children without removing old ones, so call it once
 * per object.
 */
#include "game/levels/19_glutonou_ghost/food_drawings.hpp"

#include <cmath>
#include <string>

#include "game/kit/scene_pieces.hpp"

namespace fo::game::food {

namespace {

// Ink shared by the foods, hands and spatula; a rim is this colour showing around a smaller shape
// laid on top.
constexpr Color kInkLine = Color::rgb(60, 40, 34);
constexpr Color kSkin = Color::rgb(255, 216, 186);
constexpr Color kSkinShade = Color::rgb(236, 184, 150);
constexpr Color kCuff = Color::rgb(255, 255, 255);

// Both ink discs go down before both green ones. Radius 0.5 under 0.44 leaves a rim of 0.06, and
// drawing the halves one after the other would run an ink arc across the middle of the fruit.
void apple(GameObject& g, int order) {
    disc(g, {-0.17f, -0.05f}, 0.5f, kInkLine, order);
    disc(g, {0.17f, -0.05f}, 0.5f, kInkLine, order);
    disc(g, {-0.17f, -0.05f}, 0.44f, Color::rgb(128, 206, 64), order);
    disc(g, {0.17f, -0.05f}, 0.44f, Color::rgb(128, 206, 64), order);
    disc(g, {-0.22f, 0.12f}, 0.13f, Color::rgb(214, 246, 170), order);
    bar(g, {0.02f, 0.3f}, {0.1f, 0.62f}, 0.1f, Color::rgb(110, 70, 40), order);
    polygon(child(g, "Leaf"), {{0.1f, 0.5f}, {0.35f, 0.68f}, {0.55f, 0.55f}, {0.3f, 0.42f}},
            Color::rgb(70, 160, 60), order);
}

// The ink slab sticks out 0.06 beyond the yellow side face at the left, right and bottom. The top
// face starts exactly on the slab's sloping upper edge, so the two must be changed together to
// avoid a gap.
void cheese(GameObject& g, int order) {
    polygon(g, {{-0.66f, -0.44f}, {0.66f, -0.44f}, {0.66f, 0.1f}, {-0.66f, -0.1f}}, kInkLine, order);
    polygon(child(g, "Top"), {{-0.66f, -0.1f}, {0.66f, 0.1f}, {0.3f, 0.5f}}, Color::rgb(255, 236, 120), order);
    // Slightly lower than the slab's slope, which leaves a thin ink line between side and top:
    // about 0.01 at the left end, widening to 0.03 at the right.
    polygon(child(g, "Side"), {{-0.6f, -0.38f}, {0.6f, -0.38f}, {0.6f, 0.06f}, {-0.6f, -0.1f}},
            Color::rgb(255, 206, 60), order);
    for (Vec2 at : {Vec2{-0.3f, -0.2f}, Vec2{0.15f, -0.26f}, Vec2{0.38f, -0.06f}})
        disc(child(g, "Hole"), at, 0.08f, Color::rgb(220, 160, 30), order);
}

// The bone comes first so the meat hides its upper end: it starts about 0.35 from the meat's
// centre, well inside the 0.5 ink disc. The two small discs sit either side of the bar's far end
// and form the knob.
void drumstick(GameObject& g, int order) {
    GameObject& bone = child(g, "Bone");
    bar(bone, {0.1f, -0.1f}, {0.52f, -0.52f}, 0.16f, Color::rgb(250, 246, 236), order);
    disc(bone, {0.5f, -0.62f}, 0.1f, Color::rgb(250, 246, 236), order);
    disc(bone, {0.62f, -0.5f}, 0.1f, Color::rgb(250, 246, 236), order);
    GameObject& meat = child(g, "Meat");
    disc(meat, {-0.15f, 0.15f}, 0.5f, kInkLine, order);
    disc(meat, {-0.15f, 0.15f}, 0.44f, Color::rgb(196, 112, 48), order);
    disc(meat, {-0.28f, 0.3f}, 0.14f, Color::rgb(232, 160, 90), order);
}

// Layers go down from the top and meet without gaps. The lettuce spans y -0.06 to 0.10 and so
// covers the flat edge of the dome at 0.08; the patty reaches up to -0.04, under the lettuce, and
// the lower bun begins at -0.26 where the patty ends.
void burger(GameObject& g, int order) {
    polygon(g, dome({0, 0.08f}, 0.62f, 0.5f), Color::rgb(214, 140, 60), order);
    for (Vec2 at : {Vec2{-0.25f, 0.35f}, Vec2{0.05f, 0.45f}, Vec2{0.3f, 0.3f}})
        box(child(g, "Seed"), at, {0.08f, 0.04f}, Color::rgb(255, 244, 210), order);
    roundedBox(child(g, "Lettuce"), {0, 0.02f}, {1.3f, 0.16f}, 0.08f, Color::rgb(90, 190, 70), order);
    roundedBox(child(g, "Patty"), {0, -0.15f}, {1.22f, 0.22f}, 0.1f, Color::rgb(110, 60, 36), order);
    roundedBox(child(g, "Bun"), {0, -0.38f}, {1.18f, 0.24f}, 0.11f, Color::rgb(214, 140, 60), order);
}

// The ring takes up the outer 0.08 of the dark disc, and the mushroom stays inside its inner
// radius of 0.6. The cap is added after the stalk to cover the stalk's top, which ends at y 0.03,
// above the cap's base at -0.05.
void toadstool(GameObject& g, int order) {
    disc(g, {}, 0.68f, Color::rgb(40, 24, 52), order);
    ring(g, {}, 0.6f, 0.68f, Color::rgb(170, 255, 60), order);
    GameObject& mushroom = child(g, "Toadstool");
    roundedBox(mushroom, {0, -0.22f}, {0.3f, 0.5f}, 0.12f, Color::rgb(230, 226, 200), order);
    polygon(child(mushroom, "Cap"), dome({0, -0.05f}, 0.5f, 0.44f), Color::rgb(150, 60, 200), order);
    for (Vec2 at : {Vec2{-0.25f, 0.08f}, Vec2{0.06f, 0.24f}, Vec2{0.28f, 0.06f}})
        disc(child(mushroom, "Spot"), at, 0.07f, Color::rgb(170, 255, 60), order);
    // Cross-eyes: it is not to be eaten.
    for (float x : {-0.08f, 0.08f}) {
        // Each eye is its own child placed at the eye's centre, so both strokes of the cross are
        // given around zero.
        GameObject& eye = child(mushroom, "Eye", {x, -0.2f});
        bar(eye, {-0.035f, -0.035f}, {0.035f, 0.035f}, 0.025f, kInkLine, order);
        bar(eye, {-0.035f, 0.035f}, {0.035f, -0.035f}, 0.025f, kInkLine, order);
    }
}

// Called after the skin, so the cuff lies over the wrist: the cuff reaches up to y -0.19 while the
// open hand's outline goes down to -0.28. The cuff in turn covers the sleeve's top edge at -0.55.
void sleeveAndCuff(GameObject& g, Color sleeve, int order) {
    roundedBox(g, {0, -1.7f}, {3.2f, 2.3f}, 0.4f, sleeve, order);
    ShapeRenderer& cuff = roundedBox(child(g, "Cuff"), {0, -0.5f}, {3.4f, 0.62f}, 0.3f, kCuff, order);
    cuff.outlineColor = kInkLine;
    cuff.outlineWidth = 0.08f;
}

}  // namespace

// Returns two points per tip, outer and inner by turns, starting straight up and going
// anticlockwise. With 5 tips the step is 36 degrees: an outer point at 90, an inner one at 126,
// the next outer one at 162.
std::vector<Vec2> starPoints(float outer, float inner, int tips) {
    std::vector<Vec2> pts;
    for (int i = 0; i < tips * 2; ++i) {
        float a = (90.0f + 180.0f / float(tips) * float(i)) * kDeg2Rad;
        float r = i % 2 == 0 ? outer : inner;
        pts.push_back({std::cos(a) * r, std::sin(a) * r});
    }
    return pts;
}

// Gives 17 points, from the right end over the top to the left end, in steps of 11.25 degrees. The
// flat base has no points of its own; it is the edge that closes the polygon. Different rx and ry
// give half an ellipse.
std::vector<Vec2> dome(Vec2 centre, float rx, float ry) {
    std::vector<Vec2> pts;
    for (int i = 0; i <= 16; ++i) {
        float a = kPi * float(i) / 16.0f;
        pts.push_back({centre.x + std::cos(a) * rx, centre.y + std::sin(a) * ry});
    }
    return pts;
}

// The toadstool is the default, so id 5 and any id outside 1 to 4 draw it.
void drawFood(GameObject& g, int id, int order) {
    switch (id) {
        case 1: apple(g, order); break;
        case 2: cheese(g, order); break;
        case 3: drumstick(g, order); break;
        case 4: burger(g, order); break;
        default: toadstool(g, order); break;
    }
}

void drawOpenHand(GameObject& g, Color sleeve, int order) {
    // Outline pieces first, the skin over them.
    GameObject& outline = child(g, "Outline");
    // Fingers are 0.7 apart and the skin bars 0.62 wide, so 0.08 of ink stays visible between
    // neighbours, the same width as the rim around the hand.
    for (float x : {-1.05f, -0.35f, 0.35f, 1.05f}) bar(outline, {x, 1.9f}, {x, 3.3f}, 0.78f, kInkLine, order);
    bar(outline, {-1.3f, 0.7f}, {-2.1f, 1.75f}, 0.78f, kInkLine, order);
    roundedBox(outline, {0, 1.0f}, {3.16f, 2.56f}, 1.0f, kInkLine, order);
    GameObject& skin = child(g, "Skin");
    for (float x : {-1.05f, -0.35f, 0.35f, 1.05f}) bar(skin, {x, 1.9f}, {x, 3.3f}, 0.62f, kSkin, order);
    bar(skin, {-1.3f, 0.7f}, {-2.1f, 1.75f}, 0.62f, kSkin, order);
    roundedBox(skin, {0, 1.0f}, {3.0f, 2.4f}, 0.95f, kSkin, order);
    disc(child(skin, "Palm"), {0.15f, 0.85f}, 0.7f, kSkinShade, order);
    sleeveAndCuff(child(g, "Sleeve"), sleeve, order);
}

// Unlike the open hand, each knuckle gets its ink and skin in turn, from left to right. The next
// ink disc covers 0.14 of the skin before it, which draws the line between two fingers. The thumb
// comes last, to lie across the fist.
void drawFist(GameObject& g, Color sleeve, int order) {
    GameObject& skin = child(g, "Skin");
    roundedBox(skin, {0, 1.0f}, {3.16f, 2.36f}, 0.9f, kInkLine, order);
    roundedBox(skin, {0, 1.0f}, {3.0f, 2.2f}, 0.85f, kSkin, order);
    for (float x : {-1.05f, -0.35f, 0.35f, 1.05f}) {
        disc(child(skin, "Knuckle"), {x, 2.05f}, 0.46f, kInkLine, order);
        disc(child(skin, "Knuckle"), {x, 2.05f}, 0.38f, kSkin, order);
    }
    bar(child(skin, "Thumb"), {-1.4f, 1.25f}, {0.35f, 1.5f}, 0.62f, kSkinShade, order);
    sleeveAndCuff(child(g, "Sleeve"), sleeve, order);
}

// The handle is ink under a thinner wooden bar, while the head uses the renderer's own outline.
// The slots run from y 0.45 to 0.95, inside the head's 0.225 to 1.175.
void drawSpatula(GameObject& g, int order) {
    bar(g, {0, -1.25f}, {0, 0.15f}, 0.26f, kInkLine, order);
    bar(child(g, "Handle"), {0, -1.2f}, {0, 0.1f}, 0.18f, Color::rgb(160, 96, 50), order);
    ShapeRenderer& head = roundedBox(child(g, "Head"), {0, 0.7f}, {0.8f, 0.95f}, 0.14f,
                                     Color::rgb(200, 206, 216), order);
    head.outlineColor = kInkLine;
    head.outlineWidth = 0.05f;
    for (float x : {-0.2f, 0.0f, 0.2f})
        bar(child(g, "Slot"), {x, 0.45f}, {x, 0.95f}, 0.07f, Color::rgb(110, 116, 130), order);
}

// Both stars have 8 tips at the same angles, so the yellow core follows the points of the slightly
// see-through white one.
void drawSlapBurst(GameObject& g, int order) {
    polygon(g, starPoints(0.75f, 0.42f, 8), Color::rgb(255, 255, 255, 235), order);
    polygon(child(g, "Core"), starPoints(0.45f, 0.26f, 8), Color::rgb(255, 210, 60), order);
}

// Five stars stand 72 degrees apart on a circle of radius 1.9 around the object's origin, the
// first at the top. Turning that one object carries the whole ring round.
void drawStunStars(GameObject& g, int order) {
    for (int i = 0; i < 5; ++i) {
        float a = (90.0f + 72.0f * float(i)) * kDeg2Rad;
        GameObject& s = child(g, "Star " + std::to_string(i), {std::cos(a) * 1.9f, std::sin(a) * 1.9f});
        polygon(s, starPoints(0.5f, 0.24f), Color::rgb(255, 140, 30), order);
        polygon(child(s, "Face"), starPoints(0.38f, 0.18f), Color::rgb(255, 220, 60), order);
    }
}

}  // namespace fo::game::food
