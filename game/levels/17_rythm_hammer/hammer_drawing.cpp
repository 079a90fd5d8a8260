/*
 * Builds the nail-hammering pieces out of flat boxes, discs and bars, laid out in the local
 * coordinates of the object each draw function is given. Nothing is remembered between calls, so
 * an object can be moved or turned afterwards and its shapes keep their layout. Depth comes from
 * the Order values; where overlapping shapes share one value, the code adds the rear one first, so
 * the order of calls matters too. The picture for the panels takes another path: it returns a
 * recipe of shapes with no order values at all, listed from back to front.
 */
#include "game/levels/17_rythm_hammer/hammer_drawing.hpp"

#include <cmath>

#include "game/base/ui_style.hpp"
#include "game/kit/scene_pieces.hpp"

namespace fo::game::hammer_look {

void drawBench(GameObject& g) {
    box(g, {}, {14, 30}, kBench, kBenchOrder);
    // Each tint is half the bench's 30 units and centred 7.5 from the middle, so the two meet
    // exactly at y = 0 without overlapping.
    box(g, {0, -7.5f}, {14, 15}, style::kRedTint.withAlpha(0.45f), kBenchTint);
    box(g, {0, 7.5f}, {14, 15}, style::kBlueTint.withAlpha(0.7f), kBenchTint);
    // The bench's own boards, lengthwise, and a line across the middle.
    for (float x : {-2.1f, -1.4f, 1.4f, 2.1f}) box(g, {x, 0}, {0.035f, 30}, kBenchMark, kBenchMarks);
    // Thirteen dashes 0.36 apart and 0.2 wide, which leaves gaps of 0.16 and runs the line from x
    // = -2.26 to 2.26.
    for (int i = -6; i <= 6; ++i) box(g, {0.36f * float(i), 0}, {0.2f, 0.05f}, Colors::white.withAlpha(0.7f), kBenchMarks);
}

// The inner box is 0.1 narrower, leaving a rim of 0.05 on either side. Both boxes have the same
// order, so the wide one has to come first or it could cover the other.
void drawGroove(GameObject& g, float length) {
    box(g, {}, {0.62f, length}, kGrooveEdge, kGrooveOrder);
    box(g, {}, {0.52f, length}, kGroove, kGrooveOrder);
}

// The origin is the board's leading end, not its middle: with length 10 and direction -1, mid is
// -5 and the board covers y = 0 down to -10.
void drawBoard(GameObject& g, float length, float width, float direction) {
    const float mid = direction * length / 2;
    box(g, {0, mid}, {width, length}, kPlankEdge, kPlankOrder);
    box(g, {0, mid}, {width - 0.08f, length}, kPlank, kPlankOrder);
    // The leading end, rounded off.
    roundedBox(g, {0, -direction * 0.02f}, {width, 0.14f}, 0.06f, kPlankEdge, kPlankMarks);
    // Grain, a little different on every stretch, so the board is seen to move.
    for (int i = 0; float(i) * 0.9f < length - 0.5f; ++i) {
        // Marks stand 0.9 apart, and the loop's bound keeps their centres inside the board: a
        // length of 3 gives y = 0.45, 1.35 and 2.25. Multiplying by direction makes them follow
        // the board whichever way it runs.
        const float y = direction * (0.45f + 0.9f * float(i));
        // The sideways shift and the stroke length both cycle with i % 3, while knots come with i
        // % 4, so the whole pattern repeats only after twelve marks.
        const float x = (i % 3 - 1) * 0.09f;
        const float w = 0.07f + 0.05f * float(i % 2);
        box(g, {x, y}, {0.035f, 0.34f + 0.12f * float(i % 3)}, kGrain, kPlankMarks);
        if (i % 4 == 1) disc(g, {x + w, y + direction * 0.3f}, 0.045f, kGrain, kPlankMarks);
    }
}

void drawStandingNail(GameObject& g, float turn) {
    // The half turn goes on a child, so code that sets the nail's own rotation does not undo it.
    // The shadow is part of the child and swings round with the nail.
    GameObject& look = child(g, "Look");
    if (turn < 0) look.transform().setLocalRotationZ(180);
    disc(look, {0.06f, -0.1f}, 0.1f, kShadow, kNailShadow);
    bar(look, {0, -0.15f}, {0, 0.06f}, 0.065f, kSteelDark, kNailOrder);
    bar(look, {-0.012f, -0.14f}, {-0.012f, 0.05f}, 0.02f, kSteel, kNailOrder);
    disc(look, {0, 0.07f}, 0.115f, kSteelDark, kNailOrder);
    disc(look, {0, 0.08f}, 0.095f, kSteel, kNailOrder);
    disc(look, {-0.03f, 0.11f}, 0.035f, kSteelLight, kNailShine);
}

// The head is seen square on, with no shank: a ring in the plank's edge colour for the dent, then
// the steel, then a diagonal slot on the shine layer so that it stays above both discs.
void drawDrivenNail(GameObject& g) {
    disc(g, {}, 0.15f, kPlankEdge, kNailShadow);
    disc(g, {}, 0.1f, kSteelDark, kNailOrder);
    disc(g, {0.01f, 0.01f}, 0.075f, kSteel, kNailOrder);
    bar(g, {-0.05f, 0.05f}, {0.05f, -0.05f}, 0.02f, kSteelDark, kNailShine);
}

// The stripes sit at fixed x positions and reach 0.24 to either side whatever the size, so a stop
// needs a width of about 0.5 or more, and a height above 0.2 for them to show.
void drawStop(GameObject& g, Vec2 size, Color side) {
    roundedBox(g, {}, size, 0.08f, kStopBlock, kStopOrder);
    roundedBox(g, {0, 0}, {size.x - 0.12f, size.y - 0.12f}, 0.05f, Color::rgb(110, 94, 86), kStopOrder);
    // Warning stripes in the colour of the side whose board ends here.
    for (int i = 0; i < 3; ++i)
        box(g, {-0.2f + 0.2f * float(i), 0}, {0.08f, size.y - 0.2f}, side, kStopMarks);
}

// Arm, fist and handle all take the head's y, so the hammer lies level at any head height; flip
// only moves the highlights, knuckles and thumb to the other side of that line. The layers use
// kHandOrder up to + 9, the whole range set aside for hands.
void drawHammer(GameObject& g, Vec2 head, Vec2 headSize, float flip, Color side, Color sideDeep) {
    const float y = head.y;
    // The arm comes in from beyond the edge.
    roundedBox(g, {1.55f, y}, {2.2f, 0.52f}, 0.24f, sideDeep, kHandOrder);
    roundedBox(g, {1.55f, y + flip * 0.03f}, {2.1f, 0.42f}, 0.2f, side, kHandOrder + 1);
    box(g, {0.58f, y}, {0.1f, 0.5f}, Colors::white, kHandOrder + 2);
    // The handle, with its grip.
    bar(g, {head.x, y}, {0.36f, y}, 0.17f, kHandle, kHandOrder + 2);
    bar(g, {head.x + 0.2f, y + flip * 0.03f}, {0.3f, y + flip * 0.03f}, 0.05f, kHandleLight, kHandOrder + 3);
    // The fist round the handle.
    disc(g, {0.24f, y}, 0.25f, kSkinShade, kHandOrder + 4);
    disc(g, {0.24f, y + flip * 0.02f}, 0.22f, kSkin, kHandOrder + 5);
    for (int i = 0; i < 3; ++i)
        disc(g, {0.1f + 0.12f * float(i), y + flip * 0.17f}, 0.065f, kSkinShade, kHandOrder + 6);
    bar(g, {0.05f, y - flip * 0.1f}, {0.3f, y - flip * 0.14f}, 0.09f, kSkinShade, kHandOrder + 6);
    // The head: a steel block with its striking face towards the nails.
    roundedBox(g, head, headSize, 0.05f, kSteelDark, kHandOrder + 7);
    // Shrinking by 0.08 and shifting by 0.02 leaves an uneven dark rim: 0.06 on the left and 0.02
    // on the right, with flip choosing which of top and bottom gets the wide one.
    roundedBox(g, head + Vec2{0.02f, flip * 0.02f}, headSize - Vec2{0.08f, 0.08f}, 0.04f, kSteel, kHandOrder + 8);
    // The bright face is on the low-x edge for both sides, because a stroke carries either hand
    // towards smaller x; flip mirrors y alone.
    box(g, head + Vec2{-headSize.x / 2 + 0.05f, 0}, {0.05f, headSize.y - 0.12f}, kSteelLight, kHandOrder + 9);
    box(g, head + Vec2{0.06f, 0}, {0.06f, 0.2f}, kSteelDark, kHandOrder + 9);
}

// Every part is offset from the nail's position, so moving that point moves the whole hand. The
// nail itself is not drawn here, which lets it be shown and hidden apart from the hand.
void drawPlacingHand(GameObject& g, Vec2 nail, Color side, Color sideDeep) {
    // Sleeve and cuff, from beyond the edge.
    roundedBox(g, nail + Vec2{2.5f, 0.02f}, {3.6f, 0.5f}, 0.22f, sideDeep, kHandOrder);
    roundedBox(g, nail + Vec2{2.5f, 0.04f}, {3.5f, 0.4f}, 0.18f, side, kHandOrder + 1);
    box(g, nail + Vec2{0.76f, 0.02f}, {0.1f, 0.48f}, Colors::white, kHandOrder + 2);
    // The back of the hand, and finger and thumb pinching the nail.
    roundedBox(g, nail + Vec2{0.46f, 0.02f}, {0.52f, 0.44f}, 0.2f, kSkinShade, kHandOrder + 2);
    roundedBox(g, nail + Vec2{0.46f, 0.04f}, {0.46f, 0.38f}, 0.18f, kSkin, kHandOrder + 3);
    bar(g, nail + Vec2{0.3f, 0.14f}, nail + Vec2{0.02f, 0.13f}, 0.12f, kSkin, kHandOrder + 3);
    bar(g, nail + Vec2{0.3f, -0.13f}, nail + Vec2{0.03f, -0.09f}, 0.12f, kSkinShade, kHandOrder + 3);
    for (int i = 0; i < 2; ++i)
        bar(g, nail + Vec2{0.45f, 0.19f - 0.1f * float(i)}, nail + Vec2{0.22f, 0.22f - 0.1f * float(i)}, 0.09f,
            kSkinShade, kHandOrder + 4);
}

// Three stacked pills: the deep one sits 0.03 lower and shows as a lip, and the coloured one is
// 0.08 smaller than the white, leaving a white rim of 0.04.
void drawMissMarker(GameObject& g, Color side, Color sideDeep) {
    roundedBox(g, {0, -0.03f}, {0.84f, 0.42f}, 0.2f, sideDeep, kMarkerOrder);
    roundedBox(g, {}, {0.84f, 0.42f}, 0.2f, Colors::white, kMarkerOrder);
    roundedBox(g, {}, {0.76f, 0.34f}, 0.16f, side, kMarkerOrder);
    text(child(g, "Text"), "MISS", 0.22f, Colors::white, kMarkerOrder + 1);
}

// Drawn in a square from -1 to 1 on both axes; a later shape covers an earlier one, so the
// background has to be added first.
SpriteRecipe picture() {
    SpriteRecipe r;
    r.add(SpriteRoundedRect{Rect{-1, -1, 2, 2}, 0.25f, kBench});
    r.add(SpriteRect{Rect{-1, -1, 2, 0.5f}, style::kRedTint});
    r.add(SpriteRect{Rect{-1, 0.5f, 2, 0.5f}, style::kBlueTint});
    // Two boards in their grooves.
    for (float x : {-0.42f, 0.42f}) {
        r.add(SpriteRect{Rect{x - 0.2f, -1, 0.4f, 2}, kGroove});
        // Both boards are 1.35 long but enter from opposite ends: the left one covers y = -1 to
        // 0.35, the right one -0.35 to 1.
        r.add(SpriteRect{Rect{x - 0.15f, x < 0 ? -1.0f : -0.35f, 0.3f, x < 0 ? 1.35f : 1.35f}, kPlank});
    }
    // Nails on the left board, one driven in.
    for (float y : {-0.75f, -0.35f}) {
        r.add(SpriteCircle{{-0.42f, y}, 0.09f, kSteelDark});
        r.add(SpriteCircle{{-0.42f, y + 0.01f}, 0.07f, kSteel});
    }
    r.add(SpriteCircle{{-0.42f, 0.05f}, 0.06f, kSteelDark});
    // A hammer coming down on the right board.
    r.add(SpriteLine{{0.95f, 0.55f}, {0.3f, 0.05f}, 0.12f, kHandle});
    r.add(SpritePolygon{{{0.12f, 0.32f}, {0.3f, 0.44f}, {0.58f, 0.06f}, {0.4f, -0.06f}}, kSteelDark});
    r.add(SpriteCircle{{0.88f, 0.5f}, 0.15f, kSkin});
    r.add(SpriteCircle{{0.42f, -0.3f}, 0.08f, kSteel});
    r.add(SpriteCircle{{0.78f, -0.72f}, 0.14f, style::kRed});
    r.add(SpriteCircle{{-0.78f, 0.72f}, 0.14f, style::kBlue});
    return r;
}

}  // namespace fo::game::hammer_look
