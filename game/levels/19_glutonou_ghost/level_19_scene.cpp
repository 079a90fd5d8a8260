/*
 * Builds the whole food grab in code and wires its parts by handles. The level comes first, then
 * the foods, then the hands that copy those foods into their fists, then the score corners that
 * hand their texts to the hands, and last the computer, which is given the finished blue hand.
 * Red's places are written out and blue's are derived from them, so one change moves both sides.
 * The level's small picture is drawn separately, from plain shapes.
 */
#include "game/levels/19_glutonou_ghost/level_19_scene.hpp"

#include <string>

#include "engine/effects/animator.hpp"
#include "engine/effects/common_clips.hpp"
#include "engine/graphics/renderer2d.hpp"
#include "engine/physics2d/shape_colliders2d.hpp"
#include "game/base/ui_style.hpp"
#include "game/kit/scene_pieces.hpp"
#include "game/levels/19_glutonou_ghost/food_drawings.hpp"
#include "game/levels/19_glutonou_ghost/food_grab_rules.hpp"
#include "game/levels/19_glutonou_ghost/food_hand.hpp"
#include "game/levels/19_glutonou_ghost/level_19.hpp"
#include "game/levels/19_glutonou_ghost/level_19_ai.hpp"
#include "game/levels/19_glutonou_ghost/level_19_food.hpp"
#include "game/levels/19_glutonou_ghost/level_19_player.hpp"

namespace fo::game {

namespace {

using namespace food;

// Places for the red side, in world units of a camera of size 5; blue's are the same
// turned half a turn about the middle of the table.
constexpr Vec2 kHandRest{0, -3.4f};
// The felt point lands at this height plus 1.3 times the hand's scale, so the height, kPalm and
// the reach scale have to change together or the hand feels beside the food.
constexpr float kHandPickY = -0.4f;    // the palm over the plate at reach scale
constexpr Vec2 kPalm{0, 1.3f};         // the point felt for food, in the hand's units
constexpr Vec2 kSpatulaRest{1.6f, -3.0f};
constexpr Vec2 kSpatulaHit{0.45f, -0.75f};
constexpr Vec2 kCorner{-1.75f, -4.3f};
// The touch area, in the hand's units: at rest scale about 1.6 by 2.2 units, over 2 cm
// each way on a phone.
constexpr Vec2 kTouchSize{4.6f, 6.3f};
// The area reaches from 2.65 below the hand's origin to 3.65 above it, in the hand's units.
constexpr Vec2 kTouchOffset{0, 0.5f};
constexpr Vec2 kFoodBox{1.3f, 1.3f};
// The held food also takes on the hand's own scale: at a rest scale of about 0.35 it shows at
// roughly 0.77 of its size on the plate.
constexpr float kHeldFoodScale = 2.2f;

constexpr Color kWood = Color::rgb(176, 112, 62);
constexpr Color kWoodDark = Color::rgb(128, 78, 42);
constexpr Color kPlate = Color::rgb(250, 250, 246);
constexpr Color kPopup = Color::rgb(255, 196, 61);

// A hand covers the food on the plate, a spatula covers the hand it slaps, and the score stays
// above them all.
enum Order { kGround = -100, kTable = -90, kTableMarks = -85, kPlateOrder = -80, kFood = 0, kHand = 20,
             kSpatula = 30, kEffects = 35, kCornerPlate = 40, kCornerText = 41 };

// Negating both coordinates is a half turn, not a mirror: red's corner at (-1.75, -4.3) puts
// blue's at (1.75, 4.3), so each player sees the same layout from their own end.
Vec2 side(Vec2 redPlace, bool red) { return red ? redPlace : -redPlace; }

void buildTable(GameObject& root) {
    GameObject& table = child(root, "Table");
    // Each ground is 30 high and centred 15 from the middle, so the two meet exactly at y = 0,
    // under the table strip.
    box(child(table, "RedGround", {0, -15}), {}, {40, 30}, style::kRedTint, kGround);
    box(child(table, "BlueGround", {0, 15}), {}, {40, 30}, style::kBlueTint, kGround);
    // The edge is 0.3 taller than the top, which leaves a dark border of 0.15 on each side.
    box(child(table, "Edge"), {}, {40, 2.6f}, kWoodDark, kTable);
    box(child(table, "Top"), {}, {40, 2.3f}, kWood, kTable);
    for (float y : {-0.55f, 0.55f}) box(child(table, "Plank"), {0, y}, {40, 0.04f}, kWoodDark, kTableMarks);
    GameObject& plate = child(table, "Plate");
    disc(plate, {}, 0.98f, Color::rgb(210, 206, 196), kPlateOrder);
    disc(plate, {}, 0.92f, kPlate, kPlateOrder);
    ring(plate, {}, 0.66f, 0.7f, Color::rgb(220, 216, 206), kPlateOrder);
}

// Appends to level.sprites in the order of the ids, so a food's index follows its place in the
// list: with ids 1, 2, 3 index 0 is food 1. An empty list leaves no sprites. All foods share one
// spot, so more than one active at a time would overlap.
void buildFoods(GameObject& root, Level19& level, const std::vector<int>& ids) {
    GameObject& foods = child(root, "Foods");
    for (int id : ids) {
        GameObject& g = child(foods, "Food " + std::to_string(id));
        g.layer = kFoodLayer;
        drawFood(g, id, kFood);
        Level19_Food& f = g.addComponent<Level19_Food>();
        f.food_id = id;
        g.addComponent<BoxCollider2D>().setSize(kFoodBox);
        // Hidden until a serving shows it.
        g.setActive(false);
        level.sprites.push_back(Handle<Level19_Food>(&f));
    }
}

Handle<GameObject> place(GameObject& holder, const std::string& name, Vec2 at) { return child(holder, name, at).handle(); }

GameObject& buildSpatula(GameObject& root, bool red) {
    GameObject& g = child(root, red ? "RedSpatula" : "BlueSpatula", side(kSpatulaRest, red));
    // 205 is red's 25 plus the half turn.
    g.transform().setLocalRotationZ(red ? 25.0f : 205.0f);
    drawSpatula(g, kSpatula);
    return g;
}

// A side's score at its own edge: its name, its points and the points popup beside them.
// Blue's is turned to read from the top.
GameObject& buildCorner(GameObject& scores, FoodHand& hand, bool red) {
    GameObject& g = child(scores, red ? "RedCorner" : "BlueCorner", side(kCorner, red));
    // The turn also carries the children: the popup 0.95 above the centre lies towards the table
    // on both sides, at y = -3.35 for red and 3.35 for blue.
    if (!red) g.transform().setLocalRotationZ(180);
    ShapeRenderer& plate = roundedBox(g, {}, {1.6f, 1.0f}, 0.28f, red ? style::kRed : style::kBlue, kCornerPlate);
    plate.outlineColor = Colors::white;
    plate.outlineWidth = 0.06f;
    text(child(g, "Name", {-0.38f, 0.24f}), red ? "RED" : "BLUE", 0.22f, Colors::white, kCornerText);
    text(child(g, "Goal", {-0.38f, -0.2f}), "to " + std::to_string(kPointsToWin), 0.2f,
         Color::rgb(255, 255, 255, 210), kCornerText);
    GameObject& number = child(g, red ? "RedScore" : "BlueScore", {0.4f, 0.0f});
    TextRenderer& score = text(number, "0", 0.62f, Colors::white, kCornerText);
    zoomsOnTrigger(number, clips::pop("Pop", 1.4f, 0.3f));  // a short pop of the number
    GameObject& popup = child(g, red ? "RedPoints" : "BluePoints", {0, 0.95f});
    TextRenderer& points = text(popup, "", 0.5f, kPopup, kCornerText);
    popup.setActive(false);
    // The hand writes its points through these two handles, so it must exist before its corner is
    // built.
    hand.score = Handle<TextRenderer>(&score);
    hand.popup = Handle<TextRenderer>(&points);
    return g;
}

// Needs level.sprites already filled, as the fist gets one held drawing per food. The markers and
// the spatula hang outside the hand, so they stay put while it moves and scales.
FoodHand& buildHand(GameObject& root, GameObject& positions, Level19& level, bool red) {
    GameObject& g = child(root, red ? "RedHand" : "BlueHand", side(kHandRest, red));
    if (!red) g.transform().setLocalRotationZ(180);
    g.transform().localScale = {kRestScale, kRestScale, 1};
    FoodHand& h = g.addComponent<FoodHand>();
    h.isRed = red;
    h._script = Handle<Level19>(&level);
    h.layers = kFoodMask;
    h.starsSpin = red ? kStarDegreesPerSecond : -kStarDegreesPerSecond;
    const Color sleeve = red ? style::kRedDeep : style::kBlueDeep;

    GameObject& open = child(g, "OpenHand");
    drawOpenHand(open, sleeve, kHand);
    h.openHand = open.handle();
    GameObject& fist = child(g, "Fist");
    drawFist(fist, sleeve, kHand);
    GameObject& held = child(fist, "HeldFood", {0, 2.6f});
    held.transform().localScale = {kHeldFoodScale, kHeldFoodScale, 1};
    // These are separate drawings, keyed by food_id, so the fist can show a food whose table
    // object is already hidden. Each starts inactive, and switching on the fist alone shows none
    // of them.
    for (const Handle<Level19_Food>& f : level.sprites) {
        GameObject& one = child(held, "Held " + std::to_string(f.get()->food_id));
        drawFood(one, f.get()->food_id, kHand);
        one.setActive(false);
        h.heldFoods.emplace_back(f.get()->food_id, one.handle());
    }
    fist.setActive(false);
    h.fist = fist.handle();
    // A child of the hand, so the felt point follows its position, turn and scale.
    h.rayPos = child(g, "rayPos", kPalm).handle();
    GameObject& burst = child(g, "SlapEffect", {0, 1.3f});
    drawSlapBurst(burst, kEffects);
    burst.setActive(false);
    h.slapEffect = burst.handle();
    GameObject& stars = child(g, "Stars", {0, 0.9f});
    drawStunStars(stars, kEffects);
    stars.setActive(false);
    h.stars = stars.handle();

    // Sits on the same object as the controllers that attachPlayer adds, and the hand keeps a
    // handle to switch it.
    BoxCollider2D& touch = g.addComponent<BoxCollider2D>();
    touch.setSize(kTouchSize);
    touch.setOffset(kTouchOffset);
    h.touchArea = Handle<BoxCollider2D>(&touch);

    const std::string p = red ? "Red " : "Blue ";
    h.origPos = place(positions, p + "origPos", side(kHandRest, red));
    h.handPickPos = place(positions, p + "handPickPos", side({0, kHandPickY}, red));
    GameObject& spatula = buildSpatula(root, red);
    h.Spatula = spatula.handle();
    h.SpatulaOrigPos = place(positions, p + "SpatulaOrigPos", side(kSpatulaRest, red));
    h.SpatulaPos = place(positions, p + "SpatulaPos", side(kSpatulaHit, red));
    return h;
}

// May run twice for one hand; each call adds an independent controller that drives the same hand.
void attachPlayer(FoodHand& hand, Level19& level) {
    Level_19_Player& c = hand.gameObject().addComponent<Level_19_Player>();
    c.isRed = hand.isRed;
    c.hand = Handle<FoodHand>(&hand);
    c._script = Handle<Level19>(&level);
}

}  // namespace

void buildLevel19With(GameObject& root, const FoodGrabScene& scene) {
    Level19& level = root.addComponent<Level19>();
    level.camSize = 5;
    buildTable(root);
    // Must come before both buildHand calls, or the fists would have no held foods.
    buildFoods(root, level, scene.foodIds);
    GameObject& positions = child(root, "Positions");
    FoodHand& red = buildHand(root, positions, level, true);
    FoodHand& blue = buildHand(root, positions, level, false);
    level.redHand = Handle<FoodHand>(&red);
    level.blueHand = Handle<FoodHand>(&blue);
    for (FoodHand* h : {&red, &blue}) {
        attachPlayer(*h, level);
        if (scene.twoControllersPerHand) attachPlayer(*h, level);
    }
    GameObject& scores = child(root, "Scores");
    level.canvas = scores.handle();
    level.redCorner = buildCorner(scores, red, true).handle();
    level.blueCorner = buildCorner(scores, blue, false).handle();

    GameObject& ai = child(root, "aiManager");
    Level19_AI& computer = ai.addComponent<Level19_AI>();
    computer._script = Handle<Level19>(&level);
    computer.AIHand = Handle<FoodHand>(&blue);
    // The computer's awake switches off the people's controllers on the blue hand, so this object
    // has to stay inactive while two people play.
    ai.setActive(false);
    level.aiManager = ai.handle();
    level.aiController = Handle<Level19_AI>(&computer);
}

void buildLevel19(GameObject& root) { buildLevel19With(root, {}); }

// Works in a square from -1 to 1, where later shapes cover earlier ones.
SpriteRecipe drawLevel19() {
    SpriteRecipe r;
    r.add(SpriteRoundedRect{Rect{-1, -1, 2, 2}, 0.25f, style::kRedTint});
    r.add(SpriteRoundedRect{Rect{-1, 0, 2, 1}, 0.25f, style::kBlueTint});
    // Squares off the lower corners of the blue half, which would otherwise let red show through
    // beside the seam.
    r.add(SpriteRect{Rect{-1, 0, 2, 0.5f}, style::kBlueTint});
    r.add(SpriteRect{Rect{-1, -0.3f, 2, 0.6f}, kWood});
    r.add(SpriteCircle{{0, 0}, 0.27f, kPlate});
    // A drumstick on the plate, and a hand reaching for it from each side.
    r.add(SpriteLine{{0.02f, -0.02f}, {0.15f, -0.15f}, 0.06f, Color::rgb(250, 246, 236)});
    // Added after the bone, so the meat hides the bone's inner end.
    r.add(SpriteCircle{{-0.05f, 0.05f}, 0.14f, Color::rgb(196, 112, 48)});
    // s = 1 draws red's hand from below and s = -1 blue's from above. A Rect starts at its lower
    // edge, so the sleeve spanning -0.95 to -0.55 becomes 0.55 to 0.95 and needs its own start
    // value; the other shapes just multiply by s.
    for (float s : {1.0f, -1.0f}) {
        const Color sleeve = s > 0 ? style::kRedDeep : style::kBlueDeep;
        r.add(SpriteRoundedRect{Rect{-0.2f, s > 0 ? -0.95f : 0.55f, 0.4f, 0.4f}, 0.08f, sleeve});
        r.add(SpriteCircle{{0, -0.45f * s}, 0.2f, Color::rgb(255, 216, 186)});
        for (float x : {-0.13f, -0.045f, 0.045f, 0.13f})
            r.add(SpriteLine{{x, -0.5f * s}, {x, -0.27f * s}, 0.07f, Color::rgb(255, 216, 186)});
    }
    return r;
}

}  // namespace fo::game
