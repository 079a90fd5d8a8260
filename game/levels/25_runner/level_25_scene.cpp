/*
 * Builds the whole level in code: the touch zones and the spawner first, then for each side its
 * lane, row markers, runner and count, and last the computer's zone. The order matters, because
 * buildRows fills handles in the spawner and buildComputer needs blue's side and runner. Each lane
 * is laid out once in heights measured from its own edge, and along() mirrors it for blue. The
 * constants at the top tie drawing, colliders and timing together, so a change to one often calls
 * for another. Hurdles are not built here but handed over as templates that the spawner calls
 * during play.
 */
#include "game/levels/25_runner/level_25_scene.hpp"

#include <string>

#include "engine/effects/animator.hpp"
#include "engine/effects/particle_presets.hpp"
#include "engine/effects/particle_system.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "game/base/ui_style.hpp"
#include "game/kit/scene_pieces.hpp"
#include "game/levels/25_runner/level_25.hpp"
#include "game/levels/25_runner/level_25_hurdle.hpp"
#include "game/levels/25_runner/runner_rules.hpp"

namespace fo::game {

using namespace runner;

namespace {

// The sides start at y -6.5 and 6.5, so a lane height v lies at -6.5 + v for red and 6.5 - v for
// blue.
constexpr float kCamSize = 6.5f;
// Heights within a lane, measured from the side's own edge of the screen inwards.
constexpr float kFloorV = 0.8f;   // the floor's surface
constexpr float kRoofV = 5.4f;    // the ceiling's surface
constexpr float kRoofStrip = 0.3f;
// The floor's 0.8 plus 0.75, the distance from an obstacle's centre down to its base.
constexpr float kGroundRowV = 1.55f;
// Close to the midpoint of a flip, which runs from 2.1 to 4.1 less the roof inset, so a runner
// passes a coin here about halfway over.
constexpr float kCenterRowV = 3.05f;
constexpr float kRoofRowV = 4.75f;  // less the inset, the hanging hurdles' centre
constexpr float kRunnerX = -2.0f;
constexpr float kSpawnX = 4.4f;
// From 4.4 to here is 9 units, or about 3.7 s at kScrollSpeed. With a pair each second, a lane
// holds up to four hurdles at a time.
constexpr float kLeaveX = -4.6f;
// A hurdle crosses the lane's 7.3 units in about 3 s.
constexpr float kScrollSpeed = 2.45f;
// Serves both as the spacing of the drawn stripes and as their scroller's period; with the two
// equal, a shift by one period shows the same picture.
constexpr float kStripePeriod = 0.8f;
constexpr float kCloudPeriod = 8.0f;
// The computer's look-ahead: a hurdle comes into it 0.75 s of scroll before it reaches the
// runner's middle. Hurdles come a second apart, so the one before has just gone by and a flip
// made at once never runs into it; a jump for a middle coin (jumpWait, then half a flip to the
// middle) is over before the next hurdle comes in.
constexpr float kLookAheadTime = 0.75f;
// The zone's leading edge: -2 + 0.75 * 2.45 - 0.32 = -0.48. The 0.32 is kCoinRadius written out: a
// coin's rim touches the edge while its centre is still 1.84 units, or 0.75 s, from the runner. An
// obstacle is 0.35 to the side and touches slightly sooner. Change the radius and this has to
// follow.
constexpr float kLookAheadEnd = kRunnerX + kLookAheadTime * kScrollSpeed - 0.32f;
// In a flip of 0.4 s a hurdle scrolls 0.98 units, less than this width, so one that arrived while
// the zone was off still overlaps it when it comes back on.
constexpr float kLookAheadWidth = 1.0f;

constexpr float kCoinRadius = 0.32f;
// Centred on the hurdle, so it covers -0.55 to 0.55 in height and is narrower than the 0.9 wide
// spikes: brushing the tip of the plate costs nothing.
constexpr Vec2 kObstacleSize{0.7f, 1.1f};
// On the floor the runner's box reaches from 1.52 to 2.68, while a coin in the middle row begins
// at 3.05 - 0.32 = 2.73. It therefore misses that coin unless it flips, and making the box taller
// by 0.1 would end that.
constexpr Vec2 kRunnerSize{0.7f, 1.16f};

constexpr Color kNight = Color::rgb(38, 34, 58);
constexpr Color kRedSky = Color::rgb(255, 226, 212);
constexpr Color kBlueSky = Color::rgb(208, 222, 252);
constexpr Color kCloud = Color::rgb(255, 255, 255, 200);
constexpr Color kStripe = Color::rgb(255, 255, 255, 60);
constexpr Color kSkin = Color::rgb(255, 214, 170);
constexpr Color kInk = Color::rgb(30, 28, 44);
constexpr Color kSteel = Color::rgb(96, 104, 124);
constexpr Color kSteelLight = Color::rgb(190, 198, 214);
constexpr Color kCoinDeep = Color::rgb(214, 146, 20);

// Draw order from back to front. The hurdles sit behind the runners, and the counts come last so
// that nothing in the lanes covers them.
enum Order {
    kBackOrder = -100,
    kSkyOrder = -95,
    kCloudOrder = -90,
    kHintOrder = -88,
    kStripOrder = -80,
    kStripMarks = -79,
    kHurdleOrder = 10,
    kHurdleMarks = 11,
    kHurdleShine = 12,
    kRunnerBack = 20,
    kRunnerBody = 21,
    kRunnerFace = 22,
    kPopupOrder = 30,
    kCountOrder = 40,
    kCountText = 41,
};

// A side's local height: up from red's bottom edge, down from blue's top edge.
float along(bool red, float v) { return red ? v : -v; }

Level_25_Scroll& scroller(GameObject& g, float speed, float period) {
    Level_25_Scroll& s = g.addComponent<Level_25_Scroll>();
    s.speed = speed;
    s.period = period;
    return s;
}

// --- Lanes ----------------------------------------------------------------------------------

void buildLane(GameObject& side, Level_25& level, bool red) {
    const Color sky = red ? kRedSky : kBlueSky;
    const Color deep = red ? style::kRedDeep : style::kBlueDeep;
    const Color mid = red ? style::kRed : style::kBlue;
    const float laneMid = (kFloorV + kRoofV) / 2;
    // Runs from 0.8 to 5.4, the space between the two surfaces. The lane's boxes are 20 wide, well
    // past the spawn and leave points.
    box(side, {0, along(red, laneMid)}, {20, kRoofV - kFloorV}, sky, kSkyOrder);
    // The ground below the floor's surface, out to the edge and beyond it.
    box(side, {0, along(red, kFloorV / 2 - 1)}, {20, kFloorV + 2}, deep, kStripOrder);
    // Covers 0.68 to 0.8, so its inner edge is flush with the floor's surface, just as the
    // ceiling's trim below starts exactly at 5.4.
    box(side, {0, along(red, kFloorV - 0.06f)}, {20, 0.12f}, mid, kStripMarks);
    box(side, {0, along(red, kRoofV + kRoofStrip / 2)}, {20, kRoofStrip}, deep, kStripOrder);
    box(side, {0, along(red, kRoofV + 0.04f)}, {20, 0.08f}, mid, kStripMarks);

    // Stripes on the floor and the ceiling running past, and clouds drifting slower.
    GameObject& stripes = child(side, red ? "RedStripes" : "BlueStripes");
    // Fifteen stripes from -5.6 to 5.6, wide enough that moving by up to one period leaves no bare
    // end within the playing width.
    for (float x = -5.6f; x <= 6.0f; x += kStripePeriod) {
        polygon(stripes,
                {{x, along(red, 0.1f)}, {x + 0.3f, along(red, 0.1f)}, {x + 0.5f, along(red, kFloorV - 0.14f)},
                 {x + 0.2f, along(red, kFloorV - 0.14f)}},
                kStripe, kStripMarks);
        box(stripes, {x + 0.2f, along(red, kRoofV + kRoofStrip / 2 + 0.02f)}, {0.28f, 0.1f}, kStripe, kStripMarks);
    }
    level.movingEnvironment.push_back(Handle<Level_25_Scroll>(&scroller(stripes, kScrollSpeed, kStripePeriod)));

    GameObject& clouds = child(side, red ? "RedClouds" : "BlueClouds");
    const Vec2 puffs[] = {{-3.0f, 3.9f}, {0.4f, 2.6f}, {2.9f, 4.3f}};
    for (const Vec2& p : puffs) {
        // Each cloud is drawn twice, 8 units apart: the one at -3 has a twin at 5, which stands at
        // -3 once the group has drifted a full period.
        for (float shift : {0.0f, kCloudPeriod}) {
            const Vec2 at{p.x + shift, along(red, p.y)};
            roundedBox(clouds, at, {1.3f, 0.34f}, 0.17f, kCloud, kCloudOrder);
            disc(clouds, at + Vec2{-0.2f, along(red, 0.14f)}, 0.26f, kCloud, kCloudOrder);
            disc(clouds, at + Vec2{0.2f, along(red, 0.2f)}, 0.3f, kCloud, kCloudOrder);
        }
    }
    // At 0.3 of the hurdles' speed, 0.735 units a second, one period takes about 11 s.
    level.movingEnvironment.push_back(Handle<Level_25_Scroll>(&scroller(clouds, kScrollSpeed * 0.3f, kCloudPeriod)));

    GameObject& hint = child(side, "Hint", {0.6f, along(red, laneMid)});
    // Turned round so that it reads the right way up from blue's end of the screen.
    if (!red) hint.transform().setLocalRotationZ(180);
    text(hint, "TAP YOUR HALF TO FLIP", 0.26f, deep.withAlpha(0.35f), kHintOrder);
}

// The side's half of the screen, on the touch zones' own layer.
void buildTouchZone(GameObject& root, bool red) {
    // A square of 30 centred 15 from the middle: red's covers y -30 to 0 and blue's 0 to 30, so
    // they meet at the centre line. They hang under the root and not under the sides, which keeps
    // the split in the middle when a side is moved.
    GameObject& g = child(root, red ? "RedZone" : "BlueZone", {0, red ? -15.0f : 15.0f});
    // The tag is what Level_25_Runner::readTouches compares, and the layer below is the only one
    // its mask lets through; both must stay in step with the runner.
    g.tag = red ? "Red" : "Blue";
    g.layer = kTouchZoneLayer;
    BoxCollider2D& c = g.addComponent<BoxCollider2D>();
    c.setTrigger(true);
    c.setSize({30, 30});
}

// The side's coins, on the ground at its edge, read from its own end.
Handle<TextRenderer> buildCount(GameObject& side, bool red) {
    // Height 0.4 is the middle of the 0.8 deep ground. With x mirrored and blue's badge turned
    // round, each player finds the count at their own left.
    GameObject& badge = child(side, red ? "RedCount" : "BlueCount", {red ? -2.7f : 2.7f, along(red, 0.4f)});
    if (!red) badge.transform().setLocalRotationZ(180);
    roundedBox(badge, {0.12f, 0}, {1.3f, 0.6f}, 0.3f, Colors::white, kCountOrder);
    disc(badge, {-0.3f, 0}, 0.2f, style::kGold, kCountText);
    ring(badge, {-0.3f, 0}, 0.12f, 0.16f, kCoinDeep, kCountText);
    GameObject& number = child(badge, red ? "redWinText" : "blueWinText", {0.28f, 0});
    TextRenderer& t = text(number, "0", 0.42f, red ? style::kRedDeep : style::kBlueDeep, kCountText);
    zoomsOnTrigger(number, clips::pop("Pop", 1.35f, 0.25f));
    return Handle<TextRenderer>(&t);
}

// --- Runner ---------------------------------------------------------------------------------

AnimationClip runCycle() {
    // A looping stride of 0.32 s. The tracks name the parts by path below the object that carries
    // the animator, so the names given in drawRunner must match these. The first and last keys of
    // each track are equal, which lets the loop close without a jerk.
    AnimationClip c("Run", 0.32f, true);
    // The limbs hang straight down (-90) and swing either side of it.
    c.rotation({{0, -55.0f}, {0.16f, -125.0f}, {0.32f, -55.0f}}, "LegFront");
    // Half a stride behind the front leg: one is at -55 while the other is at -125.
    c.rotation({{0, -125.0f}, {0.16f, -55.0f}, {0.32f, -125.0f}}, "LegBack");
    c.rotation({{0, -130.0f}, {0.16f, -50.0f}, {0.32f, -130.0f}}, "Bob/ArmFront");
    // Two rises in each stride, one for every step.
    c.position({{0, Vec2{0, 0}}, {0.08f, Vec2{0, 0.06f}}, {0.16f, Vec2{0, 0}}, {0.24f, Vec2{0, 0.06f}}, {0.32f, Vec2{0, 0}}},
               "Bob");
    c.validate();
    return c;
}

// The shared body (torso, head, cap) and three looks: running, tucked and rolled.
void drawRunner(GameObject& picture, Level_25_Runner& r, bool red) {
    const Color suit = red ? style::kRed : style::kBlue;
    const Color deep = red ? style::kRedDeep : style::kBlueDeep;

    GameObject& run = child(picture, "Idle");
    // Torso, head and the front arm hang under this node, but the legs hang under the run itself,
    // so the body rises and falls without lifting the hips off the legs.
    GameObject& bob = child(run, "Bob");
    stroke(run, "LegBack", {-0.05f, -0.45f}, {-0.05f, -1.25f}, 0.2f, deep, kRunnerBack);
    stroke(run, "LegFront", {0.05f, -0.45f}, {0.05f, -1.25f}, 0.22f, kInk, kRunnerBody);
    roundedBox(bob, {0, -0.05f}, {0.62f, 0.85f}, 0.26f, suit, kRunnerBody);
    box(bob, {0, -0.05f}, {0.62f, 0.12f}, Colors::white, kRunnerFace);
    disc(bob, {0.05f, 0.62f}, 0.32f, kSkin, kRunnerBody);
    polygon(bob, {{-0.3f, 0.7f}, {0.34f, 0.7f}, {0.5f, 0.76f}, {0.3f, 0.98f}, {-0.24f, 0.95f}}, deep, kRunnerFace);
    disc(bob, {0.2f, 0.6f}, 0.07f, kInk, kRunnerFace);
    stroke(bob, "ArmFront", {0.0f, 0.2f}, {0.0f, -0.35f}, 0.16f, kSkin, kRunnerFace);
    Animator& legs = run.addComponent<Animator>();
    AnimatorController ctl;
    ctl.addState("Run", ctl.addClip(runCycle()).name);
    legs.setController(std::move(ctl));
    // Starts off; Level_25_Runner::SetEnabled switches it on when the runner is free to flip.
    legs.setEnabled(false);
    r.animator = Handle<Animator>(&legs);
    r.idle = run.handle();

    // Head and cap are those of the running look moved by (0.05, -0.07), so changing to this look
    // barely shifts the face. It starts hidden, as does the rolled one, until showLook picks it.
    GameObject& tuck = child(picture, "Role1");
    roundedBox(tuck, {0, 0}, {0.7f, 0.8f}, 0.3f, suit, kRunnerBody);
    disc(tuck, {0.1f, 0.55f}, 0.32f, kSkin, kRunnerBody);
    polygon(tuck, {{-0.25f, 0.63f}, {0.39f, 0.63f}, {0.55f, 0.69f}, {0.35f, 0.91f}, {-0.19f, 0.88f}}, deep, kRunnerFace);
    disc(tuck, {0.25f, 0.52f}, 0.07f, kInk, kRunnerFace);
    bar(tuck, {-0.1f, -0.35f}, {0.35f, -0.55f}, 0.22f, kInk, kRunnerFace);
    bar(tuck, {0.35f, -0.55f}, {0.1f, -0.8f}, 0.22f, kInk, kRunnerFace);
    tuck.setActive(false);
    r._role1 = tuck.handle();

    GameObject& roll = child(picture, "Role2");
    disc(roll, {0, 0}, 0.62f, suit, kRunnerBody);
    ring(roll, {0, 0}, 0.42f, 0.5f, Colors::white.withAlpha(0.8f), kRunnerFace);
    disc(roll, {0.18f, 0.2f}, 0.26f, kSkin, kRunnerFace);
    disc(roll, {0.28f, 0.2f}, 0.06f, kInk, kRunnerFace);
    roll.setActive(false);
    r._role2 = roll.handle();
}

GameObject& hurtPopup(GameObject& runner, bool red) {
    // Hangs on the runner rather than on its figure, so it does not turn over with a flip. Blue's
    // half turn makes the text readable from the top and sends its rise down the screen, into the
    // lane.
    GameObject& g = child(runner, "Ouch", {0.1f, along(red, 1.1f)});
    if (!red) g.transform().setLocalRotationZ(180);
    GameObject& label = child(g, "Label");
    text(label, "-5", 0.5f, style::kRedDeep, kPopupOrder);
    AnimationClip rise("Rise", 0.6f);
    rise.position({{0, Vec2{0, 0}}, {0.6f, Vec2{0, 0.7f}}}, "Label");
    // Solid until 0.45 s and then faded out by 0.6 s, while the position track lifts it 0.7.
    rise.alpha({{0, 1.0f}, {0.45f, 1.0f}, {0.6f, 0.0f}}, "Label");
    rise.validate();
    AnimatorController ctl;
    ctl.addState("Rise", ctl.addClip(std::move(rise)).name);
    g.addComponent<Animator>().setController(std::move(ctl));
    g.setActive(false);
    return g;
}

Level_25_Runner& buildRunner(GameObject& side, Level_25& level, bool red) {
    // The 1.3 repeats the runner's Height, so it starts exactly where flipTarget puts it on the
    // floor: 0.8 + 1.3 = 2.1. If Height changes, this has to change too.
    GameObject& g = child(side, red ? "RedRunner" : "BlueRunner", {kRunnerX, along(red, kFloorV + 1.3f)});
    g.layer = kRunnerLayer;
    Rigidbody2D& rb = g.addComponent<Rigidbody2D>();
    // Tweens and PlaceOnFloor set the position directly, so the body must not fall or be pushed.
    rb.setBodyType(BodyType2D::Kinematic);
    BoxCollider2D& c = g.addComponent<BoxCollider2D>();
    c.setTrigger(true);
    c.setSize(kRunnerSize);
    Level_25_Runner& r = g.addComponent<Level_25_Runner>();
    r.isRed = red;
    r.level = Handle<Level_25>(&level);
    r._collider = Handle<Collider2D>(&c);
    r.touchZoneMask = Layers2D::bit(kTouchZoneLayer);
    // Both markers belong to the side and not to the runner: they stay put during a flip and move
    // along when the side is placed at the edge of the screen.
    r.groundPos = child(side, red ? "RedGroundPos" : "BlueGroundPos", {kRunnerX, along(red, kFloorV)}).handle();
    r.topPos = child(side, red ? "RedTopPos" : "BlueTopPos", {kRunnerX, along(red, kRoofV)}).handle();
    GameObject& figure = child(g, "Figure");
    GameObject& picture = child(figure, "Picture");
    r.figure = figure.handle();
    r._spriteRenderer = picture.handle();
    drawRunner(picture, r, red);
    r._coinAnimator = hurtPopup(g, red).handle();
    return r;
}

// --- Hurdles --------------------------------------------------------------------------------

GameObject& hurdleObject(GameObject& parent, const char* name, const char* tag) {
    GameObject& g = child(parent, name);
    // The runner tells coins from obstacles by this tag, whereas the spawner and the computer go
    // by canCollect, so a template has to set the two in agreement.
    g.tag = tag;
    g.layer = kHurdleLayer;
    return g;
}

// Returns a maker and not a coin: every call builds a new object under the given parent, whose
// row, turn and place are set afterwards by Spawn.
HurdleTemplate coinTemplate() {
    return [](GameObject& parent) -> Level_25_Hurdle& {
        GameObject& g = hurdleObject(parent, "Coin", "Coin");
        CircleCollider2D& c = g.addComponent<CircleCollider2D>();
        c.setTrigger(true);
        c.setRadius(kCoinRadius);
        disc(g, {0, -0.03f}, kCoinRadius, kCoinDeep, kHurdleOrder);
        disc(g, {0, 0.01f}, kCoinRadius * 0.9f, style::kGold, kHurdleMarks);
        ring(g, {0, 0.01f}, kCoinRadius * 0.55f, kCoinRadius * 0.68f, kCoinDeep, kHurdleShine);
        disc(g, {-0.1f, 0.12f}, 0.06f, Colors::white.withAlpha(0.8f), kHurdleShine);
        Level_25_Hurdle& h = g.addComponent<Level_25_Hurdle>();
        h.canCollect = true;
        return h;
    };
}

Level_25_Hurdle& obstacleBody(GameObject& g) {
    BoxCollider2D& c = g.addComponent<BoxCollider2D>();
    c.setTrigger(true);
    c.setSize(kObstacleSize);
    Level_25_Hurdle& h = g.addComponent<Level_25_Hurdle>();
    h.canCollect = false;
    return h;
}

// Steel spikes on a plate; the base stands on the surface (local -0.75).
HurdleTemplate spikesTemplate() {
    return [](GameObject& parent) -> Level_25_Hurdle& {
        GameObject& g = hurdleObject(parent, "Spikes", "Obstacle");
        // Spans -0.75 to -0.61, so its underside rests on the surface when the hurdle's centre is
        // 0.75 away from it.
        box(g, {0, -0.68f}, {0.9f, 0.14f}, kInk, kHurdleOrder);
        for (float x : {-0.27f, 0.0f, 0.27f}) {
            // The middle spike ends at 0.55, level with the top of the collider; the outer two
            // stop at 0.25.
            const float top = x == 0.0f ? 0.55f : 0.25f;
            polygon(g, {{x - 0.16f, -0.62f}, {x + 0.16f, -0.62f}, {x, top}}, kSteel, kHurdleMarks);
            polygon(g, {{x - 0.04f, -0.62f}, {x + 0.06f, -0.62f}, {x, top - 0.1f}}, kSteelLight, kHurdleShine);
        }
        return obstacleBody(g);
    };
}

// A track hurdle: two posts and a striped board.
HurdleTemplate barrierTemplate() {
    return [](GameObject& parent) -> Level_25_Hurdle& {
        GameObject& g = hurdleObject(parent, "Barrier", "Obstacle");
        bar(g, {-0.28f, -0.72f}, {-0.28f, 0.3f}, 0.1f, kInk, kHurdleOrder);
        bar(g, {0.28f, -0.72f}, {0.28f, 0.3f}, 0.1f, kInk, kHurdleOrder);
        box(g, {0, -0.72f}, {0.86f, 0.08f}, kInk, kHurdleOrder);
        roundedBox(g, {0, 0.3f}, {0.86f, 0.4f}, 0.06f, Colors::white, kHurdleMarks);
        // The slanted stripes fill the board's height from 0.1 to 0.5, and the second ends at x
        // 0.42, just inside its half width of 0.43.
        for (float x : {-0.26f, 0.1f}) polygon(g, {{x, 0.1f}, {x + 0.16f, 0.1f}, {x + 0.32f, 0.5f}, {x + 0.16f, 0.5f}},
                                               style::kRed, kHurdleShine);
        return obstacleBody(g);
    };
}

void buildSpawner(GameObject& root, Level_25& level) {
    GameObject& riding = child(root, "SpawnParent");
    // The period is 0 because nothing here repeats: hurdles ride one way until they pass leaveX.
    level.spawnParent = Handle<Level_25_Scroll>(&scroller(riding, kScrollSpeed, 0));
    // Stands beside the riding parent and not under it, so its x stays at 4.4 as the fixed
    // starting point of every copy.
    GameObject& g = child(root, "HurdleController", {kSpawnX, 0});
    Level_25_HurdleController& c = g.addComponent<Level_25_HurdleController>();
    c.level = Handle<Level_25>(&level);
    c._hurdleParent = riding.handle();
    c.leaveX = kLeaveX;
    // Coins come as often as obstacles.
    c._hurdles = {coinTemplate(), coinTemplate(), spikesTemplate(), barrierTemplate()};
    level._controller = Handle<Level_25_HurdleController>(&c);
}

// Only the height of these markers is used when a hurdle is placed; they hang under the side so
// that the rows follow it.
void buildRows(GameObject& side, Level_25_HurdleController& c, bool red) {
    const char* s = red ? "Red" : "Blue";
    GameObject& ground = child(side, std::string(s) + "Ground", {kSpawnX, along(red, kGroundRowV)});
    GameObject& center = child(side, std::string(s) + "Center", {kSpawnX, along(red, kCenterRowV)});
    GameObject& roof = child(side, std::string(s) + "Roof", {kSpawnX, along(red, kRoofRowV)});
    (red ? c.redGround : c.blueGround) = ground.handle();
    (red ? c.redCenter : c.blueCenter) = center.handle();
    (red ? c.redRoof : c.blueRoof) = roof.handle();
}

void buildComputer(GameObject& blueSide, Level_25& level) {
    const float laneMid = (kFloorV + kRoofV) / 2;
    // The zone's centre is half a width back from its leading edge, at x -0.98, and it spans the
    // lane from floor to ceiling, so hurdles in all three rows come into it.
    GameObject& g = child(blueSide, "AI", {kLookAheadEnd - kLookAheadWidth / 2, along(false, laneMid)});
    g.layer = kLookAheadLayer;
    Rigidbody2D& rb = g.addComponent<Rigidbody2D>();
    rb.setBodyType(BodyType2D::Kinematic);
    BoxCollider2D& zone = g.addComponent<BoxCollider2D>();
    zone.setTrigger(true);
    zone.setSize({kLookAheadWidth, kRoofV - kFloorV});
    // Off until the runner is set free through SetEnabled, so nothing is seen before play.
    zone.setEnabled(false);
    Level_25_AI& ai = g.addComponent<Level_25_AI>();
    ai.level = Handle<Level_25>(&level);
    ai._collider = Handle<Collider2D>(&zone);
    ai.myRunner = level.blueRunner;
    // 0.75 - 0.4 / 2 = 0.55 s, in place of the field's default. The jump then needs 0.2 s to reach
    // the middle, which makes up the 0.75 s the coin takes to arrive; it ends at 0.95 s, before
    // the next hurdle is due.
    ai.jumpWait = kLookAheadTime - level.blueRunner.get()->jumpTime / 2;
    level.aiController = Handle<Level_25_AI>(&ai);
}

ParticleSystem& coinBurst(GameObject& parent) {
    ParticleSettings s = particle_presets::hit(style::kGold, 14);
    // In world space, particles already released do not follow the object when it moves.
    s.space = SimulationSpace::World;
    s.look = ParticleLook::Circle;
    ParticleSystem& p = child(parent, "CoinBurst").addComponent<ParticleSystem>(s);
    p.sortingOrder = kPopupOrder;
    return p;
}

}  // namespace

void buildLevel25(GameObject& root) {
    Level_25& level = root.addComponent<Level_25>();
    level.camSize = kCamSize;
    level.coinCollectSfx = {"coin", 0.8f, 1.0f};
    level.coinLoseSfx = {"hit", 0.9f, 0.8f};
    level.jumpSfx = {"swoosh", 0.6f, 1.3f};
    level.coinCollectEffect = [](GameObject& parent) -> GameObject& { return coinBurst(parent).gameObject(); };

    box(child(root, "Back"), {}, {40, 60}, kNight, kBackOrder);
    buildTouchZone(root, true);
    buildTouchZone(root, false);
    // Has to run before the loop, which passes the controller on to buildRows.
    buildSpawner(root, level);

    for (bool red : {true, false}) {
        GameObject& side = child(root, red ? "RedSide" : "BlueSide", {0, red ? -kCamSize : kCamSize});
        (red ? level.redSide : level.blueSide) = side.handle();
        buildLane(side, level, red);
        buildRows(side, *level._controller.get(), red);
        (red ? level.redRunner : level.blueRunner) = Handle<Level_25_Runner>(&buildRunner(side, level, red));
        (red ? level.redWinText : level.blueWinText) = buildCount(side, red);
    }
    // Comes last because it reads blue's side and the jumpTime of blue's runner.
    buildComputer(*level.blueSide.get(), level);
}

// The level's picture, drawn in a square from -1 to 1. The lanes fill -0.92 to -0.12 and 0.12 to
// 0.92, leaving the dark back to show as the gap between them.
SpriteRecipe drawLevel25() {
    SpriteRecipe r;
    r.add(SpriteRoundedRect{Rect{-1, -1, 2, 2}, 0.25f, kNight});
    r.add(SpriteRect{Rect{-1, -0.92f, 2, 0.8f}, kRedSky});
    r.add(SpriteRect{Rect{-1, 0.12f, 2, 0.8f}, kBlueSky});
    r.add(SpriteRect{Rect{-1, -0.98f, 2, 0.14f}, style::kRedDeep});
    r.add(SpriteRect{Rect{-1, 0.84f, 2, 0.14f}, style::kBlueDeep});
    // Red runs on its floor; blue hangs from its floor at the top.
    r.add(SpriteRoundedRect{Rect{-0.62f, -0.72f, 0.26f, 0.34f}, 0.1f, style::kRed});
    r.add(SpriteCircle{{-0.49f, -0.27f}, 0.13f, kSkin});
    r.add(SpriteLine{{-0.55f, -0.72f}, {-0.62f, -0.84f}, 0.07f, kInk});
    r.add(SpriteLine{{-0.43f, -0.72f}, {-0.36f, -0.84f}, 0.07f, kInk});
    // Blue's figure is red's with every y negated, so an edit to one has to be mirrored in the
    // other.
    r.add(SpriteRoundedRect{Rect{-0.62f, 0.38f, 0.26f, 0.34f}, 0.1f, style::kBlue});
    r.add(SpriteCircle{{-0.49f, 0.27f}, 0.13f, kSkin});
    r.add(SpriteLine{{-0.55f, 0.72f}, {-0.62f, 0.84f}, 0.07f, kInk});
    r.add(SpriteLine{{-0.43f, 0.72f}, {-0.36f, 0.84f}, 0.07f, kInk});
    r.add(SpriteCircle{{0.15f, -0.55f}, 0.14f, style::kGold});
    r.add(SpriteCircle{{0.55f, 0.5f}, 0.14f, style::kGold});
    // Red's spike rises from its ground at -0.84, and blue's hangs from its own at 0.84, at a
    // different x.
    r.add(SpritePolygon{{{0.45f, -0.84f}, {0.75f, -0.84f}, {0.6f, -0.45f}}, kSteel});
    r.add(SpritePolygon{{{0.05f, 0.84f}, {0.35f, 0.84f}, {0.2f, 0.45f}}, kSteel});
    return r;
}

}  // namespace fo::game
