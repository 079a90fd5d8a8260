/*
 * Builds the whole level in code: floor, walls, ball spawner, both players' ends and the computer,
 * linked to one another through handles on the Level_31 component. Each end is laid out once in
 * its own coordinates, with y running from the screen edge toward the middle, and blue's is simply
 * turned half round. Balls and pop-ups are not built here but handed over as templates that the
 * spawner and the dragons call during play. The picture for the level list is drawn separately and
 * shares only colours and the dragon head.
 */
#include "game/levels/31_happy_dragons/level_31_scene.hpp"

#include <string>

#include "engine/effects/common_clips.hpp"
#include "engine/effects/particle_presets.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "game/base/ui_style.hpp"
#include "game/kit/scene_pieces.hpp"
#include "game/kit/side_button.hpp"
#include "game/levels/31_happy_dragons/dragon_drawing.hpp"
#include "game/levels/31_happy_dragons/dragon_rules.hpp"
#include "game/levels/31_happy_dragons/level_31.hpp"

namespace fo::game {

using namespace dragons;

namespace {

constexpr float kCamSize = 5;
// How far each end's nest reaches into the view: the balls bounce off its rim, and the
// in-game buttons sit on red's nest, clear of them.
constexpr float kNestDepth = 0.85f;
// The holder stands this far in front of the nest; the dragon rests behind it and lunges
// to it, carrying its mouth 1.65 units into play.
constexpr float kHolderAhead = 1.0f;
// Measured from the holder, which stands 0.85 + 1.0 = 1.85 from the edge: the dragon's centre
// rests at 0.70, behind the nest's rim at 0.85, and reaches 1.85 at full lunge.
constexpr float kDragonRest = -1.15f;
constexpr float kWallThickness = 2;
constexpr float kSpawnX = 2.3f;
constexpr float kBallRadius = 0.3f;

constexpr Color kFloor = Color::rgb(250, 240, 214);
constexpr Color kFloorDot = Color::rgb(238, 224, 190);
constexpr Color kMidLine = Color::rgb(255, 255, 255, 190);
constexpr Color kHatch = Color::rgb(120, 110, 130);
constexpr Color kHatchInside = Color::rgb(70, 62, 84);
constexpr Color kShadow = Color::rgb(40, 30, 40, 150);

// Sorting orders for the whole scene, kept in one list so that layers can be compared. Shapes
// sharing an order, such as a ball's two discs, are added back to front.
enum Order {
    kFloorOrder = -100,
    kTint = -99,
    kFloorMarks = -98,
    kHatchOrder = -90,
    kHintOrder = -85,
    kBallOrder = 10,
    kBallMarks = 11,
    kNest = 20,
    kNestMarks = 21,
    kFlame = 30,
    kCountOrder = 40,
    kCountText = 41,
    kPopupShadow = 45,
    kPopupText = 46,
};

// --- The arena -----------------------------------------------------------------------------

void buildFloor(GameObject& root) {
    GameObject& floor = child(root, "Floor");
    // Far larger than the view, so taller or wider screens still show floor. The two tints each
    // cover 30 units and meet at y = 0, the line between the halves.
    box(floor, {}, {40, 60}, kFloor, kFloorOrder);
    box(floor, {0, -15}, {40, 30}, style::kRedTint.withAlpha(0.55f), kTint);
    box(floor, {0, 15}, {40, 30}, style::kBlueTint.withAlpha(0.55f), kTint);
    // Fifteen dashes 0.22 wide at a pitch of 0.4, their centres running from x = -2.8 to 2.8.
    for (int i = -7; i <= 7; ++i) box(floor, {0.4f * float(i), 0}, {0.22f, 0.06f}, kMidLine, kFloorMarks);
    // A scatter of scales on the floor, the same on both halves turned about the middle.
    const Vec2 dots[] = {{-1.6f, 1.2f}, {0.9f, 2.1f}, {-0.4f, 3.1f}, {1.9f, 3.6f}, {-2.1f, 2.6f},
                         {0.2f, 1.0f},  {1.3f, 0.5f}, {-1.1f, 4.2f}, {0.6f, 4.6f}, {-2.3f, 0.9f}};
    for (const Vec2& d : dots) {
        // Each mark is drawn again at its negated position, so (-1.6, 1.2) also gives (1.6, -1.2)
        // and both players see the same floor from their own end.
        for (Vec2 at : {d, -d}) {
            polygon(floor, {at + Vec2{-0.12f, 0}, at + Vec2{0, 0.08f}, at + Vec2{0.12f, 0}, at + Vec2{0, -0.08f}},
                    kFloorDot, kFloorMarks);
        }
    }
}

// A wall: its object goes where the camera fit puts that edge; its box lies beyond the edge,
// except the ends' walls, which reach kNestDepth into the view as the nests' rims.
GameObject& wall(GameObject& root, const char* name, Vec2 outward) {
    GameObject& g = child(root, name);
    g.tag = "Wall";
    BoxCollider2D& c = g.addComponent<BoxCollider2D>();
    // Zero friction and bounce here, on the balls and on the dragons' heads: the ball sets its own
    // velocity, and a physical rebound would compete with the turn it makes itself.
    c.setMaterial({0, 0});
    if (outward.x != 0) {
        c.setSize({kWallThickness, 40});
        // Half the thickness outward puts the inner face exactly on the object's position, so
        // moving the object to the view's edge is enough.
        c.setOffset({outward.x * kWallThickness / 2, 0});
    } else {
        c.setSize({20, kWallThickness + kNestDepth});
        // The box is 2.85 deep and shifted 0.575 outward, so measured from the edge it runs from
        // 0.85 inside the view to 2 outside. Both figures depend on kNestDepth, and the inner face
        // stays level with the drawn rim only while they change together.
        c.setOffset({0, outward.y * (kWallThickness - kNestDepth) / 2});
    }
    return g;
}

// The walls are all created at the root's origin and listed as left, right, bottom, top; they
// stand in the right place only once the camera fit has moved them.
void buildWalls(GameObject& root, Level_31& level) {
    level.isBounds = true;
    level.allBounds = {wall(root, "WallLeft", {-1, 0}).handle(), wall(root, "WallRight", {1, 0}).handle(),
                       wall(root, "WallBottom", {0, -1}).handle(), wall(root, "WallTop", {0, 1}).handle()};
}

// Decoration only, without a collider, and separate from the spawn point at the same spot: the
// spawner looks for balls under its spawn points, so these discs stay out of that search.
void buildHatch(GameObject& spawner, const char* name, Vec2 at) {
    GameObject& g = child(spawner, name, at);
    disc(g, {}, 0.42f, kHatch, kHatchOrder);
    disc(g, {}, 0.34f, kHatchInside, kHatchOrder);
    ring(g, {}, 0.22f, 0.26f, kHatch, kHatchOrder);
}

// --- Balls ----------------------------------------------------------------------------------

// Red balls are plain with a shine; blue ones carry a white ring, so the colours differ by
// more than hue.
BallTemplate ballTemplate(bool red) {
    // The colour is captured by value, so the template stays valid long after this function has
    // returned. Each call builds a complete new ball under the given spawn point; the spawner then
    // zeroes its local position.
    return [red](GameObject& spawnPoint) -> Level_31_Ball& {
        GameObject& g = child(spawnPoint, red ? "RedBall" : "BlueBall");
        g.layer = kBallLayer;
        g.tag = "Ball";
        Rigidbody2D& rb = g.addComponent<Rigidbody2D>();
        // No gravity, spin or drag, so nothing but the ball's own code changes its speed, and the
        // shine stays at the upper left.
        rb.setGravityScale(0);
        rb.setFreezeRotation(true);
        rb.setLinearDrag(0);
        rb.setBullet(true);  // a ball lost through a wall is never replaced
        CircleCollider2D& c = g.addComponent<CircleCollider2D>();
        c.setRadius(kBallRadius);
        c.setMaterial({0, 0});
        disc(g, {}, kBallRadius, red ? style::kRedDeep : style::kBlueDeep, kBallOrder);
        disc(g, {0, 0.02f}, kBallRadius * 0.82f, red ? style::kRed : style::kBlue, kBallOrder);
        if (!red) ring(g, {}, kBallRadius * 0.42f, kBallRadius * 0.58f, Colors::white, kBallMarks);
        disc(g, {-0.09f, 0.1f}, 0.06f, Colors::white.withAlpha(0.75f), kBallMarks);
        Level_31_Ball& b = g.addComponent<Level_31_Ball>();
        b.isRed = red;
        b.rb = Handle<Rigidbody2D>(&rb);
        b.startSpeed = kBallSpeed;
        return b;
    };
}

// --- Each side's end ------------------------------------------------------------------------

PopupTemplate popupTemplate(const char* name, const char* caption, Color color) {
    // The lambda keeps the two text pointers, not copies of the text, so name and caption must
    // outlive the template; string literals do.
    return [name, caption, color](GameObject& holder) -> GameObject& {
        GameObject& g = child(holder, name);
        text(child(g, "Shadow", {0.03f, -0.04f}), caption, 0.5f, kShadow, kPopupShadow);
        text(child(g, "Text"), caption, 0.5f, color, kPopupText);
        return g;
    };
}

void buildNest(GameObject& end, bool red) {
    GameObject& nest = child(end, "Nest");
    const Color rim = red ? style::kRed : style::kBlue;
    const Color deep = red ? style::kRedDeep : style::kBlueDeep;
    // Centred at -0.5 with a height of 2.7, the nest covers -1.85 to 0.85: its top matches the end
    // wall's inner face, and the rest hides what lies beyond the edge.
    box(nest, {0, -0.5f}, {12, 1 + 2 * kNestDepth}, deep, kNest);
    box(nest, {0, kNestDepth - 0.06f}, {12, 0.12f}, rim, kNestMarks);
    const Vec2 pebbles[] = {{-2.5f, 0.3f}, {-0.95f, 0.18f}, {0.9f, 0.42f}, {2.45f, 0.5f}, {-1.5f, 0.6f}};
    for (const Vec2& p : pebbles) disc(nest, p, 0.09f, rim.withAlpha(0.7f), kNestMarks);
}

ParticleSystem& flame(GameObject& mouth, bool red) {
    ParticleSettings s = particle_presets::hit(style::kGold, 18);
    s.playOnAwake = false;
    // Sparks already breathed out stay where they are in the world instead of being dragged back
    // with the returning dragon.
    s.space = SimulationSpace::World;
    s.shape = EmitterShape::Cone;
    s.coneAngle = 28;
    s.radius = 0.15f;
    s.startSpeed = {3, 5.5f};
    s.look = ParticleLook::Circle;
    s.startColor = red ? Color::rgb(255, 170, 60) : Color::rgb(150, 220, 255);
    ParticleSystem& p = child(mouth, "Flame").addComponent<ParticleSystem>(s);
    p.sortingOrder = kFlame;
    return p;
}

Level_31_Dragon& dragon(GameObject& holder, Level_31& level, bool red) {
    GameObject& g = child(holder, red ? "RedDragon" : "BlueDragon", {0, kDragonRest});
    Rigidbody2D& rb = g.addComponent<Rigidbody2D>();
    // Kinematic, because the lunge tween moves the dragon: balls meet its head as a solid surface
    // but cannot push it.
    rb.setBodyType(BodyType2D::Kinematic);
    CircleCollider2D& head = g.addComponent<CircleCollider2D>();
    head.setRadius(kHeadRadius);
    head.setMaterial({0, 0});
    drawDragonBody(child(g, "Body"), red);
    GameObject& idle = child(g, "Idle");
    drawIdleFace(idle, red);
    GameObject& biting = child(g, "Attack");
    drawBitingFace(biting, red);
    // Starts hidden to agree with isAttack being false; from then on showLook switches the two
    // faces.
    biting.setActive(false);
    GameObject& mouth = child(g, "Mouth", kMouth);

    Level_31_Dragon& d = g.addComponent<Level_31_Dragon>();
    d.isRed = red;
    d.level = Handle<Level_31>(&level);
    d.triggerLayer = Layers2D::bit(kBallLayer);
    d.idleDragon = idle.handle();
    d.attackDragon = biting.handle();
    d._eatColliderPos = mouth.handle();
    // Taken from the object as placed, so endBite returns the dragon to the same spot it was built
    // at, (0, -1.15) in the holder.
    d.localPos = g.transform().localPosition;
    d.myHitParticles = Handle<ParticleSystem>(&flame(mouth, red));
    d.plus_2 = popupTemplate("Plus2", "+2", style::kGold);
    d.minus_1 = popupTemplate("Minus1", "-1", Colors::white);
    d.reach = kMouthReach;
    return d;
}

// The side's points in a badge on its nest, to the dragon's left as the side sees it.
Handle<TextRenderer> count(GameObject& end, bool red) {
    GameObject& badge = child(end, "Count", {-1.85f, 0.43f});
    roundedBox(badge, {0, -0.04f}, {1.2f, 0.66f}, 0.3f, red ? style::kRedDeep : style::kBlueDeep, kCountOrder);
    roundedBox(badge, {}, {1.2f, 0.66f}, 0.3f, Colors::white, kCountOrder);
    roundedBox(badge, {}, {1.06f, 0.52f}, 0.24f, red ? style::kRed : style::kBlue, kCountOrder);
    GameObject& number = child(badge, red ? "redWinText" : "blueWinText");
    TextRenderer& t = text(number, "0", 0.42f, Colors::white, kCountText);
    zoomsOnTrigger(number, clips::pop("Pop", 1.35f, 0.25f));
    return Handle<TextRenderer>(&t);
}

// The side's bite button: its whole half, nearer than the balls so a finger on a ball
// still bites. Its height is set when the ends are placed (see Level_31::placeEnds).
GameObject& biteButton(GameObject& end, Level_31_Dragon& d, bool red) {
    GameObject& g = child(end, red ? "RedBiteButton" : "BlueBiteButton", {}, -1);
    BoxCollider2D& area = g.addComponent<BoxCollider2D>();
    // A trigger, so it catches fingers while balls pass through it.
    area.setTrigger(true);
    area.setSize({12, kCamSize + kWallThickness});
    // A box 7 high centred at 1.5 spans from 2 units outside the edge to 5 inside, which is the
    // middle line when the end stands at kCamSize.
    area.setOffset({0, (kCamSize - kWallThickness) / 2});
    SideButton& b = g.addComponent<SideButton>();
    b.isRed = red;
    // Captured as a handle, so a press does nothing if the dragon is gone. A press during a bite
    // is dropped by JumpAndAttack, not queued.
    b.onPress = [dragon = Handle<Level_31_Dragon>(&d)] {
        if (Level_31_Dragon* bites = dragon.get()) bites->JumpAndAttack();
    };
    text(child(g, "Hint", {0, kNestDepth + 2.55f}), "TAP YOUR HALF TO BITE", 0.26f,
         (red ? style::kRedDeep : style::kBlueDeep).withAlpha(0.45f), kHintOrder);
    return g;
}

// Builds one side and stores its parts in the level's matching red or blue fields. Because of
// blue's half turn the same local numbers serve both: the holder at 1.85 lands at y = -3.15 for
// red and 3.15 for blue. The dragon has to exist before the button, which holds a handle to it.
void buildEnd(GameObject& root, Level_31& level, bool red) {
    GameObject& end = child(root, red ? "RedEnd" : "BlueEnd", {0, red ? -kCamSize : kCamSize});
    if (!red) end.transform().setLocalRotationZ(180);
    (red ? level.redEnd : level.blueEnd) = end.handle();
    buildNest(end, red);
    GameObject& holder = child(end, red ? "RedHolder" : "BlueHolder", {0, kNestDepth + kHolderAhead});
    Level_31_Dragon& d = dragon(holder, level, red);
    (red ? level.redDragon : level.blueDragon) = Handle<Level_31_Dragon>(&d);
    (red ? level.redWinText : level.blueWinText) = count(end, red);
    GameObject& button = biteButton(end, d, red);
    (red ? level.redBtn : level.blueBtn) = button.handle();
}

}  // namespace

void buildLevel31(GameObject& root) {
    Level_31& level = root.addComponent<Level_31>();
    level.camSize = kCamSize;
    level.splashClip = {"swoosh", 0.9f, 0.8f};
    level.eatClip = {"pop", 1.0f, 0.9f};
    // Same sound as for a red ball, with only the last value raised from 0.9 to 1.2, so the two
    // colours can be told apart by ear.
    level.eatClipBlue = {"pop", 1.0f, 1.2f};

    buildFloor(root);
    buildWalls(root, level);

    GameObject& spawnerObject = child(root, "BallSpawner");
    buildHatch(spawnerObject, "LeftHatch", {-kSpawnX, 0});
    buildHatch(spawnerObject, "RightHatch", {kSpawnX, 0});
    Level_31_BallSpawner& spawner = spawnerObject.addComponent<Level_31_BallSpawner>();
    spawner.level = Handle<Level_31>(&level);
    spawner.leftParent = child(spawnerObject, "leftParent", {-kSpawnX, 0}).handle();
    spawner.rightParent = child(spawnerObject, "rightParent", {kSpawnX, 0}).handle();
    spawner.redBallTemplate = ballTemplate(true);
    spawner.blueBallTemplate = ballTemplate(false);
    level.ballSpawner = Handle<Level_31_BallSpawner>(&spawner);

    buildEnd(root, level, true);
    buildEnd(root, level, false);

    GameObject& ai = child(root, "AI");
    Level_31_AI& computer = ai.addComponent<Level_31_AI>();
    computer.level = Handle<Level_31>(&level);
    // Copied from the level, so the computer must be set up after blue's end is built; earlier,
    // this handle would still be empty.
    computer.myDragon = level.blueDragon;
    level.aiController = Handle<Level_31_AI>(&computer);
}

// Draws the list picture in a square from -1 to 1: red's band fills the bottom 0.28 and blue's the
// top 0.28, with balls and the two facing heads between. It is independent of the scene, so a
// change to the arena has to be repeated here by hand.
SpriteRecipe drawLevel31() {
    SpriteRecipe r;
    r.add(SpriteRoundedRect{Rect{-1, -1, 2, 2}, 0.25f, kFloor});
    r.add(SpriteRect{Rect{-1, -1, 2, 0.28f}, style::kRedDeep});
    r.add(SpriteRect{Rect{-1, 0.72f, 2, 0.28f}, style::kBlueDeep});
    r.add(SpriteCircle{{-0.55f, 0.1f}, 0.13f, style::kRed});
    r.add(SpriteCircle{{0.6f, -0.15f}, 0.13f, style::kBlue});
    r.add(SpriteRing{{0.6f, -0.15f}, 0.05f, 0.075f, Colors::white});
    r.add(SpriteCircle{{0.15f, 0.25f}, 0.13f, style::kRed});
    addDragonHeadToPicture(r, {0, -0.6f}, 0.62f, 1, true, true);
    addDragonHeadToPicture(r, {0, 0.62f}, 0.52f, -1, false, false);
    return r;
}

}  // namespace fo::game
