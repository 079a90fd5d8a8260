#include "game/levels/11_sumo/level_11_scene.hpp"

#include <cmath>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/effects/animator.hpp"
#include "engine/effects/particle_presets.hpp"
#include "engine/effects/particle_system.hpp"
#include "engine/graphics/renderer2d.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "game/base/ui_style.hpp"
#include "game/kit/scene_pieces.hpp"
#include "game/kit/tap_duel/duel_side_end.hpp"
#include "game/levels/11_sumo/level_11.hpp"
#include "game/levels/11_sumo/level_11_tap_button.hpp"

namespace fo::game {

namespace {

// The ring is a stadium shape standing along the line of the push, narrow enough to keep
// clear of the restart and exit buttons at the right edge of a 9:16 view.
constexpr float kRingHalfWidth = 2.05f;
constexpr float kRingStraight = 1.45f;  // half the length of the straight sides
constexpr float kRingEdge = 0.16f;      // the straw bales around it
constexpr float kLimitY = 3.0f;         // a wrestler whose centre passes this line is out
constexpr float kBodyRadius = 0.6f;
constexpr float kStartY = 0.62f;        // the wrestlers start a hair apart at the middle
constexpr float kMass = 100;
constexpr float kDrag = 4;

constexpr Color kRedFloor = style::kRedTint;
constexpr Color kBlueFloor = style::kBlueTint;
constexpr Color kStraw = Color::rgb(196, 150, 78);
constexpr Color kClay = Color::rgb(236, 200, 140);
constexpr Color kClayLine = Color::rgb(255, 248, 232);
constexpr Color kSkin = Color::rgb(255, 208, 164);
constexpr Color kSkinEdge = Color::rgb(214, 150, 104);
constexpr Color kHair = Color::rgb(40, 34, 44);
constexpr Color kShadow = Color::rgb(90, 60, 30, 70);

// Drawing order, back to front.
enum Layer {
    kFloor = -100,
    kRingBack = -60,
    kRingFace = -50,
    kRingMarks = -40,
    kMarker = -10,
    kShadowLayer = 0,
    kArm = 1,
    kBody = 2,
    kBelt = 3,
    kHead = 4,
    kHairLayer = 5,
    // The ends of the table, with their pads and counts, draw at 10 to 12.
    kSparks = 60,
};

// A stadium: a box with half-discs on both ends of its length.
void stadium(GameObject& g, float halfWidth, float straight, Color color, int order) {
    box(g, {}, {2 * halfWidth, 2 * straight}, color, order);
    disc(g, {0, straight}, halfWidth, color, order);
    disc(g, {0, -straight}, halfWidth, color, order);
}

float ringHalfWidthAt(float y) {
    float dy = std::fabs(y) - kRingStraight;
    if (dy <= 0) return kRingHalfWidth;
    return std::sqrt(std::max(0.0f, kRingHalfWidth * kRingHalfWidth - dy * dy));
}

void buildFloor(GameObject& root) {
    GameObject& floor = child(root, "Floor");
    box(floor, {0, -15}, {40, 30}, kRedFloor, kFloor);
    box(floor, {0, 15}, {40, 30}, kBlueFloor, kFloor);
}

// The ring, its middle line and the two limit lines, each in the colour of the side that
// must not be pushed past it.
Handle<GameObject> buildRing(GameObject& root, Handle<GameObject>& redLimit) {
    GameObject& ring = child(root, "Ring");
    stadium(ring, kRingHalfWidth + kRingEdge, kRingStraight, kStraw, kRingBack);
    stadium(ring, kRingHalfWidth, kRingStraight, kClay, kRingFace);
    GameObject& middle = child(ring, "MiddleLine");
    float w = ringHalfWidthAt(0) - 0.5f;
    for (float x = -w; x < w; x += 0.5f) bar(middle, {x, 0}, {x + 0.25f, 0}, 0.06f, kClayLine, kRingMarks);

    auto limit = [&](const char* name, float y, Color color) -> GameObject& {
        GameObject& g = child(ring, name, {0, y});
        float half = ringHalfWidthAt(y) - 0.12f;
        bar(g, {-half, 0}, {half, 0}, 0.12f, color, kRingMarks);
        return g;
    };
    redLimit = limit("RedLimit", -kLimitY, style::kRed).handle();
    return limit("BlueLimit", kLimitY, style::kBlue).handle();
}

ParticleSystem& sparks(GameObject& parent, Color color) {
    GameObject& g = child(parent, "hitParticles");
    ParticleSettings s = particle_presets::hit(color, 14);
    s.playOnAwake = false;
    s.space = SimulationSpace::World;
    s.startSpeed = {2, 4.5f};
    ParticleSystem& p = g.addComponent<ParticleSystem>(s);
    p.sortingOrder = kSparks;
    return p;
}

// A wrestler seen from above, facing the other: a round body in its side's belt, the head
// toward the front, one arm that thrusts on a tap and one that holds. Blue faces down.
Level_11_Sumo& wrestler(GameObject& root, Level_11& level, bool red) {
    Color side = red ? style::kRed : style::kBlue;
    Color deep = red ? style::kRedDeep : style::kBlueDeep;
    float front = red ? 1.0f : -1.0f;  // +y is the front of red, -y the front of blue
    GameObject& g = child(root, red ? "RedSumo" : "BlueSumo", {0, -front * kStartY});

    Rigidbody2D& body = g.addComponent<Rigidbody2D>();
    body.setGravityScale(0);  // seen from above
    body.setMass(kMass);
    body.setLinearDrag(kDrag);
    body.setFreezeRotation(true);
    body.setFreezePosition(true, false);  // face to face along the ring's length
    CircleCollider2D& collider = g.addComponent<CircleCollider2D>();
    collider.setRadius(kBodyRadius);
    collider.setMaterial({.friction = 0, .bounciness = 0});

    Level_11_Sumo& sumo = g.addComponent<Level_11_Sumo>();
    sumo.level = Handle<TapDuel>(&level);
    sumo.isRed = red;
    sumo.ForceDirection = {0, front};
    sumo.rb = Handle<Rigidbody2D>(&body);

    // Ground gained: a gold ring that pulses under the wrestler.
    GameObject& blink = child(g, "blinkAnim");
    ring(blink, {}, kBodyRadius + 0.1f, kBodyRadius + 0.28f, style::kGold, kMarker);
    AnimatorController pulse;
    AnimationClip beat("Pulse", 0.5f, true);
    beat.scale({{0, {1, 1}}, {0.25f, {1.12f, 1.12f}}, {0.5f, {1, 1}}}).alpha({{0, 1}, {0.25f, 0.35f}, {0.5f, 1}});
    pulse.addClip(beat);
    pulse.addState("Pulse", "Pulse");
    blink.addComponent<Animator>().setController(std::move(pulse));
    blink.setActive(false);
    sumo.blinkAnim = blink.handle();

    GameObject& shadow = child(g, "Shadow", {0.07f, -0.09f});
    disc(shadow, {}, kBodyRadius + 0.02f, kShadow, kShadowLayer);

    // The arms: the pushing (left) one turns about z by 180 for red, so its length, laid
    // along its own -y, points at the opponent from either end.
    auto arm = [&](const char* name, float x, float y, float length, bool pushing) -> GameObject& {
        GameObject& a = child(g, name, {x, y});
        if (pushing) a.transform().setLocalRotationZ(red ? 180.0f : 0.0f);
        float dir = pushing ? -1.0f : front;
        bar(a, {0, 0}, {0, dir * length}, 0.26f, kSkinEdge, kArm);
        bar(a, {0, 0}, {0, dir * length}, 0.18f, kSkin, kArm);
        disc(a, {0, dir * length}, 0.17f, kSkinEdge, kArm);
        disc(a, {0, dir * length}, 0.13f, kSkin, kArm);
        return a;
    };
    // Left as each wrestler sees it: red's on the left of the screen, blue's on the right.
    float leftX = red ? -0.4f : 0.4f;
    float hand = front * 0.82f;
    float pushLength = std::fabs(hand - Level_11_Sumo::kArmRestY);
    sumo.armLeft = arm("armLeft", leftX, Level_11_Sumo::kArmRestY, pushLength, true).handle();
    sumo.armRight = arm("armRight", -leftX, 0, 0.78f, false).handle();

    GameObject& look = child(g, "Body");
    disc(look, {}, kBodyRadius, kSkinEdge, kBody);
    disc(look, {}, kBodyRadius - 0.05f, kSkin, kBody);
    ring(look, {}, kBodyRadius - 0.2f, kBodyRadius - 0.02f, side, kBelt);
    ring(look, {}, kBodyRadius - 0.22f, kBodyRadius - 0.16f, deep, kBelt);
    disc(look, {0, front * 0.1f}, 0.3f, kSkinEdge, kHead);
    disc(look, {0, front * 0.1f}, 0.26f, kSkin, kHead);
    disc(look, {0, front * 0.02f}, 0.19f, kHair, kHairLayer);
    disc(look, {0, -front * 0.12f}, 0.1f, kHair, kHairLayer);  // the top-knot, toward the back
    sumo.bodySprite = look.handle();

    sumo.hitParticles = Handle<ParticleSystem>(&sparks(g, style::kGold));
    return sumo;
}

}  // namespace

void buildLevel11(GameObject& root) {
    Level_11& level = root.addComponent<Level_11>();
    level.camSize = 5;
    level.redPlayerClip = {"hit", 1, 1};
    level.bluePlayerClip = {"hit", 1, 1.2f};
    level.whisleClip = {"whistle", 1, 1};

    buildFloor(root);
    Handle<GameObject> redLimit;
    Handle<GameObject> blueLimit = buildRing(root, redLimit);

    Level_11_Sumo& red = wrestler(root, level, true);
    Level_11_Sumo& blue = wrestler(root, level, false);
    red.limitPoint = redLimit;
    blue.limitPoint = blueLimit;
    level.redSumo = Handle<TapDuelist>(&red);
    level.blueSumo = Handle<TapDuelist>(&blue);

    red.myBtn = addDuelSideEnd<Level_11_TapButton>(root, level, red, true, "PUSH!").gameObject().handle();
    blue.myBtn = addDuelSideEnd<Level_11_TapButton>(root, level, blue, false, "PUSH!").gameObject().handle();

    GameObject& ai = child(root, "AI");
    Level_11_AI& computer = ai.addComponent<Level_11_AI>();
    computer.gameController = Handle<TapDuel>(&level);
    computer.myAISumo = Handle<TapDuelist>(&blue);
    level.aiController = Handle<TapRhythm>(&computer);
}

SpriteRecipe drawLevel11() {
    SpriteRecipe r;
    r.add(SpriteRoundedRect{Rect{-1, -1, 2, 2}, 0.25f, kClay});
    r.add(SpriteRect{Rect{-1, -1, 2, 0.3f}, kRedFloor});
    r.add(SpriteRect{Rect{-1, 0.7f, 2, 0.3f}, kBlueFloor});
    r.add(SpriteRing{{0, 0}, 0.62f, 0.7f, kStraw});
    r.add(SpriteLine{{-0.5f, -0.55f}, {0.5f, -0.55f}, 0.06f, style::kRed});
    r.add(SpriteLine{{-0.5f, 0.55f}, {0.5f, 0.55f}, 0.06f, style::kBlue});
    r.add(SpriteCircle{{0, -0.22f}, 0.22f, kSkin});
    r.add(SpriteRing{{0, -0.22f}, 0.15f, 0.22f, style::kRed});
    r.add(SpriteCircle{{0, 0.22f}, 0.22f, kSkin});
    r.add(SpriteRing{{0, 0.22f}, 0.15f, 0.22f, style::kBlue});
    return r;
}

}  // namespace fo::game
