/*
 * Builds the match's objects under one root and wires them to each other through handles. The
 * level component comes first, because each top, the AI and the canvas are linked to it as they
 * are made. The tops follow, then the scores, the sound, the AI and the joysticks, each stored in
 * the level or in the top that uses it. Sizes come from spin_arena, so the drawn shapes and the
 * colliders follow the same radii. The mode choice picture is drawn apart from the scene, sharing
 * only its colours.
 */
#include "game/levels/03_spin_war/level_03_scene.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/effects/animator.hpp"
#include "engine/effects/common_clips.hpp"
#include "engine/effects/trail_renderer.hpp"
#include "engine/graphics/renderer2d.hpp"
#include "engine/harness/services.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_builder.hpp"
#include "game/base/multi_rez.hpp"
#include "game/base/ui_style.hpp"
#include "game/kit/scene_pieces.hpp"
#include "game/levels/03_spin_war/level_03.hpp"

namespace fo::game {

using namespace spin_arena;

namespace {

constexpr float kPi = 3.14159265f;

constexpr Color kBackdrop = Color::rgb(30, 26, 52);
constexpr Color kFloor = Color::rgb(72, 64, 120);
constexpr Color kFloorInner = Color::rgb(86, 78, 140);
constexpr Color kFloorLine = Color::rgb(112, 102, 170);
constexpr Color kRim = Color::rgb(236, 200, 90);
constexpr Color kRimShade = Color::rgb(150, 110, 40);

// Higher numbers draw over lower ones. The trail at 6 lies over the floor and the rim but under
// both tops, which start at 10.
enum Layer {
    kBackdropLayer = -100,
    kFloorLayer = 0,
    kFloorMarks = 1,
    kRimLayer = 2,
    kTrailLayer = 6,
    kTopLayer = 10,
    kTopMarks = 11,
    kBadge = 30,
    kBadgeText = 31,
};

// --- The arena ------------------------------------------------------------------------------------

std::vector<Vec2> circlePoints(float radius, int count) {
    std::vector<Vec2> points;
    points.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Dividing by count leaves out a repeat of the first point: with 48 points the step is 7.5
        // degrees and the last one sits at 352.5.
        const float a = 2 * kPi * float(i) / float(count);
        points.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return points;
}

void buildArena(GameObject& root) {
    GameObject& arena = child(root, "Arena");
    disc(arena, {}, kArenaRadius, kFloor, kFloorLayer);
    disc(arena, {}, kArenaRadius * 0.72f, kFloorInner, kFloorLayer);
    ring(arena, {}, kArenaRadius * 0.34f, kArenaRadius * 0.36f, kFloorLine, kFloorMarks);
    // With a floor radius of 2.4 this line runs from 1.68 to 1.728, ending exactly at the edge of
    // the inner disc.
    ring(arena, {}, kArenaRadius * 0.70f, kArenaRadius * 0.72f, kFloorLine, kFloorMarks);
    disc(arena, {}, 0.1f, kFloorLine, kFloorMarks);

    // The ring round the floor: a top that touches it is out.
    GameObject& boundary = child(root, "Boundary");
    boundary.tag = "Boundary";
    EdgeCollider2D& edge = boundary.addComponent<EdgeCollider2D>();
    // 48 straight pieces stay close to the circle: the middle of a piece is about 2.495 from the
    // centre, against 2.5 at its ends. A top of radius 0.4 therefore touches the ring when its
    // centre is about 2.1 out.
    edge.setPoints(circlePoints(kBoundaryRadius, 48), true);
    // A trigger reports the touch without blocking; a solid edge would hold the tops inside the
    // arena.
    edge.setTrigger(true);
    // The two drawn rings straddle the collider at 2.5: the shade runs from 2.4 to 2.64 and the
    // bright rim from 2.47 to 2.58, so the touch happens where the rim is seen.
    ring(boundary, {}, kArenaRadius, kBoundaryRadius + 0.14f, kRimShade, kRimLayer);
    ring(boundary, {}, kBoundaryRadius - 0.03f, kBoundaryRadius + 0.08f, kRim, kRimLayer);
}

// --- The tops -------------------------------------------------------------------------------------

// A top seen from above: a rim in the side's deep colour, a face with three stripes that
// show it turning, a cap in the middle. Blue's cap carries a white ring, so the sides differ
// by more than colour.
void buildLook(GameObject& look, bool red) {
    const Color face = red ? style::kRed : style::kBlue;
    const Color deep = red ? style::kRedDeep : style::kBlueDeep;
    const Color light = red ? style::kRedLight : style::kBlueLight;
    disc(look, {}, kTopRadius, deep, kTopLayer);
    disc(look, {}, kTopRadius * 0.86f, face, kTopLayer);
    for (int i = 0; i < 3; ++i) {
        const float a = 2 * kPi * float(i) / 3;
        // The tips lie at 0.32 on a top of radius 0.4, at 0, 120 and 240 degrees. Each stripe
        // starts at 0.096, under the cap of radius 0.12, so no gap shows between them.
        const Vec2 tip{kTopRadius * 0.8f * std::cos(a), kTopRadius * 0.8f * std::sin(a)};
        bar(look, tip * 0.3f, tip, kTopRadius * 0.16f, light, kTopMarks);
    }
    disc(look, {}, kTopRadius * 0.3f, deep, kTopMarks);
    disc(look, {}, kTopRadius * 0.2f, light, kTopMarks);
    if (!red) ring(look, {}, kTopRadius * 0.36f, kTopRadius * 0.44f, Colors::white, kTopMarks);
    // An off-centre glint; as part of the look it goes round with the stripes.
    disc(look, {kTopRadius * 0.5f, kTopRadius * 0.1f}, kTopRadius * 0.09f, Colors::white.withAlpha(0.7f), kTopMarks);
}

// Makes one top with its body, colliders, trail and look, and fills its component. The opponent
// and the joystick are left for buildLevel03, since neither exists yet when the first top is made.
Level_03_Spinner& spinner(GameObject& root, Level_03& level, bool red) {
    const Vec2 start = red ? kRedStart : kBlueStart;
    GameObject& g = child(root, red ? "RedSpinner" : "BlueSpinner", start);
    g.tag = "Spinner";
    Rigidbody2D& rb = g.addComponent<Rigidbody2D>();
    rb.setGravityScale(0);  // seen from above
    // The body never turns, so the spin has to be shown on the separate Look child, which the
    // component gets as its own handle.
    rb.setFreezeRotation(true);
    rb.setMass(1);
    rb.setLinearDrag(1.5f);  // a knock-back fades
    CircleCollider2D& solid = g.addComponent<CircleCollider2D>();
    solid.setRadius(kTopRadius);
    solid.setMaterial({0, 0.2f});
    GameObject& reach = child(g, "Reach");
    // Reach is an object of its own, so it needs the tag too for a touch on the trigger to be
    // known as a top's.
    reach.tag = "Spinner";
    CircleCollider2D& trigger = reach.addComponent<CircleCollider2D>();
    trigger.setRadius(kTopRadius);
    trigger.setTrigger(true);

    TrailRenderer& trail = g.addComponent<TrailRenderer>();
    trail.time = 0.25f;
    trail.startWidth = kTopRadius * 1.4f;
    trail.endWidth = 0;
    const Color side = red ? style::kRed : style::kBlue;
    trail.startColor = side.withAlpha(0.45f);
    trail.endColor = side.withAlpha(0);
    trail.sortingOrder = kTrailLayer;

    GameObject& look = child(g, "Look");
    buildLook(look, red);

    Level_03_Spinner& s = g.addComponent<Level_03_Spinner>();
    s.isRed = red;
    s.rb = Handle<Rigidbody2D>(&rb);
    s.level = Handle<Level_03>(&level);
    s.tr = Handle<TrailRenderer>(&trail);
    s.look = look.handle();
    s.sparkColor = red ? style::kRedLight : style::kBlueLight;
    s.startPosition = start;
    s.movementSpeed = kMovementSpeed;
    // The default fields keep the scene's values beside the live ones, because Level_03_AI
    // overwrites the live pair on blue's top: on Easy, 25 becomes 200.
    s.idleMovementSpeed = s.defaultIdleMovementSpeed = kIdleMovementSpeed;
    s.simpleForce = s.defaultSimpleForce = 300;
    s.joystickForce = 600;
    return s;
}

// --- Each side's end ----------------------------------------------------------------------------

// The side's score beside the arena at its own end; blue's turned to read from the top.
Handle<TextRenderer> scoreBadge(GameObject& root, bool red) {
    // The sign places the badges as half-turn images of each other: red's at (1.75, -3.3), blue's
    // at (-1.75, 3.3). With a height of 0.62 the near edge is at 2.99, clear of the rim's 2.64.
    const float s = red ? -1.0f : 1.0f;
    GameObject& badge = child(root, red ? "RedScore" : "BlueScore", {-s * 1.75f, s * 3.3f});
    if (!red) badge.transform().setLocalRotationZ(180);
    const Color side = red ? style::kRed : style::kBlue;
    roundedBox(badge, {}, {1.7f, 0.62f}, 0.31f, side, kBadge);
    text(child(badge, "Caption", {-0.3f, 0}), red ? "RED" : "BLUE", 0.3f, Colors::white, kBadgeText);
    GameObject& number = child(badge, "Points", {0.5f, 0});
    disc(number, {}, 0.24f, Colors::white.withAlpha(0.25f), kBadgeText);
    TextRenderer& points = text(number, "0", 0.38f, Colors::white, kBadgeText + 1);
    // The zoom belongs on the object that holds the points text, because showCount looks for the
    // Animator there.
    zoomsOnTrigger(number);
    return Handle<TextRenderer>(&points);
}

// The side's joystick, in the band of the screen at its own end (blue's turned half round, so
// its ring sits where that player's left thumb is). Both read in screen terms: a top goes
// where its thumb pushes.
Joystick& stick(GameObject& canvasObject, bool red) {
    Joystick& j = makeJoystick(canvasObject, red ? "RedJoystick" : "BlueJoystick", JoystickMode::Floating);
    RectTransform& r = rectOf(j);
    // Half the zone's size, as the pivot is the centre: from the bottom left corner, (320, 200)
    // makes red's zone fill 0 to 640 by 0 to 400. Blue uses the negative from the top right
    // corner, so its zone stays on the canvas too.
    const Vec2 at{kStickZoneWidth / 2, kStickZoneHeight / 2};
    r.setAnchored(red ? Vec2{0, 0} : Vec2{1, 1}, {0.5f, 0.5f}, red ? at : -at, {kStickZoneWidth, kStickZoneHeight});
    if (!red) style::turnForBlue(r);
    j.ringRadius = 110;
    j.knobRadius = 48;
    j.deadZone = 0.15f;
    j.ringColor = (red ? style::kRed : style::kBlue).withAlpha(0.85f);
    j.knobColor = Colors::white.withAlpha(0.9f);
    return j;
}

}  // namespace

void buildLevel03(GameObject& root) {
    Level_03& level = root.addComponent<Level_03>();
    level.camSize = kCamSize;
    // As many clips as kHitClipChoice, so hitClip can pick each of them; a fourth would not be
    // heard unless that constant grew.
    level.collides = {{"hit", 0.9f, 1.0f}, {"bounce", 0.9f, 1.1f}, {"hit", 0.8f, 1.35f}};

    box(child(root, "Background"), {}, {60, 80}, kBackdrop, kBackdropLayer);
    buildArena(root);
    GameObject& centre = child(root, "TargetPoint");
    level.targetPoint = centre.handle();

    Level_03_Spinner& red = spinner(root, level, true);
    Level_03_Spinner& blue = spinner(root, level, false);
    // The tops refer to each other, so these links can only be set once both exist.
    red.otherSpinner = Handle<Level_03_Spinner>(&blue);
    blue.otherSpinner = Handle<Level_03_Spinner>(&red);
    level.redSpinner = Handle<Level_03_Spinner>(&red);
    level.blueSpinner = Handle<Level_03_Spinner>(&blue);

    level.redWinText = scoreBadge(root, true);
    level.blueWinText = scoreBadge(root, false);

    AudioSource& hum = loopingSound(root, "SpinSound", "swoosh", 0.6f);
    level.rotation = Handle<AudioSource>(&hum);

    GameObject& ai = child(root, "AI");
    Level_03_AI& computer = ai.addComponent<Level_03_AI>();
    computer.level = Handle<Level_03>(&level);
    // Copied from the level, so blueSpinner must be set before this line; otherwise the AI would
    // hold an empty handle and _MakeMove would do nothing.
    computer.mySpinner = level.blueSpinner;
    level.aiController = Handle<Level_03_AI>(&computer);

    Canvas& canvas = controlsCanvas(root);
    GameObject& canvasObject = canvas.gameObject();
    red.joystick = Handle<Joystick>(&stick(canvasObject, true));
    Joystick& blueStick = stick(canvasObject, false);
    blue.joystick = Handle<Joystick>(&blueStick);
    // The level keeps the joystick's object rather than the component, since a match against the
    // computer switches the whole object off.
    level.blueJoystick = blueStick.gameObject().handle();
    level.myCanvas = Handle<Canvas>(&canvas);
}

SpriteRecipe drawLevel03() {
    SpriteRecipe r;
    r.add(SpriteRect{Rect{-1, -1, 2, 2}, kBackdrop});
    r.add(SpriteCircle{{0, 0}, 0.86f, kRimShade});
    r.add(SpriteRing{{0, 0}, 0.8f, 0.88f, kRim});
    r.add(SpriteCircle{{0, 0}, 0.78f, kFloor});
    r.add(SpriteCircle{{0, 0}, 0.55f, kFloorInner});
    for (bool red : {true, false}) {
        // The centres are about 0.72 apart and each top has a radius of 0.3, so the two do not
        // overlap in the picture.
        const Vec2 at = red ? Vec2{-0.22f, -0.3f} : Vec2{0.2f, 0.28f};
        r.add(SpriteCircle{at, 0.3f, red ? style::kRedDeep : style::kBlueDeep});
        r.add(SpriteCircle{at, 0.25f, red ? style::kRed : style::kBlue});
        r.add(SpriteLine{at + Vec2{-0.16f, 0.05f}, at + Vec2{0.16f, -0.05f}, 0.05f, red ? style::kRedLight : style::kBlueLight});
        r.add(SpriteCircle{at, 0.08f, Colors::white});
    }
    r.add(SpriteCircle{{0, 0}, 0.07f, style::kGold});
    return r;
}

}  // namespace fo::game
