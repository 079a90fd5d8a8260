/*
 * Builds the level's object tree under one root and joins its parts by handles. Level_13 comes
 * first, because the walls, ends, overlay and spawner all fill in its fields or point back to it.
 * The spawner follows, since the key hands and the computer need its handle. Coins, notes and
 * lines are not built here at once: the spawner is given the functions that make them. Both ends
 * share one set of building code, with blue's turned by half a circle, and the level's small
 * picture is drawn separately from plain shapes.
 */
#include "game/levels/13_money_grabber/level_13_scene.hpp"

#include <cstdlib>
#include <string>

#include "engine/effects/animator.hpp"
#include "engine/effects/common_clips.hpp"
#include "engine/effects/line_renderer.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/base/ui_style.hpp"
#include "game/kit/scene_pieces.hpp"
#include "game/levels/13_money_grabber/level_13.hpp"
#include "game/levels/13_money_grabber/level_13_line.hpp"
#include "game/levels/13_money_grabber/level_13_money.hpp"
#include "game/levels/13_money_grabber/money_drawing.hpp"
#include "game/levels/13_money_grabber/money_rules.hpp"

namespace fo::game {

using namespace money;

namespace {

// Half the view's height on a 9:16 screen: the spawn disc and a banknote fit its width.
constexpr float kCamSize = 8.5f;
constexpr float kWallThickness = 2;
// Each end's counter reaches this far in from the safe's near edge... to the screen's edge
// and beyond, however tall the screen; its rim stops the money everywhere but at the safe.
constexpr float kCounterDepth = 3.5f;
constexpr float kRimThickness = 0.3f;
// The side's total beside its safe, to the left as the side sees it.
constexpr float kTotalX = 3.35f;
// Where each side's key hand waits, between the spawn mat and the safe.
constexpr float kKeyHandHome = 4.7f;
// Half the view's width at 9:16 is 8.5 * 9 / 16, about 4.78, so the mat just fits. It also ends
// short of kKeyHandHome at 4.7.
constexpr float kMatRadius = 4.65f;

// The felt, mat and counter wood colours are used by drawLevel13 too, so a change here also
// changes the level's picture.
constexpr Color kFelt = Color::rgb(30, 112, 78);
constexpr Color kMat = Color::rgb(40, 128, 90);
constexpr Color kMatEdge = Color::rgb(226, 190, 96, 150);
constexpr Color kMidLine = Color::rgb(255, 255, 255, 70);
constexpr Color kCounterWood = Color::rgb(110, 70, 44);
constexpr Color kCounterGrain = Color::rgb(96, 60, 38);

// --- The table ---------------------------------------------------------------------------

void buildTable(GameObject& root) {
    GameObject& table = child(root, "Table");
    // At 9:16 the view is 17 high and about 9.6 wide; the felt is far larger, so it still fills
    // the screen at other proportions.
    box(table, {}, {30, 40}, kFelt, kFeltOrder);
    disc(table, {}, kMatRadius, kMat, kMatOrder);
    ring(table, {}, kMatRadius - 0.06f, kMatRadius, kMatEdge, kMarksOrder);
    ring(table, {}, 0.5f, 0.56f, kMatEdge, kMarksOrder);
    // Dashes 0.26 long stand 0.5 apart, from -4.5 to 4.5. The middle three are left out: one at
    // 0.5 would run from 0.37 to 0.63 and cross the centre ring, while the first one drawn starts
    // at 0.87. The last ends at 4.63, just inside the mat.
    for (int i = -9; i <= 9; ++i)
        if (std::abs(i) > 1) box(table, {0.5f * float(i), 0}, {0.26f, 0.06f}, kMidLine, kMarksOrder);
}

// A wall: its object goes where the camera fit puts that edge; its box lies beyond it.
GameObject& wall(GameObject& root, const char* name, Vec2 outward) {
    GameObject& g = child(root, name);
    g.tag = "Wall";
    BoxCollider2D& c = g.addComponent<BoxCollider2D>();
    c.setMaterial({0.1f, 0.3f});
    // Side walls are 60 tall and the others 30 wide, long enough to overlap at the corners once
    // they are moved to the screen's edges.
    c.setSize(outward.x != 0 ? Vec2{kWallThickness, 60} : Vec2{30, kWallThickness});
    // Half the thickness outwards puts the inner face on the object's origin: for the left wall,
    // {-1, 0} gives a box from x = -2 to 0. Moving the object to an edge therefore puts the face
    // exactly there.
    c.setOffset(outward * (kWallThickness / 2));
    return g;
}

void buildWalls(GameObject& root, Level_13& level) {
    level.isBounds = true;
    // The order is left, right, bottom, top; code that places the walls by index depends on it.
    level.allBounds = {wall(root, "WallLeft", {-1, 0}).handle(), wall(root, "WallRight", {1, 0}).handle(),
                       wall(root, "WallBottom", {0, -1}).handle(), wall(root, "WallTop", {0, 1}).handle()};
}

// --- Each side's end ---------------------------------------------------------------------

// Drawn and built as red's: +y points into the table; blue's end is turned about.
void buildCounter(GameObject& end, bool red) {
    // The safe's edge towards the table, in the end's own space. The counter, its coloured lip and
    // the rim colliders are all measured down from it, so they stay level with the safe if
    // kSafeSize changes.
    const float rim = kSafeSize.y / 2;
    GameObject& counter = child(end, "Counter");
    box(counter, {0, rim - kCounterDepth / 2}, {30, kCounterDepth}, kCounterWood, kCounterOrder);
    for (float y : {rim - 0.55f, rim - 1.1f, rim - 1.7f})
        box(counter, {0, y}, {30, 0.05f}, kCounterGrain, kCounterLip);
    box(counter, {0, rim - 0.06f}, {30, 0.12f}, red ? style::kRed : style::kBlueLight, kCounterLip);
    // The rim stops money either side of the safe; only the safe's mouth lets it through.
    for (float side : {-1.0f, 1.0f}) {
        // The box is 5 wide and its centre lies 2.5 beyond the safe's side, so its inner edge
        // meets that side exactly. A smaller distance would narrow the mouth, and a larger one
        // would leave a gap beside it.
        GameObject& g = child(counter, side < 0 ? "RimLeft" : "RimRight", {side * (kSafeSize.x / 2 + 2.5f), 0});
        g.tag = "Wall";
        BoxCollider2D& c = g.addComponent<BoxCollider2D>();
        c.setMaterial({0.1f, 0.3f});
        c.setSize({5, kRimThickness});
        c.setOffset({0, rim - kRimThickness / 2});
    }
}

GameObject& buildSafe(GameObject& end, bool red) {
    GameObject& safe = child(end, red ? "RedSafe" : "BlueSafe");
    // Level_13_Money::onTriggerEnter2D knows a safe by these two tags and takes the scoring side
    // from them, so they must match its strings.
    safe.tag = red ? "Red" : "Blue";
    // The slot first: banked money flies to the safe's first child.
    drawSlot(child(safe, "Slot"));
    drawSafe(safe, red);
    BoxCollider2D& mouth = safe.addComponent<BoxCollider2D>();
    // As a trigger the safe reports money without pushing it back; a solid box would bounce it off
    // at the mouth.
    mouth.setTrigger(true);
    mouth.setSize(kSafeSize);
    return safe;
}

void buildEnd(GameObject& root, Level_13& level, bool red) {
    GameObject& end = child(root, red ? "RedEnd" : "BlueEnd", {0, red ? -7.0f : 8.0f});
    // After the half turn, blue's +y points down into the table: a point at {0, 0.3} in its end
    // lies at y = 7.7, not 8.3.
    if (!red) end.transform().setLocalRotationZ(180);
    buildCounter(end, red);
    (red ? level.redSafe : level.blueSafe) = buildSafe(end, red).handle();
}

// The side's banked total in a badge beside its safe.
Handle<TextRenderer> total(GameObject& overlay, bool red) {
    GameObject& badge = child(overlay, red ? "RedTotal" : "BlueTotal", {red ? -kTotalX : kTotalX, 0});
    // The badge stands on its own overlay object, outside the turned end, so it needs its own half
    // turn to read upright for blue.
    if (!red) badge.transform().setLocalRotationZ(180);
    const Color deep = red ? style::kRedDeep : style::kBlueDeep;
    // A shadow, a white plate and a coloured plate, added from back to front because they share
    // one order. The coloured plate is 0.14 smaller both ways, which leaves a white border of 0.07
    // all round.
    roundedBox(badge, {0, -0.04f}, {1.7f, 0.78f}, 0.36f, Color::rgb(20, 16, 12, 120), kTotalOrder);
    roundedBox(badge, {}, {1.7f, 0.78f}, 0.36f, Colors::white, kTotalOrder);
    roundedBox(badge, {}, {1.56f, 0.64f}, 0.3f, deep, kTotalOrder);
    GameObject& coin = child(badge, "Coin", {-0.46f, 0});
    disc(coin, {}, 0.2f, Color::rgb(196, 140, 30), kTotalText);
    disc(coin, {}, 0.15f, style::kGold, kTotalText);
    // The digits have their own object, so the pop scales them alone and leaves the badge and its
    // coin still.
    GameObject& number = child(badge, red ? "redWinText" : "blueWinText", {0.2f, 0});
    TextRenderer& t = text(number, "0", 0.46f, Colors::white, kTotalText);
    zoomsOnTrigger(number, clips::pop("Pop", 1.4f, 0.25f));
    return Handle<TextRenderer>(&t);
}

void buildOverlay(GameObject& root, Level_13& level) {
    GameObject& overlay = child(root, "Overlay");
    overlay.addComponent<RectTransform>();
    Canvas& canvas = overlay.addComponent<Canvas>();
    // Under the shared screens: the exit and restart buttons and every panel stay on top.
    canvas.sortingOrder = -1;
    level.myCanvas = Handle<Canvas>(&canvas);
    level.redWinText = total(overlay, true);
    level.blueWinText = total(overlay, false);
}

// --- The money ---------------------------------------------------------------------------

Rigidbody2D& moneyBody(GameObject& g) {
    // The spawner's moneyLayer mask is made from this same constant; a piece on another layer
    // could not be found by a touch.
    g.layer = kMoneyLayer;
    g.tag = "Money";
    Rigidbody2D& rb = g.addComponent<Rigidbody2D>();
    // The table is seen from above, so nothing may fall. The drag brings a released piece to rest,
    // and the frozen rotation keeps a note straight when it is pulled or bumped off centre.
    rb.setGravityScale(0);
    rb.setLinearDrag(kLooseDrag);
    rb.setFreezeRotation(true);
    return rb;
}

Level_13_Money& moneyParts(GameObject& g, Rigidbody2D& rb, Collider2D& c, GameObject& picture, GameObject& shadow,
                           int value) {
    // The level and dragController handles stay empty here. Until level is set, onTriggerEnter2D
    // turns back before banking anything.
    Level_13_Money& m = g.addComponent<Level_13_Money>();
    m.rb = Handle<Rigidbody2D>(&rb);
    m._collider = Handle<Collider2D>(&c);
    m._renderer = picture.handle();
    m._shadow = shadow.handle();
    m.scoreValue = value;
    return m;
}

Level_13_Money& coin(GameObject& parent) {
    GameObject& g = child(parent, "Coin");
    Rigidbody2D& rb = moneyBody(g);
    CircleCollider2D& c = g.addComponent<CircleCollider2D>();
    c.setRadius(kCoinRadius);
    c.setMaterial({0.1f, 0.3f});
    // The shadow and the picture are separate children because ToSafe hides the one at once and
    // fades the other during the flight. A coin gets no animator: TearMoney returns before it
    // would need one.
    GameObject& shadow = child(g, "Shadow");
    drawCoinShadow(shadow);
    GameObject& picture = child(g, "Picture");
    drawCoin(picture);
    return moneyParts(g, rb, c, picture, shadow, kCoinValue);
}

AnimationClip tearClip() {
    // The clip lasts kTornFor, the same time TearMoney waits before the piece is taken away, so
    // the halves have just faded out by then.
    AnimationClip clip("Tear", kTornFor);
    clip.position({{0, {0, 0}}, {kTornFor, {-0.45f, -0.18f}}}, "Left")
        .rotation({{0, 0}, {kTornFor, 22}}, "Left")
        .position({{0, {0, 0}}, {kTornFor, {0.45f, 0.14f}}}, "Right")
        .rotation({{0, 0}, {kTornFor, -18}}, "Right");
    // Each half and its inner part are separate shapes, so all four need the fade. The paths must
    // match the child names given in drawTornCash. Movement is set on the halves alone, as the
    // inner parts follow their parents.
    for (const char* path : {"Left", "Left/Inner", "Right", "Right/Inner"})
        clip.alpha({{0, 1}, {kTornFor / 2, 1}, {kTornFor, 0}}, path);
    return clip;
}

Level_13_Money& cash(GameObject& parent) {
    GameObject& g = child(parent, "Cash");
    Rigidbody2D& rb = moneyBody(g);
    BoxCollider2D& c = g.addComponent<BoxCollider2D>();
    c.setSize(kCashSize);
    c.setMaterial({0.1f, 0.3f});
    GameObject& shadow = child(g, "Shadow");
    drawCashShadow(shadow);
    GameObject& picture = child(g, "Picture");
    drawCash(picture);
    GameObject& torn = child(g, "Torn");
    drawTornCash(torn);
    AnimatorController tear;
    // The resting state comes first, so the halves stay together until "Tear" is triggered.
    tear.addState("Idle");
    tear.addTriggeredClip("Tear", tearClip());
    Animator& a = torn.addComponent<Animator>();
    a.setController(std::move(tear));
    torn.setActive(false);
    Level_13_Money& m = moneyParts(g, rb, c, picture, shadow, kCashValue);
    m._animator = Handle<Animator>(&a);
    return m;
}

// --- Lines -------------------------------------------------------------------------------

Level_13_Line& line(GameObject& parent) {
    GameObject& g = child(parent, "Line");
    LineRenderer& r = g.addComponent<LineRenderer>();
    // The line's ends are given as positions on the table, so they must not be shifted by the line
    // object's own transform.
    r.useWorldSpace = true;
    r.sortingOrder = kLineOrder;
    r.setWidth(0.14f);
    r.setColors(style::kRed);
    Level_13_Line& l = g.addComponent<Level_13_Line>();
    l.lineRenderer = Handle<LineRenderer>(&r);
    l.redLine = style::kRed;
    l.blueLine = style::kBlueLight;
    GameObject& hand = child(g, "Hand");
    GameObject& dot = child(g, "Dot");
    l._hand = hand.handle();
    l._dot = dot.handle();
    GameObject& redHand = child(hand, "Red");
    drawHand(redHand, true);
    GameObject& blueHand = child(hand, "Blue");
    drawHand(blueHand, false);
    GameObject& redDot = child(dot, "Red");
    drawDot(redDot, true);
    GameObject& blueDot = child(dot, "Blue");
    drawDot(blueDot, false);
    // Both looks exist from the start and just one is shown. Red is left on to agree with
    // curIsRed, which begins true, and with the line's first colour.
    blueHand.setActive(false);
    blueDot.setActive(false);
    l.redHand = redHand.handle();
    l.blueHand = blueHand.handle();
    l.redDot = redDot.handle();
    l.blueDot = blueDot.handle();
    return l;
}

// --- The keys ----------------------------------------------------------------------------

Level_13_KeyHand& keyHand(GameObject& root, Level_13& level, Level_13_DragController& spawner, bool red) {
    GameObject& g = child(root, red ? "RedKeyHand" : "BlueKeyHand");
    Level_13_KeyHand& k = g.addComponent<Level_13_KeyHand>();
    k.isRed = red;
    k.level = Handle<Level_13>(&level);
    k.dragController = Handle<Level_13_DragController>(&spawner);
    k.home = {0, red ? -kKeyHandHome : kKeyHandHome};
    // Only the marker is moved to the home position; the key hand's own object stays at the root's
    // origin, so home reads the same in both.
    GameObject& marker = child(g, "Marker", k.home);
    drawKeyHand(marker, red);
    marker.setActive(false);
    k.marker = marker.handle();
    return k;
}

}  // namespace

void buildLevel13(GameObject& root) {
    Level_13& level = root.addComponent<Level_13>();
    level.camSize = kCamSize;
    level.moneyCollect = {"coin", 0.9f, 1.0f};
    level.tearMoney = {"swoosh", 1.0f, 1.45f};

    buildTable(root);
    buildWalls(root, level);
    buildEnd(root, level, true);
    buildEnd(root, level, false);

    GameObject& spawnerObject = child(root, "Spawner");
    Level_13_DragController& spawner = spawnerObject.addComponent<Level_13_DragController>();
    spawner.level = Handle<Level_13>(&level);
    spawner.moneyLayer = Layers2D::bit(kMoneyLayer);
    // These are functions, not finished objects: each call builds a fresh piece or line under the
    // parent it is given.
    spawner._coin = coin;
    spawner._cash = cash;
    spawner.lineTemplate = line;
    // This must be set before the computer is built, which copies its spawnController from here.
    level._dragController = Handle<Level_13_DragController>(&spawner);

    buildOverlay(root, level);
    level.redKeys = Handle<Level_13_KeyHand>(&keyHand(root, level, spawner, true));
    level.blueKeys = Handle<Level_13_KeyHand>(&keyHand(root, level, spawner, false));

    GameObject& ai = child(root, "AI");
    Level_13_AI& computer = ai.addComponent<Level_13_AI>();
    computer.level = Handle<Level_13>(&level);
    computer.spawnController = level._dragController;
    computer.moveSpeed = kAIMoveSpeed;
    level.aiController = Handle<Level_13_AI>(&computer);
}

SpriteRecipe drawLevel13() {
    // The picture lies in a square from -1 to 1 and its shapes are added from back to front. Each
    // safe reaches 0.08 past its counter onto the felt: red's top is at -0.62, the counter's at
    // -0.7.
    SpriteRecipe r;
    r.add(SpriteRoundedRect{Rect{-1, -1, 2, 2}, 0.25f, kFelt});
    r.add(SpriteCircle{{0, 0}, 0.62f, kMat});
    r.add(SpriteRect{Rect{-1, -1, 2, 0.3f}, kCounterWood});
    r.add(SpriteRect{Rect{-1, 0.7f, 2, 0.3f}, kCounterWood});
    r.add(SpriteRoundedRect{Rect{-0.42f, -0.92f, 0.84f, 0.3f}, 0.06f, style::kRedDeep});
    r.add(SpriteRoundedRect{Rect{-0.3f, -0.82f, 0.6f, 0.09f}, 0.04f, Color::rgb(26, 28, 36)});
    r.add(SpriteRoundedRect{Rect{-0.42f, 0.62f, 0.84f, 0.3f}, 0.06f, style::kBlueDeep});
    r.add(SpriteRoundedRect{Rect{-0.3f, 0.73f, 0.6f, 0.09f}, 0.04f, Color::rgb(26, 28, 36)});
    // Added before the note, so the note covers the line's upper end and the line seems to come
    // out from under it.
    r.add(SpriteLine{{-0.1f, -0.02f}, {-0.05f, -0.55f}, 0.06f, style::kRed});
    r.add(SpriteCircle{{-0.05f, -0.55f}, 0.08f, style::kRed});
    // The note and coin colours repeat those in money_drawing.cpp as plain numbers, so a new money
    // colour has to be changed in both places.
    r.add(SpriteRoundedRect{Rect{-0.5f, -0.2f, 0.7f, 0.36f}, 0.05f, Color::rgb(34, 104, 60)});
    r.add(SpriteRoundedRect{Rect{-0.46f, -0.16f, 0.62f, 0.28f}, 0.04f, Color::rgb(126, 196, 126)});
    r.add(SpriteCircle{{-0.15f, -0.02f}, 0.09f, Color::rgb(206, 240, 200)});
    r.add(SpriteCircle{{0.5f, 0.3f}, 0.2f, Color::rgb(196, 140, 30)});
    r.add(SpriteCircle{{0.5f, 0.31f}, 0.16f, Color::rgb(255, 200, 64)});
    return r;
}

}  // namespace fo::game
