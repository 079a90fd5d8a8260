/*
 * Assembles the duel's objects under one root and wires them together with handles, and separately
 * draws the small picture of the game. Red's places are written out near the bottom of the table;
 * blue gets the same numbers through `side` and a half turn, so changing a red place moves blue
 * too. The level component is added first, then the hands, markers, controllers, score corners and
 * computer, because later pieces store handles to earlier ones.
 */
#include "game/levels/09_slap/level_09_scene.hpp"

#include <cmath>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/effects/animator.hpp"
#include "engine/effects/common_clips.hpp"
#include "engine/graphics/renderer2d.hpp"
#include "engine/physics2d/shape_colliders2d.hpp"
#include "game/kit/scene_pieces.hpp"
#include "game/base/ui_style.hpp"
#include "game/levels/09_slap/hand_drawing.hpp"
#include "game/levels/09_slap/level_09.hpp"
#include "game/levels/09_slap/level_09_ai.hpp"
#include "game/levels/09_slap/level_09_drag_hand.hpp"
#include "game/levels/09_slap/level_09_player.hpp"

namespace fo::game {

namespace {

using namespace slap;

// Places for the red hand, in world units of a camera of size 5; the blue hand's are the
// same turned half a turn about the middle of the table. A slap lands with the palm over
// the other hand's fingers: a hand pulled straight back clears the point under the palm
// after about a fifth of its way, some 0.03 s into a dodge.
constexpr Vec2 kRest{-0.45f, -2.9f};
constexpr Vec2 kReady{-0.45f, -1.7f};
constexpr Vec2 kSlap{-0.19f, 1.48f};
constexpr Vec2 kDodge{-0.9f, -4.9f};
constexpr Vec2 kPalm{0.9f, 0.4f};  // the point tested, in the hand's units
constexpr Vec2 kArrowAt{-1.95f, -1.5f};  // beside the ready hand

constexpr Color kRedTable = style::kRedTint;
constexpr Color kBlueTable = style::kBlueTint;
constexpr Color kMidLine = Color::rgb(255, 255, 255);
constexpr Color kStar = Color::rgb(255, 200, 40);
constexpr Color kStarRim = Color::rgb(255, 120, 30);

// Drawing order, back to front (hands use 2, and 15 while slapping).
enum Order { kTable = -100, kTableMarks = -90, kArrow = 5, kStars = 20, kCorner = 30, kCornerText = 31 };

// Negating both coordinates is a half turn about the origin: kReady (-0.45, -1.7) becomes (0.45,
// 1.7). Only the place is turned, so an object with a facing needs its own 180 degree rotation as
// well.
Vec2 side(Vec2 redPlace, bool red) { return red ? redPlace : -redPlace; }

// Ten corners, 36 degrees apart, starting at the top and going anticlockwise; even ones lie at
// `outer`, odd ones at `inner`, which gives five points. The star is centred on the origin.
std::vector<Vec2> starPoints(float outer, float inner) {
    std::vector<Vec2> pts;
    for (int i = 0; i < 10; ++i) {
        float a = (90.0f + 36.0f * i) * kDeg2Rad;
        float r = i % 2 == 0 ? outer : inner;
        pts.push_back({std::cos(a) * r, std::sin(a) * r});
    }
    return pts;
}

void buildTable(GameObject& root) {
    GameObject& table = child(root, "Table");
    // Centred at y -15 and 30 high, so it ends at y 0, where the blue half begins.
    box(child(table, "RedHalf", {0, -15}), {}, {40, 30}, kRedTable, kTable);
    box(child(table, "BlueHalf", {0, 15}), {}, {40, 30}, kBlueTable, kTable);
    box(child(table, "MidLine"), {}, {40, 0.08f}, kMidLine, kTableMarks);
}

// The marker of the side holding the slap: a bold arrow beside its hand, pointing at the
// hand it will slap.
Handle<GameObject> buildArrow(GameObject& root, bool red) {
    // A child of the root, not of the hand, so the marker stays put and keeps its size while the
    // hand moves and scales.
    GameObject& g = child(root, red ? "redArrow" : "blueArrow", side(kArrowAt, red));
    if (!red) g.transform().setLocalRotationZ(180);
    // Reaches past the body all round (tip at 0.62 against 0.5, shaft half-width 0.24 against
    // 0.15), which leaves a white edge showing.
    polygon(child(g, "Rim"),
            {{0, 0.62f}, {0.62f, 0.02f}, {0.24f, 0.02f}, {0.24f, -0.42f}, {-0.24f, -0.42f}, {-0.24f, 0.02f},
             {-0.62f, 0.02f}},
            Colors::white, kArrow);
    polygon(child(g, "Body"),
            {{0, 0.5f}, {0.48f, 0.08f}, {0.15f, 0.08f}, {0.15f, -0.32f}, {-0.15f, -0.32f}, {-0.15f, 0.08f},
             {-0.48f, 0.08f}},
            red ? style::kRed : style::kBlue, kArrow);
    g.setActive(false);
    return g.handle();
}

Handle<GameObject> buildStars(GameObject& root, bool red) {
    GameObject& g = child(root, red ? "RedSlapStars" : "BlueSlapStars");
    polygon(child(g, "Burst"), starPoints(1.05f, 0.55f), Color::rgb(255, 255, 255, 230), kStars);
    const Vec2 at[4] = {{-0.75f, 0.45f}, {0.8f, 0.55f}, {0.65f, -0.6f}, {-0.6f, -0.55f}};
    const float size[4] = {0.42f, 0.34f, 0.4f, 0.3f};
    for (int i = 0; i < 4; ++i) {
        GameObject& s = child(g, "Star " + std::to_string(i), at[i]);
        // The rim is the face's star made larger: for size 0.42 the rim's radii are 0.5 and 0.26,
        // the face's 0.42 and 0.21.
        polygon(s, starPoints(size[i] + 0.08f, size[i] * 0.5f + 0.05f), kStarRim, kStars);
        polygon(child(s, "Face"), starPoints(size[i], size[i] * 0.5f), kStar, kStars);
    }
    g.setActive(false);
    return g.handle();
}

Handle<GameObject> position(GameObject& holder, const std::string& name, Vec2 at) {
    return child(holder, name, at).handle();
}

SlapHand& buildHand(GameObject& root, GameObject& positions, bool red) {
    GameObject& g = child(root, red ? "RedHand" : "BlueHand", side(kRest, red));
    g.layer = red ? kRedHandLayer : kBlueHandLayer;
    // With the whole object turned, the drawing, palm point and collider below can use the same
    // local numbers for both sides.
    if (!red) g.transform().setLocalRotationZ(180);
    g.transform().localScale = {kRestScale, kRestScale, 1};
    SlapHand& h = g.addComponent<SlapHand>();
    h.isRed = red;
    GameObject& sprite = child(g, "Sprite");
    buildHandDrawing(sprite, {red ? style::kRed : style::kBlue});
    h.sprite = sprite.handle();
    // A child of the hand, so the tested point moves, turns and scales with it. For red at kSlap,
    // grown to 0.38, it stands at (-0.19 + 0.342, 1.48 + 0.152), about (0.15, 1.63).
    h.rayPos = child(g, "rayPos", kPalm).handle();
    const std::string p = red ? "Red " : "Blue ";
    // The four places hang under the separate positions holder; as children of the hand they would
    // move along with it and could not serve as targets.
    h.origHandPos = position(positions, p + "origHandPos", side(kRest, red));
    h.playerHandLevelPos = position(positions, p + "playerHandLevelPos", side(kReady, red));
    h.SlapPos = position(positions, p + "SlapPos", side(kSlap, red));
    h.handDodgePos = position(positions, p + "handDodgePos", side(kDodge, red));
    // The mask names the other hand's layer, so a hand's own collider, which also lies under its
    // palm, cannot count as a hit.
    h.layers = red ? kBlueHandMask : kRedHandMask;
    BoxCollider2D& box = g.addComponent<BoxCollider2D>();
    // In local units, so the hand's scale applies: at 0.28 the 40 by 30 box is 11.2 by 8.4 in the
    // world, and red's upper edge at rest is -2.9 + 0.28 * 6.5 = -1.08, short of the middle line.
    box.setOffset(kRestShape.offset);
    box.setSize(kRestShape.size);
    h.collider = Handle<BoxCollider2D>(&box);
    return h;
}

// A side's score at its own end: the side's name, its points in large figures and a pip
// for each point to win. Blue's is turned to read from the top.
void buildCorner(GameObject& root, Level_09& level, bool red) {
    GameObject& g = child(root, red ? "RedCorner" : "BlueCorner", side({-1.72f, -4.38f}, red));
    (red ? level.redCorner : level.blueCorner) = g.handle();
    if (!red) g.transform().setLocalRotationZ(180);
    Color face = red ? style::kRed : style::kBlue;
    ShapeRenderer& plate = roundedBox(g, {}, {2.05f, 1.05f}, 0.3f, face, kCorner);
    plate.outlineColor = Colors::white;
    plate.outlineWidth = 0.06f;
    text(child(g, "Name", {-0.5f, 0.25f}), red ? "RED" : "BLUE", 0.26f, Color::rgb(255, 255, 255, 220), kCornerText);
    GameObject& number = child(g, red ? "redScore" : "blueScore", {0.55f, 0.02f});
    TextRenderer& score = text(number, "0", 0.78f, Colors::white, kCornerText);
    zoomsOnTrigger(number, clips::pop("Pop", 1.45f, 0.3f));
    auto& pips = red ? level.redPips : level.bluePips;
    // Five pips run from x -0.84 to -0.08, left of the large figure. Raising kPointsToWin
    // lengthens the row towards that figure and needs as many slots in the level's pip lists.
    for (int i = 0; i < kPointsToWin; ++i) {
        GameObject& pip = child(g, "Pip " + std::to_string(i), {-0.84f + 0.19f * i, -0.22f});
        ring(pip, {}, 0.05f, 0.085f, Colors::white, kCornerText);
        ShapeRenderer& dot = disc(child(pip, "Dot"), {}, 0.07f, Colors::white, kCornerText);
        // Only the dot is handed to the level; the ring around it stays as built.
        pips[size_t(i)] = Handle<ShapeRenderer>(&dot);
    }
    (red ? level.redScore : level.blueScore) = Handle<TextRenderer>(&score);
    GameObject& hint = child(root, red ? "RedHint" : "BlueHint", side({1.8f, -4.38f}, red));
    if (!red) hint.transform().setLocalRotationZ(180);
    (red ? level.redHint : level.blueHint) =
        Handle<TextRenderer>(&text(hint, "", 0.28f, red ? style::kRedDeep : style::kBlueDeep, kCornerText));
}

// Fills in the side, hand and level that HandControl::start would otherwise look up; it keeps
// handles already set. The side must be copied, since Level_09_Player begins as red and a blue one
// would then ask about red's slap and read red's button.
template <class Control>
Control& attach(SlapHand& hand, Level_09& level) {
    Control& c = hand.gameObject().addComponent<Control>();
    c.isRed = hand.isRed;
    c.hand = Handle<SlapHand>(&hand);
    c._script = Handle<Level_09>(&level);
    return c;
}

}  // namespace

void buildLevel09With(GameObject& root, SlapControls controls) {
    Level_09& level = root.addComponent<Level_09>();
    level.camSize = 5;
    buildTable(root);
    GameObject& positions = child(root, "Positions");
    SlapHand& red = buildHand(root, positions, true);
    SlapHand& blue = buildHand(root, positions, false);
    // Linked only now, since each hand needs a handle to the other and both must exist.
    red.opponent = Handle<SlapHand>(&blue);
    blue.opponent = Handle<SlapHand>(&red);
    level.redSlapHand = Handle<SlapHand>(&red);
    level.blueSlapHand = Handle<SlapHand>(&blue);
    // Level and hand share one marker object, so hiding or fading it through either affects both.
    level.redArrow = red.arrow = buildArrow(root, true);
    level.blueArrow = blue.arrow = buildArrow(root, false);
    red.slapStars = buildStars(root, true);
    blue.slapStars = buildStars(root, false);
    if (controls == SlapControls::Touch) {
        attach<Level_09_Player>(red, level);
        attach<Level_09_Player>(blue, level);
    } else {
        // These typed handles are set for press and drag only; with touch controls they stay as
        // the level initialised them.
        level.redHand = Handle<Level_09_Red_Hand>(&attach<Level_09_Red_Hand>(red, level));
        level.blueHand = Handle<Level_09_Blue_Hand>(&attach<Level_09_Blue_Hand>(blue, level));
    }
    buildCorner(root, level, true);
    buildCorner(root, level, false);

    GameObject& ai = child(root, "AiManager");
    Level_09_AI& computer = ai.addComponent<Level_09_AI>();
    computer._script = Handle<Level_09>(&level);
    // The computer plays blue, on the same SlapHand that blue's controller drives, and takes the
    // marker built for that hand above.
    computer.AIHand = Handle<SlapHand>(&blue);
    computer.Arrow = blue.arrow;
    ai.setActive(false);
    level.AiManager = ai.handle();
    level.aiController = Handle<Level_09_AI>(&computer);
}

SpriteRecipe drawLevel09() {
    SpriteRecipe r;
    r.add(SpriteRoundedRect{Rect{-1, -1, 2, 2}, 0.25f, kRedTable});
    r.add(SpriteRoundedRect{Rect{-1, 0, 2, 1}, 0.25f, kBlueTable});
    // Squares off the lower corners of the rounded blue half, so the two colours meet in a
    // straight line at y 0; its top stops at 0.5, below the 0.25 rounding of the upper corners.
    r.add(SpriteRect{Rect{-1, 0, 2, 0.5f}, kBlueTable});
    // Red's hand reaching up over blue's, which comes down from the top.
    addHandToPicture(r, Affine2::trs({0.12f, 0.26f}, 180, {0.068f, 0.068f}), {style::kBlue});
    addHandToPicture(r, Affine2::trs({-0.18f, -0.2f}, -10, {0.075f, 0.075f}), {style::kRed});
    for (auto [at, size] : {std::pair{Vec2{0.55f, 0.1f}, 0.2f}, std::pair{Vec2{-0.6f, 0.32f}, 0.14f}}) {
        auto star = starPoints(size, size * 0.5f);
        // starPoints works around the origin, so each corner is shifted to the star's place.
        for (Vec2& p : star) p += at;
        r.add(SpritePolygon{star, kStar});
    }
    return r;
}

}  // namespace fo::game
