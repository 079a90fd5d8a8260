/*
 * Builds the whole match as one tree of objects under a root and hands the Level_33 on that root a
 * handle to each piece it works with. The floor comes first, because the brushes and the splash
 * decals copy the paint surface's handle from the level. The rollers come before the canvas, since
 * each joystick is stored in the roller it steers. Power-ups are the exception: only their builder
 * is set up here, as a function the spawner calls during play. World coordinates have the floor's
 * centre at the origin, red at the bottom and blue at the top.
 */
#include "game/levels/33_paint_fight/level_33_scene.hpp"

#include <string>

#include "engine/harness/services.hpp"
#include "engine/paint/paint_decal.hpp"
#include "engine/paint/paint_surface.hpp"
#include "engine/paint/sphere_brush.hpp"
#include "engine/physics2d/rigidbody2d.hpp"
#include "engine/physics2d/shape_colliders2d.hpp"
#include "engine/ui/ui_builder.hpp"
#include "game/base/multi_rez.hpp"
#include "game/base/ui_style.hpp"
#include "game/kit/scene_pieces.hpp"
#include "game/levels/33_paint_fight/level_33.hpp"
#include "game/levels/33_paint_fight/level_33_ai.hpp"
#include "game/levels/33_paint_fight/level_33_paint_roller.hpp"
#include "game/levels/33_paint_fight/level_33_power.hpp"
#include "game/levels/33_paint_fight/level_33_powers.hpp"
#include "game/levels/33_paint_fight/paint_fight_look.hpp"

namespace fo::game {

namespace {

using namespace paint_look;

// The 9:16 view of a camera of size 5: the floor, exactly.
constexpr float kCamSize = 5;
// 5 * 9 / 16 = 2.8125, so the floor is 5.625 units wide and 10 high.
constexpr float kHalfWidth = kCamSize * 9.0f / 16.0f;
constexpr float kRollerRadius = 0.5f;
// Reaches 0.05 less than the roller's collider, so the painted strip is slightly narrower than the
// body that bumps into things.
constexpr float kBrushRadius = 0.45f;
constexpr float kRollerStart = 3.5f;
constexpr float kPowerRadius = 0.5f;
constexpr float kSplashScale = 1.0f;
// The joystick's corner, in canvas units.
constexpr float kStickZone = 440;

// Sorting orders, spaced apart because the drawing helpers add small offsets to them: a roller
// with its trail takes 9 to 16, a power-up badge 0 to 3, the shares and timer 40 to 43. A helper
// with more layers must still fit below the next group.
enum Order {
    kBackdrop = -100,
    kPaint = -90,
    kSeams = -80,
    kPowers = 0,
    kRollers = 10,
    kHud = 40,
};

// Sets level._counter, which buildRoller and buildPower copy, so this has to run before either of
// them. The backdrop is far larger than the camera's view and has the same colour as unpainted
// floor, so hiding the paint surface leaves a plain floor rather than a gap.
void buildFloor(GameObject& root, Level_33& level) {
    GameObject& bg = child(root, "SpriteBg");
    box(bg, {}, {40, 40}, kFloor, kBackdrop);
    level.spriteBg = bg.handle();

    GameObject& floor = child(root, "PaintSurface");
    PaintSurface& surface = floor.addComponent<PaintSurface>();
    surface.texelsPerUnit = 50;
    surface.setBaseColor(kFloor);
    surface.setSize({2 * kHalfWidth, 2 * kCamSize});
    surface.sortingOrder = kPaint;
    surface.setShown(false);
    level._counter = Handle<PaintSurface>(&surface);

    // Faint tile seams over the paint, so the floor reads as a floor under it.
    GameObject& seams = child(root, "Seams");
    // Fifteen seams each way from -8.75 to 8.75, well past the visible floor, so a view larger
    // than 9:16 still shows tiles.
    for (int i = -7; i <= 7; ++i) {
        const float at = float(i) * 1.25f;
        box(seams, {at, 0}, {0.025f, 40}, kSeam, kSeams);
        box(seams, {0, at}, {40, 0.025f}, kSeam, kSeams);
    }
}

// The four edges of the floor, placed on the camera's edges when it is fitted; each
// reaches outward from its edge.
void buildEdges(GameObject& root, Level_33& level) {
    struct Edge {
        const char* name;
        Vec2 outward;
    };
    // The order counts: the loop takes the first two as the side walls, and the same index is the
    // wall's place in level.allBounds.
    const Edge edges[4] = {{"LeftEdge", {-1, 0}}, {"RightEdge", {1, 0}}, {"BottomEdge", {0, -1}}, {"TopEdge", {0, 1}}};
    GameObject& parent = child(root, "Edges");
    for (int i = 0; i < 4; ++i) {
        GameObject& e = child(parent, edges[i].name, edges[i].outward * (i < 2 ? kHalfWidth : kCamSize));
        e.tag = "Boundary";
        BoxCollider2D& wall = e.addComponent<BoxCollider2D>();
        const bool side = i < 2;
        // At 40 long the walls overlap far beyond the corners, leaving no opening there even when
        // they are moved to fit another view.
        wall.setSize(side ? Vec2{1, 40} : Vec2{40, 1});
        // Half the wall's thickness of 1, which puts its inner face on the edge itself: the left
        // wall's object is at x = -2.8125 and its box covers -3.8125 to -2.8125.
        wall.setOffset(edges[i].outward * 0.5f);
        level.allBounds[size_t(i)] = e.handle();
    }
    level.isBounds = true;
}

// The body's object never turns; only its Base child does, carrying everything that is drawn. The
// roller is returned so that buildStick can give it its joystick once the canvas exists.
Level_33_PaintRoller& buildRoller(GameObject& root, Level_33& level, bool red) {
    const Color paint = red ? style::kRed : style::kBlue;
    const Color deep = red ? style::kRedDeep : style::kBlueDeep;
    const Color light = red ? style::kRedLight : style::kBlueLight;
    GameObject& g = child(root, red ? "RedRoller" : "BlueRoller", {0, red ? -kRollerStart : kRollerStart});
    Level_33_PaintRoller& roller = g.addComponent<Level_33_PaintRoller>();
    roller.isRedBrush = red;
    roller.level = Handle<Level_33>(&level);
    roller.startPosition = g.transform().position2D();
    // The roller is drawn rolling toward its local +y, so 0 degrees sends red up and 180 sends
    // blue down, each toward the middle.
    roller.startFacing = red ? 0.0f : 180.0f;
    Rigidbody2D& rb = g.addComponent<Rigidbody2D>();
    rb.setGravityScale(0);
    // Without this a glancing collision would spin the body and, with it, the Base whose local
    // angle holds the facing.
    rb.setFreezeRotation(true);
    rb.setAllowSleep(false);
    roller._rb = Handle<Rigidbody2D>(&rb);
    g.addComponent<CircleCollider2D>().setRadius(kRollerRadius);

    GameObject& base = child(g, "Base");
    base.transform().setLocalRotationZ(roller.startFacing);
    roller._base = base.handle();
    GameObject& trail = child(base, "SpeedTrail");
    addSpeedTrail(trail, kRollers - 1);
    trail.setActive(false);
    roller.speedTrail = trail.handle();
    addRoller(base, paint, deep, light, kRollers);
    GameObject& stripe = child(base, "Stripe");
    // Order 14 falls between the soaked face at 13 and the highlight at 15, so the stripes show on
    // the paint but under the shine.
    addStripe(stripe, deep, kRollers + 4);
    roller._anim = stripe.handle();
    GameObject& twin = child(base, "StripeTwin");
    addStripe(twin, deep, kRollers + 4);
    roller._animTwin = twin.handle();

    GameObject& brushObject = child(g, "Brush");
    SphereBrush& brush = brushObject.addComponent<SphereBrush>();
    // A copy of the handle as it is now; it would not follow a later change to level._counter.
    brush.surface = level._counter;
    brush.radius = kBrushRadius;
    brush.channel = red ? PaintChannel::Red : PaintChannel::Blue;
    brush.color = paint;
    brushObject.setActive(false);
    roller._paint = Handle<SphereBrush>(&brush);

    AudioSource& rolling = loopingSound(g, "Rolling", "swoosh", red ? 0.55f : 0.62f);
    (red ? level.redRollingSource : level.blueRollingSource) = Handle<AudioSource>(&rolling);
    (red ? level.redRoller : level.blueRoller) = Handle<Level_33_PaintRoller>(&roller);
    return roller;
}

// Called through powerTemplate for each power-up. The object belongs to `parent`, so the returned
// pointer is only for the caller to use, not to free.
Level_33_Power* buildPower(GameObject& parent, Vec2 at, Level_33& level) {
    // Placed in the world, whatever the spawner's own place.
    GameObject& g = child(parent, "Power");
    g.transform().setPosition(at);
    g.tag = "Powers";
    Level_33_Power& power = g.addComponent<Level_33_Power>();
    CircleCollider2D& area = g.addComponent<CircleCollider2D>();
    area.setRadius(kPowerRadius);
    area.setTrigger(true);
    // Off at first, so a roller passing over a new power-up touches nothing until the collider is
    // enabled.
    area.setEnabled(false);
    power._collider = Handle<Collider2D>(&area);
    // Left empty here; the kind's badge is drawn on it by one of the spawner's picture functions.
    power.spriteRenderer = child(g, "Picture").handle();
    GameObject& splash = child(g, "Splash");
    // Switched off before the decal is added, so its surface, shape and scale are all set before
    // it can become active.
    splash.setActive(false);
    PaintDecal& decal = splash.addComponent<PaintDecal>();
    decal.surface = level._counter;
    decal.shape = DecalShape::splat(9, 5);
    decal.scale = kSplashScale;
    power._splash = Handle<PaintDecal>(&decal);
    return &power;
}

void buildPowers(GameObject& root, Level_33& level) {
    GameObject& g = child(root, "Powers");
    Level_33_Powers& powers = g.addComponent<Level_33_Powers>();
    powers.level = Handle<Level_33>(&level);
    const float qx = kHalfWidth / 2, qy = kCamSize / 2;
    // The centre and the middle of each quarter of the floor, at x = ±1.40625 and y = ±2.5.
    powers.deployPositions = {{0, 0}, {-qx, -qy}, {qx, -qy}, {-qx, qy}, {qx, qy}};
    Handle<Level_33> owner(&level);
    // Captures a handle rather than the reference, because the function outlives this call. It
    // returns null once the level is gone, so callers must check.
    powers.powerTemplate = [owner](GameObject& parent, Vec2 at) -> Level_33_Power* {
        Level_33* l = owner.get();
        return l ? buildPower(parent, at, *l) : nullptr;
    };
    powers.sizeSp = [](GameObject& p) { addSizeBadge(p, kPowers); };
    powers.speedSp = [](GameObject& p) { addSpeedBadge(p, kPowers); };
    powers.splashSp = [](GameObject& p) { addSplashBadge(p, kPowers); };
    level.powerController = Handle<Level_33_Powers>(&powers);
}

// A side's share at its end of the screen, in the corner right of its player; blue's end is
// turned half round so it reads from the top.
void buildEnd(GameObject& root, Level_33& level, bool red) {
    GameObject& end = child(root, red ? "RedEnd" : "BlueEnd", {0, red ? -kCamSize : kCamSize});
    if (!red) end.transform().setLocalRotationZ(180);
    (red ? level.redEnd : level.blueEnd) = end.handle();
    // The offset is in the end's own frame: red's share lands at (1.55, -4.45), while blue's half
    // turn puts it at (-1.55, 4.45), the opposite corner.
    GameObject& share = child(end, "Share", {1.55f, 0.55f});
    roundedBox(share, {0.03f, -0.05f}, {1.56f, 0.72f}, 0.36f, kShadow, kHud);
    roundedBox(share, {}, {1.56f, 0.72f}, 0.36f, Colors::white, kHud + 1);
    roundedBox(share, {}, {1.44f, 0.6f}, 0.3f, red ? style::kRed : style::kBlue, kHud + 2);
    GameObject& figure = child(share, red ? "redPercentageText" : "bluePercentageText");
    TextRenderer& t = text(figure, "0%", 0.42f, Colors::white, kHud + 3);
    (red ? level.redPercentageText : level.bluePercentageText) = Handle<TextRenderer>(&t);
}

// The seconds left at the left edge, once for each end of the table.
void buildTimer(GameObject& root, Level_33& level) {
    GameObject& timer = child(root, "Timer", {-kHalfWidth + 0.5f, 0});
    level.timerEnd = timer.handle();
    roundedBox(timer, {0.03f, -0.05f}, {0.78f, 1.5f}, 0.3f, kShadow, kHud);
    roundedBox(timer, {}, {0.78f, 1.5f}, 0.3f, kTimerFace, kHud + 1);
    box(timer, {}, {0.5f, 0.03f}, Colors::white.withAlpha(0.4f), kHud + 2);
    GameObject& forRed = child(timer, "timerText", {0, -0.36f});
    // The starting text is written out here and for blue below; it does not follow the levelTime
    // set in buildLevel33.
    level.timerText = Handle<TextRenderer>(&text(forRed, "60", 0.4f, Colors::white, kHud + 3));
    GameObject& forBlue = child(timer, "blueTimerText", {0, 0.36f});
    // Only this label turns, as both share one face.
    forBlue.transform().setLocalRotationZ(180);
    level.blueTimerText = Handle<TextRenderer>(&text(forBlue, "60", 0.4f, Colors::white, kHud + 3));
}

// A side's joystick in its own left-hand corner, as that player sees it.
void buildStick(GameObject& canvasObject, Level_33_PaintRoller& roller) {
    const bool red = roller.isRedBrush;
    Joystick& stick = makeJoystick(canvasObject, red ? "RedJoystick" : "BlueJoystick", JoystickMode::Floating);
    RectTransform& r = rectOf(stick);
    const Vec2 at{kStickZone / 2, kStickZone / 2};
    // The zone is placed by its centre, 220 units in from the corner along both axes, so its 440
    // units fill the corner exactly. Blue uses the top right corner, which is the lower left for a
    // player sitting at the top.
    r.setAnchored(red ? Vec2{0, 0} : Vec2{1, 1}, {0.5f, 0.5f}, red ? at : -at, {kStickZone, kStickZone});
    if (!red) style::turnForBlue(r);
    stick.ringRadius = 112;
    stick.knobRadius = 50;
    stick.deadZone = 0.15f;
    stick.ringColor = (red ? style::kRedDeep : style::kBlueDeep).withAlpha(0.55f);
    stick.knobColor = (red ? style::kRed : style::kBlue).withAlpha(0.95f);
    roller._joystick = Handle<Joystick>(&stick);
}

}  // namespace

void buildLevel33(GameObject& root) {
    Level_33& level = root.addComponent<Level_33>();
    level.camSize = kCamSize;
    // In seconds; at ten clock ticks a second the match lasts 600 ticks.
    level.levelTime = 60;
    level.redRollerColor = style::kRed;
    level.blueRollerColor = style::kBlue;
    level.deploySfx = {"place", 0.9f, 1.1f};
    level.hitBoundary = {"bounce", 0.5f, 0.8f};
    level.sizeSfx = {"coin", 0.9f, 0.8f};
    level.speedSfx = {"whistle", 0.7f, 1.4f};
    level.splashSfx = {"pop", 1.0f, 0.6f};

    buildFloor(root, level);
    buildEdges(root, level);
    buildPowers(root, level);
    Level_33_PaintRoller& red = buildRoller(root, level, true);
    Level_33_PaintRoller& blue = buildRoller(root, level, false);
    buildEnd(root, level, true);
    buildEnd(root, level, false);
    buildTimer(root, level);

    Level_33_AI& ai = child(root, "AI").addComponent<Level_33_AI>();
    ai.level = Handle<Level_33>(&level);
    ai.easySpeed = 0.7f;
    ai.normalSpeed = 0.85f;
    ai.hardSpeed = 1.0f;
    level.aiController = Handle<Level_33_AI>(&ai);

    Canvas& canvas = controlsCanvas(root);
    GameObject& canvasObject = canvas.gameObject();
    buildStick(canvasObject, red);
    buildStick(canvasObject, blue);
    level.myCanvas = Handle<Canvas>(&canvas);
}

SpriteRecipe drawLevel33() { return paintFightPicture(); }

}  // namespace fo::game
