/*
 * Assembles the tennis match as one tree of objects under the root it is given and hands every
 * moving part the handles it needs, so play can begin without searching the tree. The shared level
 * component comes first, because faces, players, ball and computer all point back to it; the
 * players come before their buttons, and the ball before the computer that watches its path. Red
 * and blue go through the same builders, with a flag that picks colours and mirrors the x offsets.
 * The scene's picture is made separately from plain shapes and touches none of these objects.
 */
#include "game/levels/30_tennis/level_30_scene.hpp"

#include <string>

#include "engine/effects/common_clips.hpp"
#include "engine/effects/particle_presets.hpp"
#include "engine/effects/trail_renderer.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "game/base/ui_style.hpp"
#include "game/kit/scene_pieces.hpp"
#include "game/kit/side_button.hpp"
#include "game/levels/30_tennis/court.hpp"
#include "game/levels/30_tennis/draw_line.hpp"
#include "game/levels/30_tennis/level_30.hpp"
#include "game/levels/30_tennis/level_30_ai.hpp"
#include "game/levels/30_tennis/level_30_ball.hpp"
#include "game/levels/30_tennis/level_30_eye.hpp"
#include "game/levels/30_tennis/level_30_player.hpp"
#include "game/levels/30_tennis/tennis_rules.hpp"

namespace fo::game {

using namespace tennis;
using namespace court;

namespace {

constexpr Color kSky = Color::rgb(255, 238, 210);
constexpr Color kWallPaint = Color::rgb(250, 226, 190);
constexpr Color kClay = Color::rgb(214, 112, 64);
constexpr Color kClayDeep = Color::rgb(170, 80, 44);
constexpr Color kRoof = Color::rgb(52, 58, 84);
constexpr Color kRoofEdge = Color::rgb(96, 104, 140);
constexpr Color kLine = Color::rgb(255, 255, 255);
constexpr Color kSkin = Color::rgb(250, 204, 160);
constexpr Color kInk = Color::rgb(30, 30, 40);
constexpr Color kBallColor = Color::rgb(214, 240, 60);
constexpr Color kBallDeep = Color::rgb(160, 190, 30);
constexpr Color kShadow = Color::rgb(60, 30, 20, 110);
constexpr Color kFrame = Color::rgb(44, 44, 56);
constexpr Color kStrings = Color::rgb(255, 255, 255, 150);
constexpr Color kGrip = Color::rgb(250, 250, 250);

// Drawing orders from back to front. The bands (-90) cover the ends of marks and tints that run
// past the floor or ceiling, and the hint (-85) still shows over a band. Where two shapes share an
// order, such as a rim and its filling, the backing one is added first; keep that sequence when
// changing them.
enum Order {
    kBackOrder = -100,
    kTintOrder = -99,
    kMarkOrder = -98,
    kBandOrder = -90,
    kBandMarks = -89,
    kHintOrder = -85,
    kShadowOrder = -20,
    kBodyOrder = 10,
    kFaceOrder = 12,
    kFaceMarks = 13,
    kArmOrder = 14,
    kRacketOrder = 16,
    kRacketMarks = 17,
    kTrailOrder = 19,
    kBallOrder = 20,
    kBallMarks = 21,
    kCountOrder = 40,
    kCountText = 41,
};

// --- The court ------------------------------------------------------------------------------

void buildCourt(GameObject& root) {
    GameObject& g = child(root, "Court");
    box(g, {}, {60, 30}, kSky, kBackOrder);
    box(g, {0, 0}, {60, 2 * kCourtTop}, kWallPaint, kBackOrder);
    // Each side's end of the court, tinted where its jump button takes a finger.
    box(g, {-13, 0}, {20, 2 * kCourtTop}, style::kRedTint.withAlpha(0.6f), kTintOrder);
    // Centred at 13 and 20 wide, the tint runs from x = 3 to 23; red's mirrors it, which leaves
    // the middle 6 units plain.
    box(g, {13, 0}, {20, 2 * kCourtTop}, style::kBlueTint.withAlpha(0.6f), kTintOrder);
    // The middle mark on floor and ceiling, and the base lines behind the players.
    box(g, {0, kCourtFloor + 0.4f}, {0.08f, 0.8f}, kLine.withAlpha(0.7f), kMarkOrder);
    // 0.8 tall and centred 0.4 inside the court, so the mark starts exactly at the ceiling line;
    // the floor's does the same upward.
    box(g, {0, kCourtTop - 0.4f}, {0.08f, 0.8f}, kLine.withAlpha(0.7f), kMarkOrder);
    for (float x : {-kPlayerX - 1.2f, kPlayerX + 1.2f}) box(g, {x, 0}, {0.06f, 2 * kCourtTop}, kLine.withAlpha(0.5f), kMarkOrder);

    // The floor: clay, a white line along its top.
    GameObject& floor = child(g, "Floor", {0, kCourtFloor});
    // Offsets here are from the floor line: 4 tall and centred at -2, the clay has its top edge at
    // 0, where the ball and the players really meet the ground.
    box(floor, {0, -2}, {60, 4}, kClay, kBandOrder);
    box(floor, {0, -0.05f}, {60, 0.1f}, kLine, kBandMarks);
    for (int i = -12; i <= 12; ++i) box(floor, {1.6f * float(i), -0.75f}, {0.7f, 0.06f}, kClayDeep, kBandMarks);
    // The ceiling: the hall's roof beams.
    GameObject& roof = child(g, "Ceiling", {0, kCourtTop});
    box(roof, {0, 2}, {60, 4}, kRoof, kBandOrder);
    // The edge strip is 0.12 thick and centred at 0.06, so its lower side lies on the ceiling line
    // and a bounce looks like contact.
    box(roof, {0, 0.06f}, {60, 0.12f}, kRoofEdge, kBandMarks);
    for (int i = -12; i <= 12; ++i) box(roof, {1.6f * float(i), 0.35f}, {0.12f, 0.5f}, kRoofEdge, kBandMarks);

    // Floor and ceiling are lines: the ball bounces off them and the players stand on the
    // floor, while the margins beyond them stay free for the panel's buttons.
    for (auto [name, y] : {std::pair{"FloorLine", kCourtFloor}, std::pair{"CeilingLine", kCourtTop}}) {
        GameObject& line = child(g, name, {0, y});
        line.tag = "Collider";
        // The layer decides what meets these lines: the ball and the players' bodies both collide
        // with it.
        line.layer = kCourtLayer;
        EdgeCollider2D& e = line.addComponent<EdgeCollider2D>();
        e.setPoints({{-kCourtLength, 0}, {kCourtLength, 0}});
        // No friction and no bounce from the physics. The ball's own Bounce picks the new slope
        // from the surface's normal, and a second rebound from the material would fight it.
        e.setMaterial({0, 0});
    }
}

// --- The players ----------------------------------------------------------------------------

void buildFace(GameObject& player, Level_30& level, bool red) {
    // The facing sign: red stands at negative x and looks toward +x, blue the other way.
    // Multiplying each x offset by it gives blue the mirror image without a negative scale.
    const float ahead = red ? 1.0f : -1.0f;
    const Color shirt = red ? style::kRed : style::kBlue;
    const Color deep = red ? style::kRedDeep : style::kBlueDeep;
    GameObject& head = child(player, "Head", {0, 0.52f});
    disc(head, {}, 0.42f, deep, kFaceOrder);
    disc(head, {}, 0.37f, kSkin, kFaceOrder);
    GameObject& eye = child(head, "Eye", {ahead * 0.17f, 0.04f});
    disc(eye, {}, 0.11f, Colors::white, kFaceMarks);
    // The pupil reaches 0.03 + 0.06 = 0.09 from the eye's centre, so it stays inside the white's
    // 0.11.
    disc(eye, {ahead * 0.03f, 0}, 0.06f, kInk, kFaceMarks);
    Level_30_Eye& look = eye.addComponent<Level_30_Eye>();
    look.level = Handle<Level_30>(&level);
    // A smile under the eye, toward the ball's side.
    bar(head, {ahead * 0.06f, -0.2f}, {ahead * 0.24f, -0.14f}, 0.05f, kInk, kFaceMarks);
    GameObject& hat = child(head, "Hat", {0, 0.2f});
    polygon(hat, {{-0.38f, 0.02f}, {-0.3f, 0.24f}, {0, 0.32f}, {0.3f, 0.24f}, {0.38f, 0.02f}}, shirt, kFaceMarks);
    bar(hat, {0, 0.02f}, {ahead * 0.62f, 0.0f}, 0.1f, deep, kFaceMarks);
    Level_30_Eye& tilt = hat.addComponent<Level_30_Eye>();
    // Eye and hat run the same component; this flag alone tells the hat's copy apart.
    tilt.isHat = true;
    tilt.level = Handle<Level_30>(&level);
}

// Returns the pivot at the grip, which is what the player swings. The paddle that hits and the
// picture that shows are both its children, so they turn together.
GameObject& buildRacket(GameObject& player, bool red) {
    const float ahead = red ? 1.0f : -1.0f;
    // The racket turns about its grip; blue's is drawn as red's mirror image, both at rest
    // unturned, so a swing always ends where it began.
    GameObject& racket = child(player, "Racket", {ahead * kRacketAhead, kRacketGrip});
    racket.layer = kRacketLayer;
    GameObject& paddle = child(racket, "Paddle", {0, kSweetSpotUp});
    paddle.tag = "Paddle";
    paddle.layer = kRacketLayer;
    CapsuleCollider2D& c = paddle.addComponent<CapsuleCollider2D>();
    c.setSize({0.34f, kRacketLength});
    // The paddle sits at the sweet spot's height, so the capsule is shifted back to cover the
    // whole racket: kSweetSpotUp + (kRacketLength / 2 - kSweetSpotUp) puts its centre half a
    // length above the grip. Move the sweet spot and the collider stays where it was.
    c.setOffset({0, kRacketLength / 2 - kSweetSpotUp});
    c.setMaterial({0, 0});
    // It has no offset from the paddle, so a hit that has to fall back on the paddle's own
    // position measures from the same point.
    child(paddle, "SweetSpot");  // the paddle's first child: the hit measures from it

    GameObject& picture = child(racket, "Picture");
    bar(picture, {0, 0.05f}, {0, 0.95f}, 0.2f, kGrip, kRacketOrder);
    bar(picture, {0, 0.05f}, {0, 0.45f}, 0.22f, red ? style::kRedDeep : style::kBlueDeep, kRacketMarks);
    GameObject& head = child(picture, "Head", {0, kSweetSpotUp});
    // Squeezes everything under the head, strings included, into an oval: the frame's radius of
    // 0.82 becomes about 0.45 across and stays 0.82 along the racket.
    head.transform().localScale = {0.55f, 1, 1};
    disc(head, {}, 0.82f, kFrame, kRacketOrder);
    disc(head, {}, 0.7f, kStrings, kRacketMarks);
    for (float s : {-0.4f, -0.2f, 0.0f, 0.2f, 0.4f}) {
        box(head, {s, 0}, {0.04f, 1.3f}, kFrame.withAlpha(0.35f), kRacketMarks);
        box(head, {0, s}, {1.3f, 0.04f}, kFrame.withAlpha(0.35f), kRacketMarks);
    }
    disc(head, {}, 0.1f, style::kGold.withAlpha(0.8f), kRacketMarks);  // the sweet spot
    return racket;
}

Level_30_Player& buildPlayer(GameObject& root, Level_30& level, bool red) {
    const float ahead = red ? 1.0f : -1.0f;
    // The body's centre is half its height above the floor line, so the player starts standing
    // rather than dropping or overlapping the floor.
    const Vec2 at{red ? -kPlayerX : kPlayerX, kCourtFloor + kBodyHalfHeight};
    GameObject& g = child(root, red ? "RedPlayer" : "BluePlayer", at);
    g.layer = kBodyLayer;
    Rigidbody2D& rb = g.addComponent<Rigidbody2D>();
    rb.setMass(kBodyMass);
    rb.setGravityScale(kBodyGravityScale);
    // Knocks would otherwise tip the box over, and the racket and face with it.
    rb.setFreezeRotation(true);
    rb.setFreezePosition(true, false);  // a ball's knock never moves it along the court
    BoxCollider2D& body = g.addComponent<BoxCollider2D>();
    body.setSize({0.9f, 2 * kBodyHalfHeight});
    body.setMaterial({0, 0});

    const Color shirt = red ? style::kRed : style::kBlue;
    const Color deep = red ? style::kRedDeep : style::kBlueDeep;
    GameObject& figure = child(g, "Figure");
    box(figure, {-0.17f, -0.62f}, {0.2f, 0.36f}, kInk, kBodyOrder);
    box(figure, {0.17f, -0.62f}, {0.2f, 0.36f}, kInk, kBodyOrder);
    roundedBox(figure, {0, -0.14f}, {0.86f, 0.72f}, 0.22f, deep, kBodyOrder);
    // Smaller and 0.02 higher than the backing, the shirt leaves a rim of 0.06 at the sides, 0.07
    // below and 0.03 above, which reads as shade.
    roundedBox(figure, {0, -0.12f}, {0.74f, 0.62f}, 0.18f, shirt, kBodyOrder);
    box(figure, {0, -0.18f}, {0.1f, 0.4f}, Colors::white.withAlpha(0.8f), kBodyOrder);  // the shirt's stripe
    // The arm belongs to the figure, not to the racket, so it keeps still while the racket swings;
    // it ends a little above the grip, behind the handle.
    bar(figure, {ahead * 0.2f, 0.0f}, {ahead * kRacketAhead, kRacketGrip + 0.25f}, 0.16f, kSkin, kArmOrder);
    buildFace(g, level, red);
    GameObject& racket = buildRacket(g, red);

    GameObject& feet = child(g, "Dust", {0, -kBodyHalfHeight});
    ParticleSettings s = particle_presets::hit(Color::rgb(230, 180, 140), 10);
    // The puff waits until the player plays it; otherwise both would throw dust as the scene
    // opens.
    s.playOnAwake = false;
    // In world space the dust stays where it was thrown up instead of rising with the jumping
    // feet.
    s.space = SimulationSpace::World;
    s.startSpeed = {1, 2.5f};
    s.look = ParticleLook::Circle;
    ParticleSystem& dust = feet.addComponent<ParticleSystem>(s);
    dust.sortingOrder = kShadowOrder + 1;

    // Added once the body, dust and racket exist, since it keeps handles to all three.
    Level_30_Player& p = g.addComponent<Level_30_Player>();
    p.isRed = red;
    p.level = Handle<Level_30>(&level);
    p.rb = Handle<Rigidbody2D>(&rb);
    p.jumpEffect = Handle<ParticleSystem>(&dust);
    p.racket = racket.handle();
    p.startPosition = at;
    return p;
}

// --- The ball -------------------------------------------------------------------------------

TrailRenderer& trail(GameObject& ball, const char* name, float width, Color head, Color tail, float time) {
    // Each trail gets its own child object, so one can be switched off without hiding the ball or
    // the other trail.
    GameObject& g = child(ball, name);
    TrailRenderer& t = g.addComponent<TrailRenderer>();
    t.time = time;
    t.minVertexDistance = 0.05f;
    t.startWidth = width;
    t.endWidth = 0;
    t.startColor = head;
    t.endColor = tail;
    t.sortingOrder = kTrailOrder;
    return t;
}

Level_30_Ball& buildBall(GameObject& root, Level_30& level) {
    GameObject& g = child(root, "Ball", {0, kServeHeight});
    g.layer = kBallLayer;
    Rigidbody2D& rb = g.addComponent<Rigidbody2D>();
    // Without gravity or drag the ball flies straight at a constant speed, and only its direction
    // and speed decide the path. The computer's straight look ahead depends on this.
    rb.setGravityScale(0);
    rb.setFreezeRotation(true);
    rb.setLinearDrag(0);
    rb.setMass(0.05f);
    // Continuous collision: the court's lines have no thickness and the paddle is narrow, so a
    // fast ball could otherwise skip past them between two steps.
    rb.setBullet(true);
    CircleCollider2D& c = g.addComponent<CircleCollider2D>();
    c.setRadius(kBallRadius);
    c.setMaterial({0, 0});

    // A time of 0 leaves no trail. A plain return raises it to kServeTrailTime and a fire return
    // sets it back to 0, so the two trails don't show together.
    TrailRenderer& simple = trail(g, "SimpleTrail", 0.42f, Colors::white.withAlpha(0.7f), Colors::white.withAlpha(0), 0);
    TrailRenderer& fire = trail(g, "FireTrail", 0.75f, Color::rgb(255, 220, 70), Color::rgb(230, 40, 20, 0), 0.3f);
    // The glow hangs on the fire trail's object and therefore appears and vanishes with it.
    disc(fire.gameObject(), {}, kBallRadius * 1.7f, Color::rgb(255, 140, 30, 150), kTrailOrder);
    disc(fire.gameObject(), {}, kBallRadius * 1.3f, Color::rgb(255, 200, 60, 200), kTrailOrder);
    fire.gameObject().setActive(false);

    disc(g, {}, kBallRadius, kBallDeep, kBallOrder);
    disc(g, {0.02f, 0.02f}, kBallRadius * 0.86f, kBallColor, kBallOrder);
    // The arc spans -50 to 50 degrees around a centre left of the ball, so it bulges toward the
    // middle; the second, from 130 to 230, bulges back from the right.
    ShapeRenderer& seam = ring(g, {-0.34f, 0}, 0.24f, 0.28f, Colors::white, kBallMarks);
    seam.shape = ShapeRenderer::Shape::Arc;
    seam.startDeg = -50;
    seam.sweepDeg = 100;
    ShapeRenderer& seam2 = ring(g, {0.34f, 0}, 0.24f, 0.28f, Colors::white, kBallMarks);
    seam2.shape = ShapeRenderer::Shape::Arc;
    seam2.startDeg = 130;
    seam2.sweepDeg = 100;

    // A child of the root, not of the ball, so it doesn't rise and fall with the flight; the ball
    // holds a handle to it.
    GameObject& shadow = child(root, "BallShadow", {0, kCourtFloor - 0.02f});
    roundedBox(shadow, {}, {0.7f, 0.14f}, 0.07f, kShadow, kShadowOrder);

    Level_30_Ball& b = g.addComponent<Level_30_Ball>();
    b.level = Handle<Level_30>(&level);
    b.rb = Handle<Rigidbody2D>(&rb);
    b.simpleTrail = Handle<TrailRenderer>(&simple);
    b.fireTrail = Handle<TrailRenderer>(&fire);
    b.ballShadow = shadow.handle();
    // Must be set before the ball wakes, because its start speed comes from this. A fire return
    // flies at 1.5 times that start speed, and the next plain hit or serve goes back to it.
    b.speed = kBallSpeed;
    b.startPosition = {0, kServeHeight};
    b.redSidePoint = child(root, "RedSidePoint", {-kServeX, kServeHeight}).handle();
    b.blueSidePoint = child(root, "BlueSidePoint", {kServeX, kServeHeight}).handle();

    Draw_Line& line = g.addComponent<Draw_Line>();
    line.ball = Handle<Level_30_Ball>(&b);
    // A mask with the lookout's bit alone, so floor, rackets and bodies can't stop the ray before
    // it reaches blue's line.
    line.triggerLayer = Layers2D::bit(kLookoutLayer);
    return b;
}

// The computer's lookout: a strip across the court on blue's line, seen by its ray alone.
void buildLookout(GameObject& root) {
    GameObject& g = child(root, "Lookout", {kPlayerX, 0});
    g.layer = kLookoutLayer;
    BoxCollider2D& strip = g.addComponent<BoxCollider2D>();
    strip.setTrigger(true);
    // The ray stops at the strip's near face, 0.1 short of blue's line: from (0, 0) with slope
    // 0.25 it reports a height of 0.25 * (kPlayerX - 0.1).
    strip.setSize({0.2f, kCourtTop - kCourtFloor});
    // Centres the strip between floor and ceiling, so it fills the court even if they aren't
    // equally far from y = 0.
    strip.setOffset({0, (kCourtTop + kCourtFloor) / 2});
}

// --- Each side's button and score ----------------------------------------------------------

// Text that reads upright for the side: the rolled camera shows world +x up the screen.
GameObject& facing(GameObject& parent, const std::string& name, Vec2 at, bool red) {
    GameObject& g = child(parent, name, at);
    // Turned by -90 the text's top points to +x, by 90 to -x, so each player reads it upright from
    // their own end.
    g.transform().setLocalRotationZ(red ? -90.0f : 90.0f);
    return g;
}

GameObject& jumpButton(GameObject& root, Level_30_Player& player, bool red) {
    GameObject& g = child(root, red ? "RedJumpButton" : "BlueJumpButton", {}, -1);
    BoxCollider2D& area = g.addComponent<BoxCollider2D>();
    area.setTrigger(true);
    area.setSize({8, 30});  // its length along the court is set for the screen when the game wakes
    SideButton& b = g.addComponent<SideButton>();
    b.isRed = red;
    // The button keeps a handle rather than a pointer, so a press after the player is gone does
    // nothing.
    b.onPress = [jumper = Handle<Level_30_Player>(&player)] {
        if (Level_30_Player* p = jumper.get()) p->Jump(false);
    };
    const float sign = red ? -1.0f : 1.0f;
    text(facing(g, "Hint", {sign * kHintX, 0.6f}, red), "TAP HERE TO JUMP", 0.34f,
         (red ? style::kRedDeep : style::kBlueDeep).withAlpha(0.45f), kHintOrder);
    return g;
}

Handle<TextRenderer> count(GameObject& root, bool red) {
    const float sign = red ? -1.0f : 1.0f;
    GameObject& badge = facing(root, red ? "RedCount" : "BlueCount", {sign * kCountX, kCountY}, red);
    roundedBox(badge, {}, {1.5f, 0.95f}, 0.3f, Colors::white, kCountOrder);
    roundedBox(badge, {}, {1.36f, 0.81f}, 0.24f, red ? style::kRed : style::kBlue, kCountOrder);
    GameObject& number = child(badge, red ? "redWinText" : "blueWinText");
    TextRenderer& t = text(number, "0", 0.6f, Colors::white, kCountText);
    // The pop sits on the number alone, so the badge behind it keeps its size.
    zoomsOnTrigger(number, clips::pop("Pop", 1.35f, 0.25f));
    return Handle<TextRenderer>(&t);
}

}  // namespace

void buildLevel30(GameObject& root) {
    Level_30& level = root.addComponent<Level_30>();
    level.isCam_90_Degree = true;
    level.camSize = kCamSize;
    level.jumpForce = kJumpForce;
    // An impulse changes speed at once by force / mass, so kJumpForce and kBodyMass have to be
    // tuned together.
    level.forceMode = ForceMode2D::Impulse;
    level.fireBallClip = {"swoosh", 0.9f, 1.3f};
    level.tennisHitClip = {"hit", 0.9f, 1.2f};
    level.floorHitClip = {"bounce", 0.6f, 1.1f};
    level.whisleClip = {"whistle", 0.7f, 1.0f};

    buildCourt(root);
    Level_30_Player& red = buildPlayer(root, level, true);
    Level_30_Player& blue = buildPlayer(root, level, false);
    level.redPlayer = Handle<Level_30_Player>(&red);
    level.bluePlayer = Handle<Level_30_Player>(&blue);
    Level_30_Ball& ball = buildBall(root, level);
    level.ball = Handle<Level_30_Ball>(&ball);
    buildLookout(root);
    level.redBtn = jumpButton(root, red, true).handle();
    level.blueBtn = jumpButton(root, blue, false).handle();
    level.redWinText = count(root, true);
    level.blueWinText = count(root, false);

    // Built whichever mode is chosen later, as the mode isn't known here. It copies the level's
    // blue player and ball handles, so both must be set by now.
    GameObject& ai = child(root, "AI");
    Level_30_AI& computer = ai.addComponent<Level_30_AI>();
    computer.level = Handle<Level_30>(&level);
    computer.myPlayer = level.bluePlayer;
    computer.ball = level.ball;
    // Found on the ball's own object, where buildBall added it.
    computer._Line = Handle<Draw_Line>(ball.gameObject().getComponent<Draw_Line>());
    level.aiController = Handle<Level_30_AI>(&computer);
}

// Drawn in a square from -1 to 1, with later shapes over earlier ones.
SpriteRecipe drawLevel30() {
    SpriteRecipe r;
    r.add(SpriteRoundedRect{Rect{-1, -1, 2, 2}, 0.25f, kWallPaint});
    r.add(SpriteRect{Rect{-1, -1, 2, 0.42f}, kClay});
    r.add(SpriteRect{Rect{-1, -0.6f, 2, 0.04f}, kLine});
    r.add(SpriteRect{Rect{-1, 0.78f, 2, 0.22f}, kRoof});
    // Red at the left with its racket, blue at the right, the ball on fire between them.
    r.add(SpriteRoundedRect{Rect{-0.86f, -0.58f, 0.3f, 0.42f}, 0.1f, style::kRed});
    r.add(SpriteCircle{{-0.71f, -0.03f}, 0.15f, kSkin});
    r.add(SpriteRoundedRect{Rect{-0.5f, -0.3f, 0.22f, 0.62f}, 0.11f, kFrame});
    // Mirrors red's body: a rectangle is placed by its left edge, so -0.86 with width 0.3 becomes
    // 0.86 - 0.3 = 0.56.
    r.add(SpriteRoundedRect{Rect{0.56f, -0.58f, 0.3f, 0.42f}, 0.1f, style::kBlue});
    r.add(SpriteCircle{{0.71f, -0.03f}, 0.15f, kSkin});
    r.add(SpriteRoundedRect{Rect{0.28f, -0.3f, 0.22f, 0.62f}, 0.11f, kFrame});
    r.add(SpriteCircle{{-0.05f, 0.3f}, 0.2f, Color::rgb(255, 140, 30)});
    // Flame and ball share their right edge at 0.15 (-0.05 + 0.2 and 0.02 + 0.13), so the fire
    // shows mostly on the left and the ball seems to fly toward blue.
    r.add(SpriteCircle{{0.02f, 0.3f}, 0.13f, kBallColor});
    return r;
}

}  // namespace fo::game
