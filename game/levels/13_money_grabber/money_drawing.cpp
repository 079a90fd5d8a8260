/*
 * Draws the level's money, hands, dots, safes and key markers from flat shapes. Each function adds
 * its shapes around the origin of the object it is given and keeps no state, so the caller decides
 * place, rotation and visibility. The order constants set the layers, and shapes that share an
 * order are added from back to front. The two halves of a torn note are cut along one common
 * zigzag, so they fit together until they are moved apart.
 */
#include "game/levels/13_money_grabber/money_drawing.hpp"

#include <algorithm>
#include <vector>

#include "game/base/ui_style.hpp"
#include "game/kit/scene_pieces.hpp"
#include "game/levels/13_money_grabber/money_rules.hpp"

namespace fo::game::money {

namespace {

constexpr Color kCoinRim = Color::rgb(196, 140, 30);
constexpr Color kCoinFace = Color::rgb(255, 200, 64);
constexpr Color kCoinRing = Color::rgb(226, 164, 42);
constexpr Color kCoinInk = Color::rgb(150, 98, 18);
constexpr Color kNoteEdge = Color::rgb(34, 104, 60);
constexpr Color kNoteBody = Color::rgb(126, 196, 126);
constexpr Color kNoteFrame = Color::rgb(86, 158, 98);
constexpr Color kNotePale = Color::rgb(206, 240, 200);
constexpr Color kShadow = Color::rgb(8, 36, 22, 110);
constexpr Color kSteel = Color::rgb(128, 136, 152);
constexpr Color kSteelFace = Color::rgb(178, 186, 200);
constexpr Color kSteelDark = Color::rgb(84, 90, 104);
constexpr Color kSlot = Color::rgb(26, 28, 36);

// Half the note's size, so the torn halves keep the same outer edge as the whole note.
constexpr float kHalfW = kCashSize.x / 2, kHalfH = kCashSize.y / 2;

// The tear runs down the middle of the note in a zigzag, top to bottom.
const std::vector<Vec2>& tearEdge() {
    // The first and last points follow the note's height, but the four between are fixed, so
    // kHalfH must stay above 0.2 for the zigzag to run steadily downwards.
    static const std::vector<Vec2> edge = {{0.02f, kHalfH}, {0.09f, 0.2f},  {-0.05f, 0.06f},
                                           {0.07f, -0.08f}, {-0.04f, -0.2f}, {0.03f, -kHalfH}};
    return edge;
}

// Gives one half's outline as a single loop. The left half follows the tear downwards and the
// right half upwards, so both run the same way round and never cross themselves. The inset pulls
// every side inwards: with 0.05, the tear's top point at x = 0.02 moves to -0.03 on the left and
// 0.07 on the right. The clamp keeps the tear's ends within the inset top and bottom.
std::vector<Vec2> half(bool left, float inset) {
    const float out = left ? -kHalfW + inset : kHalfW - inset;
    const float top = kHalfH - inset, bottom = -kHalfH + inset;
    std::vector<Vec2> p;
    // The outer corners, then the torn edge back (shifted inwards by the inset).
    p.push_back({out, left ? top : bottom});
    if (left) {
        for (Vec2 e : tearEdge()) p.push_back({e.x - inset, std::clamp(e.y, bottom, top)});
    } else {
        for (auto it = tearEdge().rbegin(); it != tearEdge().rend(); ++it)
            p.push_back({it->x + inset, std::clamp(it->y, bottom, top)});
    }
    p.push_back({out, left ? bottom : top});
    return p;
}

}  // namespace

void drawCoin(GameObject& g) {
    disc(g, {}, kCoinRadius, kCoinRim, kMoneyOrder);
    disc(g, {0, 0.01f}, kCoinRadius - 0.05f, kCoinFace, kMoneyFace);
    ring(g, {0, 0.01f}, kCoinRadius - 0.13f, kCoinRadius - 0.1f, kCoinRing, kMoneyMarks);
    // The figure is fixed text, as is the note's "5"; neither follows kCoinValue or kCashValue if
    // those change.
    text(child(g, "Value", {0, 0.0f}), "1", 0.3f, kCoinInk, kMoneyMarks);
    disc(g, {-0.13f, 0.14f}, 0.055f, Colors::white.withAlpha(0.7f), kMoneyShine);
}

void drawCash(GameObject& g) {
    roundedBox(g, {}, kCashSize, 0.07f, kNoteEdge, kMoneyOrder);
    roundedBox(g, {}, kCashSize - Vec2{0.08f, 0.08f}, 0.05f, kNoteBody, kMoneyFace);
    // The thin frame is what remains of this box once the smaller body-coloured one covers it:
    // 0.04 on every side. Swapping the two calls would hide the frame's centre cut-out.
    box(g, {}, kCashSize - Vec2{0.22f, 0.2f}, kNoteFrame, kMoneyFace);
    box(g, {}, kCashSize - Vec2{0.3f, 0.28f}, kNoteBody, kMoneyFace);
    disc(g, {}, 0.21f, kNotePale, kMoneyMarks);
    ring(g, {}, 0.21f, 0.24f, kNoteEdge, kMoneyMarks);
    text(child(g, "Value", {0, 0.0f}), "5", 0.3f, kNoteEdge, kMoneyShine);
    for (float x : {-0.5f, 0.5f})
        for (float y : {-0.2f, 0.2f}) disc(g, {x, y}, 0.055f, kNotePale, kMoneyMarks);
    bar(g, {-0.38f, 0.0f}, {-0.28f, 0.0f}, 0.05f, kNotePale, kMoneyMarks);
    bar(g, {0.28f, 0.0f}, {0.38f, 0.0f}, 0.05f, kNotePale, kMoneyMarks);
}

void drawCoinShadow(GameObject& g) { disc(g, {0.05f, -0.07f}, kCoinRadius, kShadow, kShadowOrder); }

void drawCashShadow(GameObject& g) { roundedBox(g, {0.06f, -0.08f}, kCashSize, 0.07f, kShadow, kShadowOrder); }

void drawTornCash(GameObject& torn) {
    for (bool left : {true, false}) {
        // tearClip finds the pieces by these names and by "Inner" below; a renamed child would no
        // longer be animated.
        GameObject& piece = child(torn, left ? "Left" : "Right");
        polygon(piece, half(left, 0), kNoteEdge, kMoneyOrder);
        polygon(child(piece, "Inner"), half(left, 0.05f), kNoteBody, kMoneyFace);
    }
}

void drawHand(GameObject& g, bool red) {
    const Color glove = red ? style::kRed : style::kBlueLight;
    const Color edge = red ? style::kRedDeep : style::kBlueDeep;
    // Drawn with the cuff up its object's +y, where the line comes in like an arm, and the
    // fingers reaching down onto the money.
    struct Finger {
        float x, tip;
    };
    // The fingers stand 0.07 apart and are 0.07 thick, so they touch without gaps.
    const Finger fingers[] = {{-0.105f, -0.2f}, {-0.035f, -0.25f}, {0.035f, -0.24f}, {0.105f, -0.18f}};
    // The first pass draws every part 0.05 thicker in the edge colour, and the second lays the
    // true size on top. The palm, for example, goes from 0.35 wide to 0.3. Drawing all edges first
    // gives one outline round the whole hand, with no dark lines where fingers meet the palm.
    for (int pass = 0; pass < 2; ++pass) {
        const float grow = pass == 0 ? 0.05f : 0;
        const Color c = pass == 0 ? edge : glove;
        const int order = kHandOrder + pass;
        roundedBox(g, {0, 0.05f}, {0.3f + grow, 0.28f + grow}, 0.1f, c, order);
        for (const Finger& f : fingers) bar(g, {f.x, 0.0f}, {f.x, f.tip}, 0.07f + grow, c, order);
        bar(g, {0.12f, 0.08f}, {0.23f, -0.03f}, 0.08f + grow, c, order);
    }
    roundedBox(g, {0, 0.22f}, {0.32f + 0.05f, 0.1f + 0.05f}, 0.04f, edge, kHandOrder + 1);
    roundedBox(g, {0, 0.22f}, {0.32f, 0.1f}, 0.03f, Colors::white, kHandOrder + 2);
}

void drawDot(GameObject& g, bool red) {
    // The coloured disc leaves a white rim of 0.06. The white centre shares that disc's order, so
    // it has to be added after it.
    disc(g, {}, 0.25f, Colors::white, kDotOrder);
    disc(g, {}, 0.19f, red ? style::kRed : style::kBlue, kDotOrder + 1);
    disc(g, {}, 0.06f, Colors::white, kDotOrder + 1);
}

void drawSafe(GameObject& g, bool red) {
    const Color trim = red ? style::kRed : style::kBlue;
    const Color deep = red ? style::kRedDeep : style::kBlueDeep;
    // This edge reaches 0.08 beyond kSafeSize on each side, while the trigger in buildSafe is
    // exactly kSafeSize, so touching the drawn edge alone does not bank a piece.
    roundedBox(g, {}, kSafeSize + Vec2{0.16f, 0.16f}, 0.16f, deep, kSafeOrder);
    roundedBox(g, {}, kSafeSize - Vec2{0.04f, 0.04f}, 0.12f, kSteel, kSafeFace);
    roundedBox(g, {0, 0.02f}, kSafeSize - Vec2{0.22f, 0.24f}, 0.08f, kSteelFace, kSafeFace);
    // A band of the side's colour along the edge that faces away from the table.
    box(g, {0, -kSafeSize.y / 2 + 0.1f}, {kSafeSize.x - 0.3f, 0.08f}, trim, kSafeMarks);
    // The dials and bolts have fixed places that do not follow kSafeSize. The dials begin at 1.62
    // - 0.23 = 1.39 from the middle, clear of the slot, which ends at 1.1.
    for (float x : {-1.62f, 1.62f}) {
        disc(g, {x, 0.02f}, 0.23f, kSteelDark, kSafeMarks);
        ring(g, {x, 0.02f}, 0.12f, 0.17f, kSteelFace, kSafeMarks);
        bar(g, {x, 0.02f}, {x, 0.15f}, 0.05f, trim, kSafeMarks);
    }
    for (float x : {-1.88f, 1.88f})
        for (float y : {-0.36f, 0.38f}) disc(g, {x, y}, 0.045f, kSteelDark, kSafeMarks);
}

void drawSlot(GameObject& g) {
    // ToSafe pulses the ShapeRenderers found on the slot object itself, so a shape moved to a
    // child would be left out of the pulse. The object's origin is also where banked money lands.
    roundedBox(g, {}, {2.2f, 0.28f}, 0.12f, kSlot, kSlotOrder);
    roundedBox(g, {0, -0.05f}, {2.0f, 0.08f}, 0.04f, Color::rgb(60, 64, 78), kSlotOrder);
}

void drawKeyHand(GameObject& g, bool red) {
    const Color c = red ? style::kRed : style::kBlue;
    ring(g, {}, 0.4f, 0.45f, Colors::white, kKeyHandOrder);
    ring(g, {}, 0.32f, 0.4f, c, kKeyHandOrder);
    // Four short strokes, from 0.18 to 0.3 out, leave the middle open so that money under the
    // marker can be seen.
    for (Vec2 d : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}})
        bar(g, d * 0.18f, d * 0.3f, 0.06f, c, kKeyHandOrder);
}

}  // namespace fo::game::money
