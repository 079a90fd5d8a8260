/*
 * Assembles the level once and wires its pieces together. The level component comes first, because
 * the puck, both zones and the computer each keep a handle to it. Paddles come before the zones,
 * which read a paddle's place and handle; the end lines give back the layer masks the puck casts
 * its forecast rays with; and the computer, built last, takes blue's paddle and zone. The mode
 * picture is made separately from plain shapes and shares only colours with the table.
 */
#include "game/levels/23_happy_to_meet/level_23_scene.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/scene.hpp"
#include "engine/effects/animator.hpp"
#include "engine/effects/common_clips.hpp"
#include "engine/effects/trail_renderer.hpp"
#include "engine/graphics/renderer2d.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "game/base/ui_style.hpp"
#include "game/feedback/speed_tracker.hpp"
#include "game/kit/scene_pieces.hpp"
#include "game/levels/23_happy_to_meet/level_23.hpp"

namespace fo::game {

using namespace hockey_table;

namespace {

// The rail is laid outside kWallX, so another width moves its outer face and not the playing area.
constexpr float kRailWidth = 0.4f;
constexpr float kWallReach = 7.8f;   // the rails run a little past the end lines
constexpr float kTwinDepth = 0.35f;  // how far a rail's trigger twin reaches onto the ice
// Red's end line is wider than the table, and a steep blue return that would pass its end is
// turned back into red's corner. Blue's line takes the forecasts of red's returns, which fly
// off at up to 0.43 sideways over the whole length of the table: wide enough that none passes.
constexpr float kEndLineWidth = 12;
// A return from (3, -5.5) at 0.43 sideways drifts about 6.2 on its way up and crosses near x 9.2:
// past the 6 that red's line reaches, but well within the 20 of this one.
constexpr float kForecastLineWidth = 40;
// Starting at the neutral strip, a zone covers 0.3 to 16.3 from the centre line, well past the end
// line at 7.5 and the view's edge at 9, so a finger behind the goal still steers the paddle.
constexpr float kZoneDepth = 16;
// A finger right on the centre line belongs to neither side.
constexpr float kNeutralStrip = 0.3f;

constexpr Color kBackdrop = Color::rgb(34, 38, 56);
constexpr Color kIce = Color::rgb(236, 244, 250);
constexpr Color kIceLine = Color::rgb(196, 214, 230);
constexpr Color kRail = Color::rgb(64, 70, 96);
constexpr Color kRailEdge = Color::rgb(96, 104, 136);
constexpr Color kPuck = Color::rgb(36, 38, 48);
constexpr Color kPuckRim = Color::rgb(84, 88, 104);

// Sorting orders: the ice lowest, the counts on top.
enum Layer {
    kBackdropLayer = -100,
    kIceLayer = 0,
    kMarks = 1,
    kRails = 4,
    kTrail = 8,
    kPuckLayer = 10,
    kPaddleLayer = 12,
    kPaddleMarks = 13,
    kCounter = 30,
    // The goal digits are drawn one above this, so 32 is in use as well.
    kCounterText = 31,
};

// --- The table ---------------------------------------------------------------------------------

void buildIce(GameObject& table) {
    GameObject& ice = child(table, "Ice");
    box(ice, {}, {2 * kWallX, 2 * kEndY}, kIce, kIceLayer);
    // Each end shows whose goal it is: the whole end line is the goal mouth.
    for (float s : {-1.0f, 1.0f}) {
        Color side = s < 0 ? style::kRed : style::kBlue;
        // Centred at 7.44 and 0.12 tall, so its outer edge falls on the end line at 7.5 and
        // nothing sticks out past the ice.
        box(ice, {0, s * (kEndY - 0.06f)}, {2 * kWallX, 0.12f}, side, kMarks);
        ShapeRenderer& crease = shape(ice, ShapeRenderer::Shape::Arc, side.withAlpha(0.35f), kMarks);
        crease.offset = {0, s * kEndY};
        crease.innerRadius = 1.9f;
        crease.radius = 2.0f;
        // From 0 to 180 degrees the arc rises from red's line, and from 180 to 360 it hangs from
        // blue's, so both bulge onto the ice.
        crease.startDeg = s < 0 ? 0.0f : 180.0f;
        crease.sweepDeg = 180;
    }
    box(ice, {0, 0}, {2 * kWallX, 0.1f}, kIceLine, kMarks);
    ring(ice, {}, 1.3f, 1.4f, kIceLine, kMarks);
    disc(ice, {}, 0.14f, kIceLine, kMarks);
}

// `side` is -1 or 1 and mirrors the offsets. The centre lies at 4.3 + 0.2 = 4.5, which puts the
// inner face at 4.3.
void buildRail(GameObject& table, float side) {
    GameObject& rail = child(table, side < 0 ? "Rail left" : "Rail right", {side * (kWallX + kRailWidth / 2), 0});
    rail.tag = "Boundary";
    BoxCollider2D& wall = rail.addComponent<BoxCollider2D>();
    wall.setSize({kRailWidth, 2 * kWallReach});
    // No friction and no bounce: the puck's own code turns it, and the physics only has to block
    // it.
    wall.setMaterial({0, 0});
    roundedBox(rail, {}, {kRailWidth, 2 * kWallReach}, kRailWidth / 2, kRail, kRails);
    // The strip's centre is 0.16 in from the rail's and its width 0.08, so it ends flush with the
    // inner face.
    box(rail, {-side * (kRailWidth / 2 - 0.04f), 0}, {0.08f, 2 * kEndY}, kRailEdge, kRails);
    // The twin the puck passes through on its way in and out: leaving it tells the computer
    // that the puck has bounced.
    GameObject& twin = child(rail, "Twin", {-side * kTwinDepth / 2, 0});
    // onTriggerExit2D reads the tag of the object that holds the collider, so the twin needs a tag
    // of its own.
    twin.tag = "Boundary";
    BoxCollider2D& zone = twin.addComponent<BoxCollider2D>();
    // On the right side this spans x 3.95 to 4.7: the whole rail and 0.35 of ice. A puck of radius
    // 0.3 touching the rail is inside it, and leaves once its centre is back past 3.65.
    zone.setSize({kRailWidth + kTwinDepth, 2 * kWallReach});
    zone.setTrigger(true);
}

// An end line: seen only by the forecasts' rays.
uint32_t endLine(GameObject& table, const char* name, float y, int layer, float width) {
    GameObject& g = child(table, name, {0, y});
    // A layer to itself, so a ray cast with this line's bit does not stop at rails or paddles.
    g.layer = layer;
    BoxCollider2D& c = g.addComponent<BoxCollider2D>();
    c.setSize({width, 0.1f});
    // The puck has to run through the line to score, so it must not be solid.
    c.setTrigger(true);
    return Layers2D::bit(layer);
}

Level_23_Trigger& zone(GameObject& root, Level_23& level, bool red, GameObject& paddle) {
    float s = red ? -1.0f : 1.0f;
    GameObject& g = child(root, red ? "RedZone" : "BlueZone", {0, s * (kNeutralStrip + kZoneDepth / 2)});
    g.layer = red ? kRedZoneLayer : kBlueZoneLayer;
    BoxCollider2D& c = g.addComponent<BoxCollider2D>();
    c.setSize({kEndLineWidth, kZoneDepth});
    c.setTrigger(true);
    Level_23_Trigger& t = g.addComponent<Level_23_Trigger>();
    t.level = Handle<Level_23>(&level);
    t.target_Racket = paddle.handle();
    // Made from the zone's own layer, so that a touch lookup for red does not answer with blue's
    // zone.
    t.trigger_Layer = Layers2D::bit(g.layer);
    // The reach is that of the paddle's centre and much smaller than the zone: 3.75 plus the
    // radius of 0.55 is 4.3, so the paddle's edge just meets the rail.
    t.minPos = red ? kRedMin : kBlueMin;
    t.maxPos = red ? kRedMax : kBlueMax;
    t.isRedRacket = red;
    // Target and paddle begin on the same point, so the paddle stands still until a finger or a
    // key moves the target.
    t.targetPos = paddle.transform().position();
    return t;
}

// --- The pieces --------------------------------------------------------------------------------

// Red's paddle is plain, blue's carries a white ring, so the sides differ by more than colour.
GameObject& paddle(GameObject& root, bool red) {
    GameObject& g = child(root, red ? "RedPaddle" : "BluePaddle", red ? kRedStart : kBlueStart);
    g.tag = "Paddle";
    Rigidbody2D& rb = g.addComponent<Rigidbody2D>();
    // The zone moves the paddle through its transform; a dynamic body would be pushed about by the
    // puck.
    rb.setBodyType(BodyType2D::Kinematic);
    CircleCollider2D& c = g.addComponent<CircleCollider2D>();
    c.setRadius(kPaddleRadius);
    c.setMaterial({0, 0});
    g.addComponent<SpeedTracker>();
    // Made before the paddle's drawing, so it is child 0, where the computer's tests look for it.
    GameObject& ringObject = child(g, "Ring");
    // Tagged like the paddle so that leaving the ring counts as leaving a paddle; isRedPaddle then
    // climbs to the parent to learn whose.
    ringObject.tag = "Paddle";
    CircleCollider2D& r = ringObject.addComponent<CircleCollider2D>();
    // The puck touches the paddle with centres 0.85 apart and leaves the ring at 1.05, so the exit
    // comes shortly after the hit.
    r.setRadius(kPaddleRing);
    r.setTrigger(true);

    Color face = red ? style::kRed : style::kBlue;
    Color edge = red ? style::kRedDeep : style::kBlueDeep;
    disc(g, {}, kPaddleRadius, edge, kPaddleLayer);
    disc(g, {}, kPaddleRadius * 0.84f, face, kPaddleLayer);
    disc(g, {}, kPaddleRadius * 0.46f, edge, kPaddleMarks);
    disc(g, {}, kPaddleRadius * 0.38f, red ? style::kRedLight : style::kBlueLight, kPaddleMarks);
    if (!red) ring(g, {}, kPaddleRadius * 0.58f, kPaddleRadius * 0.68f, Colors::white, kPaddleMarks);
    disc(g, {-kPaddleRadius * 0.14f, kPaddleRadius * 0.14f}, kPaddleRadius * 0.1f, Colors::white.withAlpha(0.6f),
         kPaddleMarks);
    return g;
}

Level_23_Ball& puck(GameObject& root, Level_23& level) {
    GameObject& g = child(root, "Ball");
    Rigidbody2D& rb = g.addComponent<Rigidbody2D>();
    rb.setGravityScale(0);  // seen from above
    rb.setFreezeRotation(true);
    rb.setBullet(true);     // fast enough to pass a paddle between two steps
    rb.setLinearDrag(0);
    CircleCollider2D& c = g.addComponent<CircleCollider2D>();
    c.setRadius(kBallRadius);
    c.setMaterial({0, 0});
    disc(g, {}, kBallRadius, kPuckRim, kPuckLayer);
    disc(g, {}, kBallRadius * 0.8f, kPuck, kPuckLayer);
    ring(g, {}, kBallRadius * 0.42f, kBallRadius * 0.52f, kPuckRim, kPuckLayer);

    TrailRenderer& trail = g.addComponent<TrailRenderer>();
    trail.time = 0.22f;
    trail.startWidth = 2 * kBallRadius * 0.9f;
    trail.endWidth = 0;
    trail.startColor = style::kGold.withAlpha(0.55f);
    trail.endColor = style::kGold.withAlpha(0);
    // Off until a paddle meets the puck: HitEffect turns it on, and placeOnSpot turns it off
    // again.
    trail.emitting = false;
    trail.sortingOrder = kTrail;

    Level_23_Ball& b = g.addComponent<Level_23_Ball>();
    b.level = Handle<Level_23>(&level);
    b.rb = Handle<Rigidbody2D>(&rb);
    b.circleCollider = Handle<CircleCollider2D>(&c);
    b.trailRenderer = Handle<TrailRenderer>(&trail);
    b.hitColor = style::kGold;
    // Set together, because PutOnSpot restores speed from startSpeed; changed alone, speed would
    // hold only until the first reset.
    b.speed = b.startSpeed = 10;
    b.maxSpeed = 20;
    // Ties the goal test to the same height as the drawn ends and the forecast lines.
    b.fieldLength = kEndY;
    return b;
}

// Each side's goal count at its own end: a puck mark, the side's name and its goals. Blue's
// is turned to read from the top.
GameObject& counter(GameObject& root, const char* name, const char* caption, bool red,
                    Handle<TextRenderer>& goals) {
    GameObject& badge = child(root, name, {red ? -3.0f : 3.0f, 0});
    if (!red) badge.transform().setLocalRotationZ(180);
    const Color side = red ? style::kRed : style::kBlue;
    roundedBox(badge, {}, {2.6f, 0.76f}, 0.38f, side, kCounter);
    ring(badge, {-0.95f, 0}, 0.13f, 0.22f, Colors::white, kCounterText);
    text(child(badge, "Caption", {-0.2f, 0}), caption, 0.36f, Colors::white, kCounterText);
    GameObject& number = child(badge, "Count", {0.82f, 0});
    ring(number, {}, 0.26f, 0.31f, Colors::white, kCounterText);
    // Written through the reference into the level's own field, so the level holds the digits and
    // not just the badge.
    goals = Handle<TextRenderer>(&text(number, "0", 0.42f, Colors::white, kCounterText + 1));
    zoomsOnTrigger(number);
    return badge;
}

}  // namespace

void buildLevel23(GameObject& root) {
    Level_23& level = root.addComponent<Level_23>();
    level.camSize = kCamSize;
    level.ballHitClip = {"hit", 0.9f, 1.3f};
    level.boundaryHitClip = {"tick", 0.8f, 0.9f};
    level.goalClip = {"whistle", 0.9f, 1.0f};
    // The same constants paddle() builds from, so the stored starts and the places where the
    // paddles first stand agree.
    level.redPaddleStart = Vec3{kRedStart, 0};
    level.bluePaddleStart = Vec3{kBlueStart, 0};
    // This gives 8.4, between the end line at 7.5 and the view's edge at 9; a badge 0.76 tall
    // centred there spans 8.02 to 8.78.
    level.counterReach = kEndY + 0.9f;

    GameObject& bg = child(root, "Background");
    box(bg, {}, {80, 120}, kBackdrop, kBackdropLayer);

    GameObject& table = child(root, "Table");
    buildIce(table);
    buildRail(table, -1);
    buildRail(table, 1);
    uint32_t redWall = endLine(table, "RedEndLine", -kEndY, kRedWallLayer, kEndLineWidth);
    uint32_t blueWall = endLine(table, "BlueEndLine", kEndY, kBlueWallLayer, kForecastLineWidth);
    // The two marks lie on red's end line at x 2.5 and -2.5, well inside the rails. PaddleHit aims
    // at one of them when a blue return would miss that line.
    GameObject& aimRight = child(table, "blueTurnExtremeRight", {kWallX - 1.8f, -kEndY});
    GameObject& aimLeft = child(table, "blueTurnExtremeLeft", {-(kWallX - 1.8f), -kEndY});

    GameObject& red = paddle(root, true);
    GameObject& blue = paddle(root, false);
    level.redPaddle = red.handle();
    level.bluePaddle = blue.handle();
    level.redTrigger = Handle<Level_23_Trigger>(&zone(root, level, true, red));
    level.blueTrigger = Handle<Level_23_Trigger>(&zone(root, level, false, blue));

    Level_23_Ball& ball = puck(root, level);
    ball.redWall = redWall;
    ball.blueWall = blueWall;
    ball.blueTurnExtremeRight = aimRight.handle();
    ball.blueTurnExtremeLeft = aimLeft.handle();
    level.ball = Handle<Level_23_Ball>(&ball);

    level.redCount = counter(root, "RedCount", "RED", true, level.redWinText).handle();
    level.blueCount = counter(root, "BlueCount", "BLUE", false, level.blueWinText).handle();

    GameObject& ai = child(root, "AI");
    Level_23_AI& computer = ai.addComponent<Level_23_AI>();
    computer.level = Handle<Level_23>(&level);
    computer.myRacket = blue.handle();
    // Copies the handle stored when the zones were made, so this has to stay below them.
    computer.myTrigger = level.blueTrigger;
    // Blue's own start, so the computer begins with nowhere to go.
    computer.targetPos = Vec3{kBlueStart, 0};
    level.aiController = Handle<Level_23_AI>(&computer);
}

SpriteRecipe drawLevel23() {
    SpriteRecipe r;
    // Shapes are painted in the order they are added: the ice covers the rail block and leaves
    // 0.12 of it showing at each side and 0.1 at each end.
    r.add(SpriteRoundedRect{Rect{-0.72f, -1, 1.44f, 2}, 0.22f, kRail});
    r.add(SpriteRect{Rect{-0.6f, -0.9f, 1.2f, 1.8f}, kIce});
    r.add(SpriteRect{Rect{-0.6f, -0.02f, 1.2f, 0.04f}, kIceLine});
    r.add(SpriteRect{Rect{-0.6f, -0.9f, 1.2f, 0.06f}, style::kRed});
    r.add(SpriteRect{Rect{-0.6f, 0.84f, 1.2f, 0.06f}, style::kBlue});
    // Each paddle is two circles, the deeper colour first and larger, which leaves a rim 0.04 wide
    // round the face.
    r.add(SpriteCircle{{0.1f, -0.55f}, 0.2f, style::kRedDeep});
    r.add(SpriteCircle{{0.1f, -0.55f}, 0.16f, style::kRed});
    r.add(SpriteCircle{{-0.15f, 0.55f}, 0.2f, style::kBlueDeep});
    r.add(SpriteCircle{{-0.15f, 0.55f}, 0.16f, style::kBlue});
    r.add(SpriteCircle{{-0.05f, 0.05f}, 0.11f, kPuck});
    return r;
}

}  // namespace fo::game
