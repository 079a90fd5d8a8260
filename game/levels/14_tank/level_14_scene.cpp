/*
 * Assembles the tank duel's object tree under the root it is given, and draws the level's picture
 * for the list. buildLevel14 adds the level component first, because the walls, badges, tanks and
 * computer side either store handles in it or keep one to it. Both sides come from the same
 * builders, with a `red` flag that picks the colours and mirrors the positions. Tags and colliders
 * are set here only on walls, blocks, tanks and shells; the ground, badges and pictures are
 * drawing alone. Shells are not made during the build but by a factory stored in each tank.
 */
#include "game/levels/14_tank/level_14_scene.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/effects/particle_presets.hpp"
#include "engine/effects/particle_system.hpp"
#include "engine/effects/trail_renderer.hpp"
#include "engine/graphics/renderer2d.hpp"
#include "engine/harness/services.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_builder.hpp"
#include "game/base/multi_rez.hpp"
#include "game/base/ui_style.hpp"
#include "game/kit/scene_pieces.hpp"
#include "game/levels/14_tank/level_14.hpp"
#include "game/levels/14_tank/level_14_ball.hpp"

namespace fo::game {

using namespace tank_arena;

namespace {

// These colours serve both the arena and the list picture in drawLevel14, so a change here shows
// in both.
constexpr Color kGround = Color::rgb(136, 150, 104);
constexpr Color kGroundDark = Color::rgb(112, 126, 84);
constexpr Color kGroundLight = Color::rgb(158, 170, 120);
constexpr Color kRim = Color::rgb(70, 78, 54);
constexpr Color kRimLight = Color::rgb(176, 184, 140);
constexpr Color kConcrete = Color::rgb(104, 110, 124);
constexpr Color kConcreteTop = Color::rgb(158, 164, 176);
constexpr Color kHazard = Color::rgb(250, 200, 60);
constexpr Color kHazardDark = Color::rgb(44, 44, 52);
constexpr Color kCrateDark = Color::rgb(112, 70, 34);
constexpr Color kCrate = Color::rgb(184, 128, 66);
constexpr Color kCrateLight = Color::rgb(214, 162, 96);
constexpr Color kTrack = Color::rgb(44, 46, 56);
constexpr Color kTread = Color::rgb(96, 100, 112);
constexpr Color kShellCore = Color::rgb(255, 236, 150);
constexpr Color kFlame = Color::rgb(255, 170, 60);
constexpr Color kSmoke = Color::rgb(64, 64, 72);

// Sorting orders: the ground lowest, the shells and the smoke over the tanks.
enum Layer {
    kGroundLayer = -100,
    kGroundMarks = -95,
    kPads = -90,
    // The badges lie below the tracks at 10, so a tank driving over its hit points covers them
    // instead of sliding underneath. The enum is unscoped so that its values pass as plain ints
    // and can be added to.
    kBadge = 0,
    kBadgeMarks = 1,
    kBadgeText = 2,
    kRimLayer = 4,
    kBlocks = 6,
    kBlockMarks = 7,
    kTrail = 9,
    kTrackLayer = 10,
    kTreads = 11,
    kHullLayer = 12,
    kHullMarks = 13,
    kBarrel = 14,
    kTurret = 15,
    kTurretMarks = 16,
    kShellLayer = 20,
    kSmokeLayer = 24,
};

// --- The ground and the walls ------------------------------------------------------------------

void buildGround(GameObject& root) {
    GameObject& ground = child(root, "Ground");
    box(ground, {}, {60, 80}, kGround, kGroundLayer);
    // A few worn patches and pebbles, so the floor reads as ground rather than a plain fill.
    struct Patch {
        Vec2 at;
        float radius;
        Color color;
    };
    // Decoration only: no collider and no tag, so tanks and shells pass over. At 0.3 alpha a patch
    // tints the ground rather than hiding it.
    for (const Patch& p : {Patch{{-1.7f, -0.7f}, 0.8f, kGroundDark}, Patch{{1.9f, 1.1f}, 0.9f, kGroundDark},
                           Patch{{0.7f, 2.4f}, 0.6f, kGroundLight}, Patch{{-0.9f, -2.5f}, 0.65f, kGroundLight},
                           Patch{{2.0f, -3.3f}, 0.5f, kGroundDark}, Patch{{-2.1f, 3.3f}, 0.55f, kGroundLight}})
        disc(ground, p.at, p.radius, p.color.withAlpha(0.3f), kGroundMarks);
    for (Vec2 at : {Vec2{-2.2f, -1.6f}, Vec2{-0.5f, 1.2f}, Vec2{1.2f, 0.6f}, Vec2{2.3f, 2.6f}, Vec2{-1.3f, 2.8f},
                    Vec2{0.9f, -2.8f}, Vec2{-2.4f, 0.4f}, Vec2{1.6f, -0.5f}, Vec2{-0.2f, -1.9f}, Vec2{0.3f, 3.0f}})
        disc(ground, at, 0.05f, kGroundDark, kGroundMarks);
    // Each side's start pad, painted on the ground.
    for (bool red : {true, false}) {
        // The same constants place the tanks in tank(), which keeps each pad under its tank at the
        // start.
        const Vec2 at = red ? kRedStart : kBlueStart;
        const Color side = red ? style::kRed : style::kBlue;
        ShapeRenderer& pad = roundedBox(ground, at, {1.12f, 1.12f}, 0.18f, side.withAlpha(0.1f), kPads);
        pad.outlineColor = side.withAlpha(0.55f);
        pad.outlineWidth = 0.05f;
        ring(ground, at, 0.47f, 0.51f, side.withAlpha(0.35f), kPads);
    }
}

// One wall just outside the view along an edge, `out` pointing away from the arena. The
// camera fit moves the object onto the view's edge; its collider lies beyond it and its rim
// just inside.
GameObject& wall(GameObject& root, const char* name, Vec2 out) {
    GameObject& g = child(root, name, out * kCamSize);
    // Level_14_Ball compares this exact string with the tag of the object it touches, so tag and
    // collider have to sit on the same object; with another tag a shell would not strike the wall.
    g.tag = "Boundary";
    const bool upright = out.x != 0;
    // Forty long means 20 either way from the wall's middle, so neighbouring walls still cross at
    // the corners wherever the camera fit puts them, as long as the view reaches less than 20 from
    // the centre.
    const Vec2 size = upright ? Vec2{kWallThickness, 40} : Vec2{40, kWallThickness};
    BoxCollider2D& c = g.addComponent<BoxCollider2D>();
    c.setSize(size);
    // Half a thickness outward puts the collider's inner face exactly on the object's origin,
    // which is the line the camera fit moves onto the view's edge.
    c.setOffset(out * (kWallThickness / 2));
    const Vec2 rim = upright ? Vec2{0.16f, 40} : Vec2{40, 0.16f};
    // Centred 0.08 inside the edge and 0.16 wide, the rim covers 0 to 0.16 inward; the thin light
    // line below straddles its inner border, from 0.155 to 0.185.
    box(g, out * -0.08f, rim, kRim, kRimLayer);
    box(g, out * -0.17f, upright ? Vec2{0.03f, 40} : Vec2{40, 0.03f}, kRimLight.withAlpha(0.7f), kRimLayer);
    return g;
}

// Each side's hit points near its own edge: the side's name, a pip for every point left and
// the count. Blue's is turned to read from the top.
void hitPointBadge(GameObject& edge, Level_14& level, bool red) {
    // Inward is up from the bottom wall and down from the top one, hence the sign. The badge is a
    // child of the wall, so it follows when the camera fit moves the edge.
    GameObject& badge = child(edge, red ? "RedHitPoints" : "BlueHitPoints", {0, red ? 0.4f : -0.4f});
    if (!red) badge.transform().setLocalRotationZ(180);
    const Color side = red ? style::kRed : style::kBlue;
    const Color deep = red ? style::kRedDeep : style::kBlueDeep;
    roundedBox(badge, {}, {2.5f, 0.46f}, 0.23f, deep, kBadge);
    roundedBox(badge, {}, {2.42f, 0.38f}, 0.19f, side, kBadgeMarks);
    text(child(badge, "Caption", {-0.86f, 0}), red ? "RED" : "BLUE", 0.22f, Colors::white, kBadgeText);
    auto& pips = red ? level.redPips : level.bluePips;
    for (int i = 0; i < Level_14::kHitPoints; ++i) {
        // Pips step 0.12 to the right from -0.44: the first is at -0.44, the tenth at 0.64, which
        // leaves room before the count's disc, whose left side is at 0.81. The level keeps a
        // handle to each, in this order.
        ShapeRenderer& pip = roundedBox(badge, {-0.44f + 0.12f * float(i), 0}, {0.08f, 0.22f}, 0.03f, Colors::white,
                                        kBadgeText);
        pips[size_t(i)] = Handle<ShapeRenderer>(&pip);
    }
    GameObject& number = child(badge, "Points", {0.98f, 0});
    disc(number, {}, 0.17f, Colors::white.withAlpha(0.25f), kBadgeText);
    // One order above the disc behind it: 2 + 1 = 3, still below the rim at 4.
    TextRenderer& points = text(number, std::to_string(Level_14::kHitPoints), 0.26f, Colors::white, kBadgeText + 1);
    zoomsOnTrigger(number);
    (red ? level.redWinText : level.blueWinText) = Handle<TextRenderer>(&points);
}

void buildWalls(GameObject& root, Level_14& level) {
    GameObject& left = wall(root, "LeftWall", {-1, 0});
    GameObject& right = wall(root, "RightWall", {1, 0});
    GameObject& bottom = wall(root, "BottomWall", {0, -1});
    GameObject& top = wall(root, "TopWall", {0, 1});
    level.isBounds = true;
    level.allBounds = {left.handle(), right.handle(), bottom.handle(), top.handle()};
    level.wallThickness = kWallThickness;
    // Red's points go on the bottom wall and blue's on the top one, matching the ends where their
    // sticks stand.
    hitPointBadge(bottom, level, true);
    hitPointBadge(top, level, false);
}

// --- The blocks -----------------------------------------------------------------------------------

GameObject& obstacle(GameObject& root, const char* name, Vec2 at, Vec2 size) {
    GameObject& g = child(root, name, at);
    // Shells know a block by this tag on the object that holds the collider. The object's origin
    // is the block's middle, so callers draw around {0, 0}.
    g.tag = "Obstacle";
    g.addComponent<BoxCollider2D>().setSize(size);
    return g;
}

// A concrete barrier with a hazard band.
void barrier(GameObject& root) {
    GameObject& g = obstacle(root, "CentreBlock", kCentreBlock, kCentreBlockSize);
    roundedBox(g, {}, kCentreBlockSize, 0.08f, kConcrete, kBlocks);
    roundedBox(g, {0, 0.03f}, kCentreBlockSize - Vec2{0.12f, 0.16f}, 0.06f, kConcreteTop, kBlockMarks);
    box(g, {0, 0.03f}, {1.2f, 0.13f}, kHazard, kBlockMarks);
    for (int i = 0; i < 6; ++i) {
        // Six stripes at x = -0.5, -0.3 up to 0.5, inside the band's half width of 0.6. Each
        // slants from y = -0.035 to 0.095, exactly the band's height of 0.13 around 0.03, so
        // moving the band means moving these too.
        const float x = -0.5f + 0.2f * float(i);
        bar(g, {x - 0.04f, -0.035f}, {x + 0.04f, 0.095f}, 0.05f, kHazardDark, kBlockMarks);
    }
}

// A wooden crate with a cross brace.
void crate(GameObject& root, const char* name, Vec2 at) {
    const Vec2 size{kCrateSize, kCrateSize};
    GameObject& g = obstacle(root, name, at, size);
    roundedBox(g, {}, size, 0.06f, kCrateDark, kBlocks);
    roundedBox(g, {}, size - Vec2{0.14f, 0.14f}, 0.03f, kCrate, kBlockMarks);
    // The lighter face ends 0.07 inside the crate's edge and the brace 0.12 inside, so the brace's
    // ends stay 0.05 within the face.
    const float h = kCrateSize / 2 - 0.12f;
    bar(g, {-h, -h}, {h, h}, 0.1f, kCrateDark, kBlockMarks);
    bar(g, {-h, -h + 0.02f}, {h - 0.02f, h}, 0.03f, kCrateLight, kBlockMarks);
    for (float y : {-h, h}) box(g, {0, y}, {2 * h, 0.03f}, kCrateDark, kBlockMarks);
}

// --- The tanks ----------------------------------------------------------------------------------

// The hull from above: a track either side and the deck between, alike front and back.
void buildHull(GameObject& hull, bool red) {
    const Color deep = red ? style::kRedDeep : style::kBlueDeep;
    const Color face = red ? style::kRed : style::kBlue;
    const Color light = red ? style::kRedLight : style::kBlueLight;
    for (float x : {-0.28f, 0.28f}) {
        roundedBox(hull, {x, 0}, {0.17f, 0.8f}, 0.06f, kTrack, kTrackLayer);
        // Five treads from y = -0.3 to 0.3 in steps of 0.15, centred on the track so that neither
        // end looks like the front.
        for (int i = 0; i < 5; ++i) box(hull, {x, -0.3f + 0.15f * float(i)}, {0.13f, 0.04f}, kTread, kTreads);
    }
    roundedBox(hull, {}, {0.42f, 0.7f}, 0.08f, deep, kHullLayer);
    roundedBox(hull, {}, {0.34f, 0.58f}, 0.06f, face, kHullMarks);
    for (float y : {-0.24f, 0.24f}) box(hull, {0, y}, {0.22f, 0.05f}, light.withAlpha(0.8f), kHullMarks);
}

// The turret and its barrel, along +y for red and -y for blue. Blue's turret carries a white
// ring, so the sides differ by more than colour.
void buildGun(GameObject& picture, bool red) {
    // The sign mirrors only the drawing, not the object: with no rotation red's barrel points up
    // the screen and blue's down. Angles set on blue's gun therefore count from that downward
    // rest.
    const float s = red ? 1.0f : -1.0f;
    const Color deep = red ? style::kRedDeep : style::kBlueDeep;
    const Color face = red ? style::kRed : style::kBlue;
    const Color light = red ? style::kRedLight : style::kBlueLight;
    bar(picture, {0, s * 0.12f}, {0, s * 0.62f}, 0.13f, deep, kBarrel);
    bar(picture, {0, s * 0.14f}, {0, s * 0.58f}, 0.06f, light.withAlpha(0.6f), kBarrel);
    roundedBox(picture, {0, s * 0.62f}, {0.19f, 0.1f}, 0.03f, deep, kBarrel);
    disc(picture, {}, 0.23f, deep, kTurret);
    disc(picture, {}, 0.18f, face, kTurretMarks);
    disc(picture, {0, -s * 0.05f}, 0.07f, light, kTurretMarks);
    if (!red) ring(picture, {}, 0.12f, 0.15f, Colors::white, kTurretMarks);
}

// The settings for a tank's damage smoke. It is silent at first, since the rate is 0;
// Level_14_Ball::Strike adds 1 to the live system's rate on each hit. Looping has to stay on, or
// later hits would raise the rate of an emitter that had already ended.
ParticleSettings smoke() {
    ParticleSettings s;
    s.looping = true;
    s.duration = 1;
    s.rateOverTime = 0;  // one puff a second more for every hit taken
    s.shape = EmitterShape::Circle;
    s.radius = 0.15f;
    s.startLifetime = {1.4f, 2.0f};
    s.startSpeed = {0.3f, 0.7f};
    s.startSize = {0.3f, 0.45f};
    s.startColor = kSmoke.withAlpha(0.8f);
    s.drag = 0.8f;
    // In world space the puffs stay where they were given off, so a driving tank leaves them
    // behind instead of carrying them along.
    s.space = SimulationSpace::World;
    // Ten hits give 10 puffs a second living 2 s at most, so about 20 at once, well under this
    // cap.
    s.maxParticles = 40;
    s.look = ParticleLook::Circle;
    s.colorOverLifetime = {{0, Colors::white}, {0.5f, Colors::white.withAlpha(0.7f)}, {1, Colors::white.withAlpha(0)}};
    s.sizeOverLifetime = {{0, 1}, {1, 2.4f}};
    return s;
}

ShellTemplate shellTemplate(bool red) {
    const Color side = red ? style::kRedLight : style::kBlueLight;
    // Only `side` is captured, and by value, so the factory outlives this function. It leaves
    // `level` and `owner` unset: without an owner a fired shell would strike the tank it leaves,
    // and without a level a strike only removes the shell, with no sound or damage. The shell also
    // lies idle until Fired is called.
    return [side](GameObject& parent, Vec2 at, float degrees) -> Level_14_Ball* {
        Scene& scene = parent.scene();
        Scene::ActivationBatch batch(scene);
        GameObject& g = scene.createObject("Shell", &parent);
        g.tag = "Ball";
        g.transform().setPosition(at);
        g.transform().setRotationZ(degrees);
        Rigidbody2D& rb = g.addComponent<Rigidbody2D>();
        rb.setGravityScale(0);  // seen from above
        // Level_14_Ball sends the shell along its own up axis again on every update, so any spin
        // from the physics would bend its path.
        rb.setFreezeRotation(true);
        rb.setMass(0.05f);
        CircleCollider2D& c = g.addComponent<CircleCollider2D>();
        c.setRadius(kShellRadius);
        // As a trigger the shell reports what it meets through onTriggerEnter2D and pushes
        // nothing, which lets it pass out through its own tank.
        c.setTrigger(true);
        TrailRenderer& trail = g.addComponent<TrailRenderer>();
        // At 20 units a second, 0.05 s makes a tail about one unit long.
        trail.time = 0.05f;
        trail.startWidth = kShellRadius * 1.6f;
        trail.endWidth = 0;
        trail.startColor = kFlame.withAlpha(0.7f);
        trail.endColor = kFlame.withAlpha(0);
        trail.sortingOrder = kTrail;
        disc(g, {}, kShellRadius, side, kShellLayer);
        disc(g, {}, kShellRadius * 0.62f, kShellCore, kShellLayer);
        Level_14_Ball& b = g.addComponent<Level_14_Ball>();
        b.rb = Handle<Rigidbody2D>(&rb);
        b.speed = 20;
        b.hitParticles = particle_presets::hit(kFlame, 10);
        // Set after the preset has been assigned, which would otherwise overwrite it.
        b.hitParticles.startSize = {0.1f, 0.2f};
        return &b;
    };
}

Level_14_Tank& tank(GameObject& root, Level_14& level, GameObject& shells, bool red) {
    const Vec2 start = red ? kRedStart : kBlueStart;
    const float s = red ? 1.0f : -1.0f;
    GameObject& g = child(root, red ? "RedTank" : "BlueTank", start);
    g.tag = "Tank";
    Rigidbody2D& rb = g.addComponent<Rigidbody2D>();
    rb.setGravityScale(0);
    // The body itself does not turn; driving and aiming rotate the hull and gun children, each by
    // its own angle.
    rb.setFreezeRotation(true);
    rb.setMass(1);
    CircleCollider2D& body = g.addComponent<CircleCollider2D>();
    // A circle around the body's middle, so the tank's reach is the same whichever way the hull
    // picture is turned.
    body.setRadius(kTankRadius);
    body.setMaterial({0, 0});

    GameObject& hull = child(g, "Base");
    buildHull(hull, red);
    GameObject& gun = child(g, "Gun");
    GameObject& picture = child(gun, "GunSprite");
    buildGun(picture, red);
    // Both points are children of the gun, so they swing with its aim, and siblings of its
    // picture, so moving the picture alone leaves the line of fire where it is. They use the
    // barrel's sign, or blue would fire backward.
    GameObject& muzzle = child(gun, "BallPoint", {0, s * kMuzzle});
    GameObject& ahead = child(gun, "NextPoint", {0, s * kAimAhead});

    GameObject& smokeObject = child(g, "Smoke");
    ParticleSystem& smokeFx = smokeObject.addComponent<ParticleSystem>(smoke());
    smokeFx.sortingOrder = kSmokeLayer;

    Level_14_Tank& t = g.addComponent<Level_14_Tank>();
    t.isRedTank = red;
    t.rb = Handle<Rigidbody2D>(&rb);
    t.baseTank = hull.handle();
    t.gunTank = gun.handle();
    t.gunSprite = picture.handle();
    t.ballPoint = muzzle.handle();
    t.NextPoint = ahead.handle();
    t.ballsParent = shells.handle();
    // Each tank has a factory of its own, which gives its shells their side's light colour.
    t.ball = shellTemplate(red);
    t.damageParticle = Handle<ParticleSystem>(&smokeFx);
    t.time = t.startTime = kStartCooldown;
    t.level = Handle<Level_14>(&level);
    t.startPosition = start;
    return t;
}

// --- Each side's sticks -------------------------------------------------------------------------

// A stick in a corner of its side's end. Blue's are turned half round, so from either seat the
// drive stick is under the left thumb and the gun stick under the right; both read in screen
// terms.
Joystick& stick(GameObject& canvasObject, bool red, bool gun) {
    const std::string name = std::string(red ? "Red" : "Blue") + (gun ? "GunJoystick" : "TankJoystick");
    Joystick& j = makeJoystick(canvasObject, name, JoystickMode::Floating);
    // Red: drive bottom left, gun bottom right. Blue, facing red: drive top right, gun top left.
    const bool leftCorner = red != gun;
    const Vec2 anchor{leftCorner ? 0.0f : 1.0f, red ? 0.0f : 1.0f};
    // Half a zone inward from the corner, measured to the stick's middle, so the square zone
    // touches both canvas edges. Red's drive stick has anchor {0, 0} and both offsets positive;
    // blue's has {1, 1} and both negative.
    const Vec2 at{(leftCorner ? 1 : -1) * kStickZone / 2, (red ? 1 : -1) * kStickZone / 2};
    RectTransform& r = rectOf(j);
    r.setAnchored(anchor, {0.5f, 0.5f}, at, {kStickZone, kStickZone});
    // The half turn is about the zone's middle, so the square stays in its corner while the
    // caption turns to face blue.
    if (!red) style::turnForBlue(r);
    const Color side = red ? style::kRed : style::kBlue;
    j.ringRadius = 100;
    j.knobRadius = 44;
    j.deadZone = 0.15f;
    j.ringColor = side.withAlpha(gun ? 0.95f : 0.8f);
    j.knobColor = gun ? style::kGold.withAlpha(0.95f) : Colors::white.withAlpha(0.9f);
    style::placeLabel(j.gameObject(), "Caption", gun ? "AIM & FIRE" : "DRIVE", 28, Colors::white.withAlpha(0.9f),
                      {0.5f, 0}, {0, 40}, {320, 44});
    return j;
}

}  // namespace

void buildLevel14(GameObject& root) {
    Level_14& level = root.addComponent<Level_14>();
    // wall() places the edges by the same constant, so the level and the walls start from one
    // size.
    level.camSize = kCamSize;
    level.fireClip = {"pop", 0.8f, 0.55f};
    level.hitTankClip = {"explosion", 0.8f, 1.4f};
    level.hitWallClip = {"hit", 0.6f, 0.75f};
    // hitPointBadge builds the pips in this same white; change the two together. A spent pip has a
    // faint colour of its own, so it can still be seen in the row.
    level.redPipColor = Colors::white;
    level.bluePipColor = Colors::white;
    level.spentPipColor = Colors::white.withAlpha(0.22f);

    buildGround(root);
    buildWalls(root, level);
    barrier(root);
    crate(root, "LeftCrate", kLeftCrate);
    crate(root, "RightCrate", kRightCrate);

    // A common parent beside the tanks rather than under them, so a shell in flight is not carried
    // along when its tank moves.
    GameObject& shells = child(root, "Shells");
    Level_14_Tank& red = tank(root, level, shells, true);
    Level_14_Tank& blue = tank(root, level, shells, false);
    level.redTank = Handle<Level_14_Tank>(&red);
    level.blueTank = Handle<Level_14_Tank>(&blue);

    AudioSource& hum = loopingSound(root, "EngineSound", "swoosh", 0.5f);
    level.tank = Handle<AudioSource>(&hum);

    GameObject& ai = child(root, "AI");
    Level_14_AI& computer = ai.addComponent<Level_14_AI>();
    computer.level = Handle<Level_14>(&level);
    // A copy of the handle stored just above, so both tanks have to be built and recorded before
    // this point.
    computer.myTank = level.blueTank;
    level.aiController = Handle<Level_14_AI>(&computer);

    Canvas& canvas = controlsCanvas(root);
    GameObject& canvasObject = canvas.gameObject();
    red.tankJoystick = Handle<Joystick>(&stick(canvasObject, true, false));
    red.gunJoystick = Handle<Joystick>(&stick(canvasObject, true, true));
    // Blue's sticks are built whoever plays blue; the level gets handles to their objects as well
    // as the tank getting the sticks.
    Joystick& blueDrive = stick(canvasObject, false, false);
    Joystick& blueGun = stick(canvasObject, false, true);
    blue.tankJoystick = Handle<Joystick>(&blueDrive);
    blue.gunJoystick = Handle<Joystick>(&blueGun);
    level.blueJoystickTank = blueDrive.gameObject().handle();
    level.blueJoystickGun = blueGun.gameObject().handle();
    level.myCanvas = Handle<Canvas>(&canvas);
}

// Draws the picture in a square from -1 to 1 on both axes, from the back forward: rim, ground,
// barrier, shot, tanks, flash. Its positions are its own and do not follow the arena's constants,
// so a new layout has to be redrawn here by hand.
SpriteRecipe drawLevel14() {
    SpriteRecipe r;
    r.add(SpriteRoundedRect{Rect{-1, -1, 2, 2}, 0.12f, kRim});
    r.add(SpriteRect{Rect{-0.9f, -0.9f, 1.8f, 1.8f}, kGround});
    r.add(SpriteCircle{{0.45f, 0.35f}, 0.35f, kGroundDark});
    r.add(SpriteRoundedRect{Rect{-0.42f, -0.1f, 0.84f, 0.2f}, 0.04f, kConcrete});
    r.add(SpriteRect{Rect{-0.32f, -0.03f, 0.64f, 0.06f}, kHazard});
    r.add(SpriteLine{{-0.2f, -0.62f}, {0.32f, 0.55f}, 0.05f, kShellCore});
    for (bool red : {true, false}) {
        const Vec2 at = red ? Vec2{-0.32f, -0.6f} : Vec2{0.38f, 0.62f};
        const float s = red ? 1.0f : -1.0f;
        const Color deep = red ? style::kRedDeep : style::kBlueDeep;
        const Color face = red ? style::kRed : style::kBlue;
        // The tracks end at 0.14 either side of the middle, just where the body begins, so no
        // ground shows between them.
        r.add(SpriteRoundedRect{Rect{at.x - 0.24f, at.y - 0.22f, 0.1f, 0.44f}, 0.03f, kTrack});
        r.add(SpriteRoundedRect{Rect{at.x + 0.14f, at.y - 0.22f, 0.1f, 0.44f}, 0.03f, kTrack});
        r.add(SpriteRoundedRect{Rect{at.x - 0.14f, at.y - 0.19f, 0.28f, 0.38f}, 0.04f, face});
        // The sign turns the barrel half round: red's ends at (-0.18, -0.3), up and to the right,
        // and blue's at (0.24, 0.32), down and to the left, so the two face each other.
        r.add(SpriteLine{at, at + Vec2{s * 0.14f, s * 0.3f}, 0.08f, deep});
        r.add(SpriteCircle{at, 0.12f, deep});
        r.add(SpriteCircle{at, 0.08f, face});
    }
    // Added last so that it lies over blue's tank, at the end of the shot's streak.
    r.add(SpriteCircle{{0.33f, 0.52f}, 0.09f, kFlame});
    return r;
}

}  // namespace fo::game
