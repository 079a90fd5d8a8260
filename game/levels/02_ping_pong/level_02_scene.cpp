/*
 * Builds the whole playing scene once, with red at negative y and blue at positive y throughout.
 * buildLevel02 adds the Level_02 component first, because the zones, the ball and the computer
 * each keep a handle to it, while the level receives handles to the pieces in return. The order of
 * the calls matters: a bat must exist before the zone that steers it, and the blue zone before the
 * computer that shares it. The drawn shapes, the colliders and the limits on movement come largely
 * from the same ping_pong_table constants, so a change there moves them together. drawLevel02
 * stands apart and touches no scene object.
 */
#include "game/levels/02_ping_pong/level_02_scene.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/effects/animator.hpp"
#include "engine/effects/common_clips.hpp"
#include "engine/effects/particle_presets.hpp"
#include "engine/effects/trail_renderer.hpp"
#include "engine/graphics/renderer2d.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "game/base/ui_style.hpp"
#include "game/feedback/speed_tracker.hpp"
#include "game/kit/scene_pieces.hpp"
#include "game/levels/02_ping_pong/level_02.hpp"
#include "game/levels/02_ping_pong/level_02_ai.hpp"
#include "game/levels/02_ping_pong/level_02_ball.hpp"
#include "game/levels/02_ping_pong/level_02_trigger.hpp"

namespace fo::game {

using namespace ping_pong_table;

namespace {

// The drawn table stops at the line the returns are aimed at, y = 13 and -13; a point is decided
// only further out, past kExitY.
constexpr float kTableHalfLength = kEndLineY;
constexpr float kRim = 0.18f;          // the white edge lines
constexpr float kNetOverhang = 0.35f;  // the net's posts stand this far outside the table
// Centred at half this depth, a zone covers y from 0 to 40 on its side, so the two meet at the net
// without overlapping.
constexpr float kZoneDepth = 40;       // each zone runs from the net well past its end of any screen
constexpr float kZoneHalfWidth = 14;
constexpr float kWallLength = 400;     // the end lines: far wider than any return can stray

constexpr Color kFloor = Color::rgb(44, 50, 70);
constexpr Color kTableTop = Color::rgb(26, 122, 92);
constexpr Color kTableEdge = Color::rgb(18, 88, 66);
constexpr Color kNetMesh = Color::rgb(30, 34, 44);
constexpr Color kNetTape = Color::rgb(244, 244, 236);
constexpr Color kWood = Color::rgb(196, 146, 92);
constexpr Color kBallFace = Color::rgb(255, 168, 60);
constexpr Color kBallEdge = Color::rgb(222, 122, 30);
constexpr Color kShadow = Color::rgb(0, 0, 0).withAlpha(0.28f);

// Drawing order, back to front.
enum Order {
    kFloorOrder = -100,
    kTableOrder = 0,
    kLineOrder = 1,
    // Above the table and its lines, below net, bats and ball. The gaps between values are used: a
    // bat's shadow takes 9, the ball's trail 18, the score's figures 41 and 42.
    kShadowOrder = 4,
    kNetOrder = 6,
    kBatOrder = 10,
    kBallOrder = 20,
    kScoreOrder = 40,
};

void buildTable(GameObject& root) {
    GameObject& floor = child(root, "Floor");
    box(floor, {}, {80, 120}, kFloor, kFloorOrder);
    GameObject& table = child(root, "Table");
    const Vec2 size{2 * kHalfWidth, 2 * kTableHalfLength};
    // The edge is 0.3 wider and 0.6 longer than the top and sits 0.25 lower, so it shows 0.15 at
    // each side, 0.05 at the upper end and 0.55 at the lower one, like the table's thickness.
    roundedBox(table, {0, -0.25f}, size + Vec2{0.3f, 0.6f}, 0.3f, kTableEdge, kTableOrder);
    box(table, {}, size, kTableTop, kTableOrder);
    GameObject& lines = child(table, "Lines");
    for (float s : {-1.0f, 1.0f}) {
        // Moved in by half its width, so the line's outer side falls exactly on the table's:
        // centred at 8.91 it covers 8.82 to 9.
        box(lines, {s * (kHalfWidth - kRim / 2), 0}, {kRim, size.y}, kNetTape, kLineOrder);
        box(lines, {0, s * (kTableHalfLength - kRim / 2)}, {size.x, kRim}, kNetTape, kLineOrder);
    }
    box(lines, {}, {kRim * 0.6f, size.y}, kNetTape.withAlpha(0.7f), kLineOrder);
    GameObject& net = child(root, "Net");
    // Half the net's length, 9 + 0.35 = 9.35. The net gets no collider here; the bats are kept off
    // it by their zones' bounds.
    const float netHalf = kHalfWidth + kNetOverhang;
    box(net, {0, -0.12f}, {2 * netHalf, 0.34f}, kShadow, kShadowOrder);
    box(net, {}, {2 * netHalf, 0.3f}, kNetMesh, kNetOrder);
    box(net, {0, 0.1f}, {2 * netHalf, 0.1f}, kNetTape, kNetOrder);
    for (float s : {-1.0f, 1.0f}) disc(net, {s * netHalf, 0}, 0.26f, kNetMesh, kNetOrder);
}

// An end line: invisible, a trigger on its own layer that only the returns' rays look for.
void endLine(GameObject& root, const char* name, float y, int layer) {
    GameObject& g = child(root, name, {0, y});
    // The ball's redWall and blueWall masks are made from the same layer constants; a line on
    // another layer would be missed by its rays.
    g.layer = layer;
    BoxCollider2D& c = g.addComponent<BoxCollider2D>();
    // Centred on the line and 0.3 deep, so a ray from the table meets the near face at |y| 12.85
    // rather than 13.
    c.setSize({kWallLength, 0.3f});
    // A trigger does not push back, so the ball flies on through the line and can reach the exit
    // behind it.
    c.setTrigger(true);
}

GameObject& bat(GameObject& root, bool red) {
    float side = red ? -1.0f : 1.0f;
    GameObject& g = child(root, red ? "RedPaddle" : "BluePaddle", {0, side * kBatStartY});
    g.tag = "Paddle";
    Rigidbody2D& rb = g.addComponent<Rigidbody2D>();
    // Kinematic, so the ball's hits cannot shove the bat; it goes where its zone or the computer
    // puts it.
    rb.setBodyType(BodyType2D::Kinematic);
    CircleCollider2D& c = g.addComponent<CircleCollider2D>();
    c.setRadius(kBatRadius);
    g.addComponent<SpeedTracker>();
    Color face = red ? style::kRed : style::kBlue, edge = red ? style::kRedDeep : style::kBlueDeep;
    // The handle points at its player's end, under the rubber.
    bar(g, {0, side * (kBatRadius * 0.6f)}, {0, side * (kBatRadius + 1.1f)}, 0.7f, kWood, kBatOrder);
    disc(g, {0.12f, -0.16f}, kBatRadius, kShadow, kBatOrder - 1);
    disc(g, {}, kBatRadius, edge, kBatOrder);
    // Smaller by 0.16, which leaves a rim of the darker edge colour showing around the face.
    disc(g, {}, kBatRadius - 0.16f, face, kBatOrder);
    ring(g, {}, kBatRadius * 0.45f, kBatRadius * 0.52f, Colors::white.withAlpha(0.35f), kBatOrder);
    return g;
}

Level_02_Trigger& zone(GameObject& root, Level_02& level, GameObject& racket, bool red) {
    float side = red ? -1.0f : 1.0f;
    // Nearer the viewer than the bats and the ball, so a finger anywhere on its half lands here.
    GameObject& g = child(root, red ? "RedZone" : "BlueZone", {0, side * kZoneDepth / 2}, -1);
    g.layer = red ? kRedZoneLayer : kBlueZoneLayer;
    BoxCollider2D& c = g.addComponent<BoxCollider2D>();
    c.setSize({2 * kZoneHalfWidth, kZoneDepth});
    c.setTrigger(true);
    Level_02_Trigger& t = g.addComponent<Level_02_Trigger>();
    t.level = Handle<Level_02>(&level);
    t.target_Racket = racket.handle();
    // Taken from the object's layer, so that must be set first. OnZone searches with this mask:
    // moving the zone to another layer later means changing both.
    t.trigger_Layer = Layers2D::bit(g.layer);
    t.isRedRacket = red;
    float nearY = side * kBatNearNet, farY = side * kEndLineY;
    // Red's near limit is the larger y and blue's the smaller, so they are sorted here: red gets
    // -13 to -3.5, blue 3.5 to 13. aimAt passes them to std::clamp, which needs the low bound
    // first.
    t.minPos = {-kBatReachX, std::min(nearY, farY)};
    t.maxPos = {kBatReachX, std::max(nearY, farY)};
    return t;
}

void buildBall(GameObject& root, Level_02& level) {
    GameObject& g = child(root, "Ball", {0, -4});
    Rigidbody2D& rb = g.addComponent<Rigidbody2D>();
    // The table is seen from above, so nothing may pull the ball down the screen.
    rb.setGravityScale(0);
    // The shadow hangs off the ball at a fixed offset; a spin would swing it around.
    rb.setFreezeRotation(true);
    // Continuous collision, so a fast ball is not carried through a bat between two physics steps.
    rb.setBullet(true);
    rb.setMass(0.05f);
    CircleCollider2D& c = g.addComponent<CircleCollider2D>();
    c.setRadius(kBallRadius);
    c.setMaterial({0, 0});
    TrailRenderer& trail = g.addComponent<TrailRenderer>();
    trail.time = 0.18f;
    trail.startWidth = kBallRadius * 1.4f;
    trail.startColor = kBallFace.withAlpha(0.55f);
    trail.endColor = kBallFace.withAlpha(0);
    trail.sortingOrder = kBallOrder - 2;
    disc(g, {0.25f, -0.3f}, kBallRadius, kShadow, kShadowOrder);
    // The face has a child of its own, handed over as ballSprite, so it can be scaled without
    // changing the collider or the shadow on the parent.
    GameObject& look = child(g, "BallSprite");
    disc(look, {}, kBallRadius, kBallEdge, kBallOrder);
    disc(look, {}, kBallRadius * 0.82f, kBallFace, kBallOrder);
    disc(look, {-kBallRadius * 0.3f, kBallRadius * 0.3f}, kBallRadius * 0.22f, Colors::white.withAlpha(0.8f),
         kBallOrder);

    Level_02_Ball& ball = g.addComponent<Level_02_Ball>();
    ball.level = Handle<Level_02>(&level);
    ball.rb = Handle<Rigidbody2D>(&rb);
    ball.ballCollider = Handle<CircleCollider2D>(&c);
    ball.ballSprite = look.handle();
    ball.trailRenderer = Handle<TrailRenderer>(&trail);
    ball.hitParticles = particle_presets::hit(Colors::white, 14);
    ball.speed = kBallSpeed;
    ball.maxSpeed = kBallMaxSpeed;
    ball.redWall = Layers2D::bit(kRedWallLayer);
    ball.blueWall = Layers2D::bit(kBlueWallLayer);
    ball.redLineY = -kEndLineY;
    ball.blueLineY = kEndLineY;
    // Each side's extremes lie on the opposite end line: red's at y = 13, blue's at y = -13. With
    // x at 9 - 2 = 7 either way, they stay inside the scoring width.
    ball.redTurnExtremeRight = {kHalfWidth - 2, kEndLineY};
    ball.redTurnExtremeLeft = {-(kHalfWidth - 2), kEndLineY};
    ball.blueTurnExtremeRight = {kHalfWidth - 2, -kEndLineY};
    ball.blueTurnExtremeLeft = {-(kHalfWidth - 2), -kEndLineY};
    level.ball = Handle<Level_02_Ball>(&ball);
}

// A side's score in a badge at its own end; blue's turned to read from the top.
void score(GameObject& root, Level_02& level, bool red) {
    GameObject& g = child(root, red ? "RedScore" : "BlueScore");
    if (!red) g.transform().setLocalRotationZ(180);
    Color color = red ? style::kRed : style::kBlue;
    roundedBox(g, {}, {5.2f, 1.9f}, 0.95f, color, kScoreOrder);
    text(child(g, "Caption", {-1.1f, 0}), red ? "RED" : "BLUE", 0.8f, Colors::white, kScoreOrder + 1);
    // Disc and figure share this object, so the zoom added below acts on both and leaves the badge
    // and caption alone.
    GameObject& number = child(g, "Points", {1.6f, 0});
    disc(number, {}, 0.75f, Colors::white, kScoreOrder + 1);
    TextRenderer& label = text(number, "0", 1.0f, color, kScoreOrder + 2);
    Animator& pop = zoomsOnTrigger(number);
    (red ? level.redWinText : level.blueWinText) = Handle<TextRenderer>(&label);
    (red ? level.redZoom : level.blueZoom) = Handle<Animator>(&pop);
    (red ? level.redScore : level.blueScore) = g.handle();
}

}  // namespace

void buildLevel02(GameObject& root) {
    Level_02& level = root.addComponent<Level_02>();
    level.camSize = kCamSize;
    level.ballHitClip = {"hit", 0.9f, 1.7f};

    buildTable(root);
    endLine(root, "RedWall", -kEndLineY, kRedWallLayer);
    endLine(root, "BlueWall", kEndLineY, kBlueWallLayer);
    GameObject& red = bat(root, true);
    GameObject& blue = bat(root, false);
    level.redPaddle = red.handle();
    level.bluePaddle = blue.handle();
    level.redTrigger = Handle<Level_02_Trigger>(&zone(root, level, red, true));
    Level_02_Trigger& blueZone = zone(root, level, blue, false);
    level.blueTrigger = Handle<Level_02_Trigger>(&blueZone);
    buildBall(root, level);
    score(root, level, true);
    score(root, level, false);

    // Built for two-player matches as well. It holds blue's bat and zone; the zone itself asks the
    // level whether blue is the computer's before it takes a finger or a key.
    GameObject& ai = child(root, "AI");
    Level_02_AI& computer = ai.addComponent<Level_02_AI>();
    computer.level = Handle<Level_02>(&level);
    computer.myRacket = blue.handle();
    computer.myTrigger = Handle<Level_02_Trigger>(&blueZone);
    level.aiController = Handle<Level_02_AI>(&computer);
}

// Coordinates run from -1 to 1 both ways, apart from the scene's units. Shapes are listed back to
// front: each handle comes before its bat's circle, which hides the inner end.
SpriteRecipe drawLevel02() {
    SpriteRecipe r;
    r.add(SpriteRect{Rect{-1, -1, 2, 2}, kFloor});
    r.add(SpriteRect{Rect{-0.62f, -0.92f, 1.24f, 1.84f}, kTableTop});
    r.add(SpriteLine{{-0.62f, 0}, {0.62f, 0}, 0.07f, kNetTape});
    r.add(SpriteLine{{0, -0.92f}, {0, 0.92f}, 0.02f, kNetTape});
    r.add(SpriteLine{{0.3f, -0.62f}, {0.3f, -0.95f}, 0.1f, kWood});
    r.add(SpriteCircle{{0.3f, -0.5f}, 0.22f, style::kRed});
    r.add(SpriteLine{{-0.25f, 0.55f}, {-0.25f, 0.9f}, 0.1f, kWood});
    r.add(SpriteCircle{{-0.25f, 0.45f}, 0.22f, style::kBlue});
    r.add(SpriteCircle{{0.12f, 0.12f}, 0.08f, kBallFace});
    return r;
}

}  // namespace fo::game
