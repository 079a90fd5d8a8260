#include "game/levels/12_penalty_kicks/level_12_scene.hpp"

#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/scene.hpp"
#include "engine/effects/animator.hpp"
#include "engine/effects/common_clips.hpp"
#include "engine/effects/trail_renderer.hpp"
#include "engine/graphics/renderer2d.hpp"
#include "engine/harness/services.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "game/base/ui_style.hpp"
#include "game/kit/scene_pieces.hpp"
#include "game/levels/12_penalty_kicks/level_12.hpp"
#include "game/levels/12_penalty_kicks/level_12_hud.hpp"
#include "game/levels/12_penalty_kicks/level_12_keys.hpp"
#include "game/levels/12_penalty_kicks/level_12_trigger.hpp"

namespace fo::game {

using namespace penalty_pitch;

namespace {

constexpr Color kGrass = Color::rgb(66, 160, 84), kGrassStripe = Color::rgb(76, 174, 94);
constexpr Color kLine = Color::rgb(240, 248, 240), kBallInk = Color::rgb(30, 32, 40);
constexpr Color kNet = Color::rgb(220, 228, 236), kNetShade = Color::rgb(52, 120, 66);

constexpr float kLineWidth = 0.12f;
constexpr float kNetDepth = 1.3f;
constexpr Vec2 kKeeperArea{11, 5};

// Sorting orders: the grass lowest, the counts on top.
enum Layer { kGrassLayer = -100, kStripes, kLines = -90, kNetLayer = -80, kPosts = -70, kMarker = -60 };
enum PieceLayer { kTrail = 5, kKeeperLayer = 10, kBallLayer = 20, kCounter = 40, kCounterText = 41 };

// --- The pitch ---------------------------------------------------------------------------------

void buildPitch(GameObject& root) {
    GameObject& pitch = child(root, "Pitch");
    // Wide and tall enough for any screen, the right way up or turned.
    box(pitch, {}, {40, 40}, kGrass, kGrassLayer);
    for (int band = -10; band < 10; band += 2) box(pitch, {0, band * 1.6f + 0.8f}, {40, 1.6f}, kGrassStripe, kStripes);

    const float y = kGoalLineY;
    bar(pitch, {-20, y}, {20, y}, kLineWidth, kLine, kLines);
    // The penalty area, the goal area, the spot and the arc.
    for (float s : {-1.0f, 1.0f}) {
        bar(pitch, {s * 5.0f, y}, {s * 5.0f, 1.5f}, kLineWidth, kLine, kLines);
        bar(pitch, {s * 4.3f, y}, {s * 4.3f, 4.8f}, kLineWidth, kLine, kLines);
    }
    bar(pitch, {-5.0f, 1.5f}, {5.0f, 1.5f}, kLineWidth, kLine, kLines);
    bar(pitch, {-4.3f, 4.8f}, {4.3f, 4.8f}, kLineWidth, kLine, kLines);
    disc(pitch, kSpot, 0.16f, kLine, kLines);
    ShapeRenderer& arc = shape(pitch, ShapeRenderer::Shape::Arc, kLine, kLines);
    arc.offset = {0, 3.2f};
    arc.innerRadius = 3.2f - kLineWidth;
    arc.radius = 3.2f;
    arc.startDeg = 215;
    arc.sweepDeg = 110;
    // The halfway line behind the spot, and the centre circle's top.
    bar(pitch, {-20, -9.5f}, {20, -9.5f}, kLineWidth, kLine, kLines);
    ring(pitch, {0, -9.5f}, 1.9f - kLineWidth, 1.9f, kLine, kLines);
}

void buildGoal(GameObject& root) {
    GameObject& goal = child(root, "Goal", {0, kGoalLineY});
    box(goal, {0, kNetDepth / 2}, {2 * kPostX, kNetDepth}, kNetShade, kNetLayer);
    for (float x = -kPostX + 0.4f; x < kPostX; x += 0.4f)
        bar(goal, {x, 0}, {x, kNetDepth}, 0.04f, kNet, kNetLayer);
    for (float d = 0.3f; d < kNetDepth; d += 0.3f) bar(goal, {-kPostX, d}, {kPostX, d}, 0.04f, kNet, kNetLayer);
    for (float s : {-1.0f, 1.0f}) bar(goal, {s * kPostX, 0}, {s * kPostX, kNetDepth}, 0.1f, kNet, kPosts);
    bar(goal, {-kPostX, kNetDepth}, {kPostX, kNetDepth}, 0.1f, kNet, kPosts);
    bar(goal, {-kPostX, 0}, {kPostX, 0}, 0.16f, Colors::white, kPosts);
    for (float s : {-1.0f, 1.0f}) disc(goal, {s * kPostX, 0}, 0.18f, Colors::white, kPosts);
}

std::vector<Handle<GameObject>> points(GameObject& root, const char* name, const float* xs, int n, float y) {
    std::vector<Handle<GameObject>> out;
    for (int i = 0; i < n; ++i) out.push_back(child(root, name + std::to_string(i), {xs[i], y}).handle());
    return out;
}

// --- The pieces --------------------------------------------------------------------------------

// One of the keeper's looks: red in a plain jersey, blue with a white sash, so the two
// differ by more than colour. Seen from above, arms spread along the goal line.
GameObject& look(GameObject& keeper, bool red) {
    GameObject& g = child(keeper, red ? "RedGoalKeeper" : "BlueGoalKeeper");
    const Color shirt = red ? style::kRed : style::kBlue;
    const Color deep = red ? style::kRedDeep : style::kBlueDeep;
    roundedBox(g, {}, {kKeeperBox.x, 0.5f}, 0.25f, deep, kKeeperLayer);
    roundedBox(g, {}, {kKeeperBox.x - 0.1f, 0.4f}, 0.2f, shirt, kKeeperLayer);
    if (!red) bar(g, {-0.35f, -0.2f}, {0.35f, 0.2f}, 0.12f, Colors::white, kKeeperLayer + 1);
    for (float s : {-1.0f, 1.0f}) disc(g, {s * (kKeeperBox.x / 2), 0}, 0.2f, style::kGold, kKeeperLayer + 1);
    disc(g, {0, 0}, 0.26f, Color::rgb(240, 200, 160), kKeeperLayer + 2);
    disc(g, {0, 0.05f}, 0.2f, Color::rgb(70, 50, 40), kKeeperLayer + 2);
    return g;
}

Level_12_Trigger& zone(GameObject& g, Level_12& level, bool isFootBall) {
    Level_12_Trigger& t = g.addComponent<Level_12_Trigger>();
    t.level = Handle<Level_12>(&level);
    t._Swipe = level._swipe;
    t.isFootBall = isFootBall;
    return t;
}

void buildKeeper(GameObject& root, Level_12& level) {
    GameObject& area = child(root, "KeeperArea", {0, kKeeperMiddle.y});
    BoxCollider2D& reach = area.addComponent<BoxCollider2D>();
    reach.setSize(kKeeperArea);
    reach.setTrigger(true);
    zone(area, level, false);

    // The keeper stands in its area, so a finger on it swipes the area; its kinematic body
    // is what stops a kick.
    GameObject& keeper = child(area, "GoalKeeper");
    keeper.tag = "Keeper";
    keeper.addComponent<Rigidbody2D>().setBodyType(BodyType2D::Kinematic);
    keeper.addComponent<BoxCollider2D>().setSize(kKeeperBox);
    keeper.transform().setPosition(Vec3{kKeeperMiddle, 0});
    level.goalKeeper = keeper.handle();
    level.goalKeeperDefaultPos = Vec3{kKeeperMiddle, 0};
    level.redGoalKeeper = look(keeper, true).handle();
    level.blueGoalKeeper = look(keeper, false).handle();
}

void buildBall(GameObject& root, Level_12& level) {
    GameObject& g = child(root, "FootBall", kSpot);
    disc(g, {}, kBallRadius, kBallInk, kBallLayer);
    disc(g, {}, kBallRadius * 0.88f, Colors::white, kBallLayer);
    polygon(g, {{0, 0.11f}, {0.105f, 0.034f}, {0.065f, -0.09f}, {-0.065f, -0.09f}, {-0.105f, 0.034f}}, kBallInk,
            kBallLayer + 1);
    for (int i = 0; i < 5; ++i) {
        const float a = (90.0f + 72.0f * float(i)) * 3.14159265f / 180.0f;
        disc(g, {0.22f * std::cos(a), 0.22f * std::sin(a)}, 0.05f, kBallInk, kBallLayer + 1);
    }

    // The flight: a dynamic body whose collider is off until a kick, and a short white
    // trail (its time is the controller's: nil between kicks).
    Rigidbody2D& rb = g.addComponent<Rigidbody2D>();
    rb.setGravityScale(0);  // seen from above
    rb.setFreezeRotation(true);
    rb.setBullet(true);
    CircleCollider2D& c = g.addComponent<CircleCollider2D>();
    c.setRadius(kBallRadius);
    c.setEnabled(false);
    TrailRenderer& trail = g.addComponent<TrailRenderer>();
    trail.startWidth = 2 * kBallRadius * 0.8f;
    trail.startColor = Colors::white.withAlpha(0.6f);
    trail.sortingOrder = kTrail;

    Level_12_Ball& b = g.addComponent<Level_12_Ball>();
    b.rb = Handle<Rigidbody2D>(&rb);
    b.bodyCollider = Handle<Collider2D>(&c);

    // The swipe zone: a trigger of its own, larger than the ball and always on.
    GameObject& swipe = child(g, "SwipeZone");
    CircleCollider2D& z = swipe.addComponent<CircleCollider2D>();
    z.setRadius(kBallZone);
    z.setTrigger(true);
    zone(swipe, level, true);
    ring(swipe, {}, kBallZone - 0.05f, kBallZone, Colors::white.withAlpha(0.35f), kMarker);

    level.footBall = g.handle();
    level.footBallDefaultPos = Vec3{kSpot, 0};
    level.ball = Handle<Level_12_Ball>(&b);
    level.ballTrail = Handle<TrailRenderer>(&trail);
}

// A side's goal count at its own end of the screen, to its left: its name, three pips that
// fill one by one toward the win, and the number, which pops ("Zoom") on every goal. Blue's
// is turned to read from the top.
GameObject& counter(GameObject& hud, const char* name, const char* caption, bool red, Handle<TextRenderer>& goals,
                    std::array<Handle<GameObject>, Level_12::kGoalsToWin>& pips) {
    GameObject& badge = child(hud, name, {red ? -3.0f : 3.0f, 0});
    if (!red) badge.transform().setLocalRotationZ(180);
    roundedBox(badge, {}, {3.6f, 0.9f}, 0.45f, red ? style::kRed : style::kBlue, kCounter);
    text(child(badge, "Caption", {-1.05f, 0}), caption, 0.36f, Colors::white, kCounterText);
    for (int i = 0; i < Level_12::kGoalsToWin; ++i) {
        const Vec2 at{0.05f + 0.42f * float(i), 0};
        ring(badge, at, 0.12f, 0.17f, Colors::white, kCounterText);
        GameObject& pip = child(badge, "Pip" + std::to_string(i), at);
        disc(pip, {}, 0.12f, Colors::white, kCounterText + 1);
        disc(pip, {}, 0.05f, kBallInk, kCounterText + 2);
        pip.setActive(false);
        pips[size_t(i)] = pip.handle();
    }
    GameObject& number = child(badge, "Count", {1.4f, 0});
    goals = Handle<TextRenderer>(&text(number, "0", 0.5f, Colors::white, kCounterText + 1));
    zoomsOnTrigger(number);
    return badge;
}

// The computer's blue side, kicking at the same aim points a swipe chooses from.
Handle<Level_12_AI> computerFor(GameObject& root, Level_12& level) {
    Level_12_AI& ai = child(root, "AI").addComponent<Level_12_AI>();
    ai.gameController = Handle<Level_12>(&level);
    ai._Swipe = level._swipe;
    return Handle<Level_12_AI>(&ai);
}

}  // namespace

void buildLevel12(GameObject& root) {
    Level_12& level = root.addComponent<Level_12>();
    level.camSize = kCamSize;

    buildPitch(root);
    buildGoal(root);

    GameObject& aims = child(root, "AimPoints");
    GameObject& dives = child(root, "DivePositions");
    Level_12_Swipe& swipe = child(root, "Swipe").addComponent<Level_12_Swipe>();
    swipe.allGoalPoints = points(aims, "AimPoint", kAimX, 5, kAimY);
    swipe.allGoalKeeperPoints = points(dives, "Dive", kDiveX, 2, kKeeperMiddle.y);
    swipe.readPoints();
    if (swipe.arrayGoal.size() != size_t(Level_12_Swipe::kAimPoints) ||
        swipe.arrayGoalKeeper.size() < size_t(Level_12_Swipe::kMinDivePositions))
        root.scene().runtime().log().error("Level_12: the pitch needs five aim points and two dive positions");
    level._swipe = Handle<Level_12_Swipe>(&swipe);

    buildKeeper(root, level);
    buildBall(root, level);

    GameObject& marker = child(root, "KeyAim");
    ring(marker, {}, 0.32f, 0.44f, style::kGold, kMarker);
    disc(marker, {}, 0.1f, style::kGold, kMarker);
    marker.setActive(false);
    Level_12_Keys& keys = child(root, "Keys").addComponent<Level_12_Keys>();
    keys.level = Handle<Level_12>(&level);
    keys._Swipe = level._swipe;
    keys.aimMarker = marker.handle();

    GameObject& hud = child(root, "Hud");
    hud.addComponent<Level_12_Hud>();
    level.redCount = counter(hud, "RedCount", "RED", true, level.redWinText, level.redPips).handle();
    level.blueCount = counter(hud, "BlueCount", "BLUE", false, level.blueWinText, level.bluePips).handle();

    AudioSource& stands = loopingSound(root, "Crowd", "crowd");
    level.crowd = Handle<AudioSource>(&stands);

    level.aiController = computerFor(root, level);
}

// The picture: the goal with its keeper seen over the ball on its spot, a streak between.
SpriteRecipe drawLevel12() {
    SpriteRecipe r;
    r.add(SpriteRoundedRect{Rect{-1, -1, 2, 2}, 0.2f, kGrass});
    r.add(SpriteRect{Rect{-1, 0.2f, 2, 0.3f}, kGrassStripe});
    r.add(SpriteRect{Rect{-0.6f, 0.55f, 1.2f, 0.3f}, kNetShade});
    for (float x : {-0.6f, 0.6f}) r.add(SpriteLine{{x, 0.55f}, {x, 0.85f}, 0.05f, kNet});
    r.add(SpriteLine{{-0.6f, 0.55f}, {0.6f, 0.55f}, 0.07f, Colors::white});
    r.add(SpriteRoundedRect{Rect{0.0f, 0.36f, 0.42f, 0.14f}, 0.07f, style::kBlue});
    r.add(SpriteCircle{{0.21f, 0.43f}, 0.07f, Color::rgb(70, 50, 40)});
    r.add(SpriteLine{{0, -0.55f}, {-0.3f, 0.3f}, 0.04f, Colors::white.withAlpha(0.5f)});
    for (auto [radius, colour] : {std::pair{0.17f, kBallInk}, {0.14f, Colors::white}, {0.05f, kBallInk}})
        r.add(SpriteCircle{{0, -0.55f}, radius, colour});
    return r;
}

}  // namespace fo::game
