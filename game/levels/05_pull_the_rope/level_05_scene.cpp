#include "game/levels/05_pull_the_rope/level_05_scene.hpp"

#include <cmath>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/effects/particle_presets.hpp"
#include "engine/effects/particle_system.hpp"
#include "engine/graphics/renderer2d.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "game/base/ui_style.hpp"
#include "game/kit/scene_pieces.hpp"
#include "game/kit/tap_duel/duel_side_end.hpp"
#include "game/levels/05_pull_the_rope/level_05.hpp"
#include "game/levels/05_pull_the_rope/level_05_rope.hpp"
#include "game/levels/05_pull_the_rope/level_05_tap_button.hpp"

namespace fo::game {

namespace {

// The pit lies across the middle between the two limit lines, each on the mud side of its
// puller: out-pulling the other drags it over its own line. The field keeps clear of the
// restart and exit buttons at the right edge of a 9:16 view.
constexpr float kFieldHalfWidth = 2.05f;
constexpr float kLimitY = 0.9f;
constexpr float kStartY = 1.95f;
constexpr float kBodyRadius = 0.42f;
constexpr float kMass = 20;
constexpr float kDrag = 3;

constexpr Color kRedGrass = style::kRedTint;
constexpr Color kBlueGrass = style::kBlueTint;
constexpr Color kLane = Color::rgb(250, 246, 236);
constexpr Color kMud = Color::rgb(150, 104, 66);
constexpr Color kMudDark = Color::rgb(120, 80, 50);
constexpr Color kMudShine = Color::rgb(176, 130, 88);
constexpr Color kRope = Color::rgb(214, 170, 96);
constexpr Color kRopeLight = Color::rgb(240, 208, 142);
constexpr Color kSkin = Color::rgb(255, 208, 164);
constexpr Color kSkinEdge = Color::rgb(214, 150, 104);
constexpr Color kHair = Color::rgb(40, 34, 44);
constexpr Color kBoot = Color::rgb(60, 52, 64);
constexpr Color kDust = Color::rgb(170, 130, 90);

// Drawing order, back to front.
enum Layer {
    kGround = -100,
    kLaneLayer = -90,
    kMudLayer = -80,
    kMudMarks = -70,
    kLimitLayer = -60,
    kFeet = -20,
    kRopeLayer = -10,
    kRopeTwist = -9,
    kRibbonLayer = -8,
    kBody = 0,
    kHead = 1,
    kHairLayer = 2,
    kArm = 3,
    kHand = 4,
    // The ends of the table, with their pads and counts, draw at 10 to 12.
    kEffects = 60,
};

// A round-ended bar from a to b on an object of its own, turned to run along them.
GameObject& stroke(GameObject& parent, const std::string& name, Vec2 a, Vec2 b, float width, Color color,
                   int order) {
    Vec2 d = b - a;
    GameObject& g = child(parent, name, a);
    g.transform().setLocalRotationZ(std::atan2(d.y, d.x) * kRad2Deg);
    float length = d.length();
    box(g, {length / 2, 0}, {length, width}, color, order);
    disc(g, {}, width / 2, color, order);
    disc(g, {length, 0}, width / 2, color, order);
    return g;
}

void buildField(GameObject& root) {
    GameObject& field = child(root, "Field");
    box(field, {0, -15}, {40, 30}, kRedGrass, kGround);
    box(field, {0, 15}, {40, 30}, kBlueGrass, kGround);
    // The lane the rope runs along, end to end.
    box(field, {}, {2 * kFieldHalfWidth, 40}, kLane, kLaneLayer);
}

// The mud pit and the two limit lines at its edges, each in the colour of the side that
// must not be dragged over it.
Handle<GameObject> buildPit(GameObject& root, Handle<GameObject>& redLimit) {
    GameObject& pit = child(root, "MudPit");
    roundedBox(pit, {}, {2 * kFieldHalfWidth - 0.3f, 2 * kLimitY}, 0.35f, kMud, kMudLayer);
    disc(pit, {-0.9f, 0.35f}, 0.28f, kMudShine, kMudMarks);
    disc(pit, {1.0f, -0.3f}, 0.22f, kMudShine, kMudMarks);
    disc(pit, {0.6f, 0.45f}, 0.14f, kMudDark, kMudMarks);
    disc(pit, {-0.4f, -0.5f}, 0.18f, kMudDark, kMudMarks);
    // The middle line, in short dashes across the pit.
    for (float x = -1.6f; x < 1.7f; x += 0.5f) box(pit, {x + 0.12f, 0}, {0.24f, 0.06f}, kMudShine, kMudMarks);

    auto limit = [&](const char* name, float y, Color color) -> GameObject& {
        GameObject& g = child(root, name, {0, y});
        float half = kFieldHalfWidth - 0.1f;
        box(g, {}, {2 * half, 0.14f}, color, kLimitLayer);
        disc(g, {-half, 0}, 0.07f, color, kLimitLayer);
        disc(g, {half, 0}, 0.07f, color, kLimitLayer);
        return g;
    };
    redLimit = limit("RedLimit", -kLimitY, style::kRed).handle();
    return limit("BlueLimit", kLimitY, style::kBlue).handle();
}

// A puller seen from above, facing the rope along its figure's +y: boots braced behind, a
// shirt in its side's colour, the head, and two arms meeting at the grip. Blue's figure is
// turned 180 degrees, so it faces down the rope.
Level_05_Sumo& puller(GameObject& root, Level_05& level, bool red, Handle<GameObject>& grip) {
    Color side = red ? style::kRed : style::kBlue;
    Color deep = red ? style::kRedDeep : style::kBlueDeep;
    float toward = red ? 1.0f : -1.0f;  // the direction of the other side
    GameObject& g = child(root, red ? "RedPuller" : "BluePuller", {0, -toward * kStartY});

    Rigidbody2D& body = g.addComponent<Rigidbody2D>();
    body.setGravityScale(0);  // seen from above
    body.setMass(kMass);
    body.setLinearDrag(kDrag);
    body.setFreezeRotation(true);
    body.setFreezePosition(true, false);  // along the rope only
    CircleCollider2D& collider = g.addComponent<CircleCollider2D>();
    collider.setRadius(kBodyRadius);

    GameObject& figure = child(g, "Figure");
    if (!red) figure.transform().setLocalRotationZ(180);
    Level_05_Sumo& sumo = figure.addComponent<Level_05_Sumo>();
    sumo.level = Handle<TapDuel>(&level);
    sumo.isRed = red;
    sumo.ForceDirection = {0, -toward};  // each side heaves away from the other
    sumo.myTransform = g.handle();
    sumo.rb = Handle<Rigidbody2D>(&body);

    GameObject& feet = child(figure, "Feet");
    for (float x : {-0.2f, 0.2f}) {
        disc(feet, {x, -0.42f}, 0.14f, kBoot, kFeet);
        disc(feet, {x, -0.52f}, 0.12f, kBoot, kFeet);
    }

    GameObject& look = child(figure, "body", {0, Level_05_Sumo::kBodyUprightY});
    disc(look, {}, kBodyRadius, deep, kBody);
    disc(look, {}, kBodyRadius - 0.06f, side, kBody);
    disc(look, {0, 0.04f}, 0.23f, kSkinEdge, kHead);
    disc(look, {0, 0.04f}, 0.2f, kSkin, kHead);
    disc(look, {0, -0.02f}, 0.15f, kHair, kHairLayer);
    sumo.body = look.handle();

    // Each arm hangs from its shoulder to the grip; both move together with the pose.
    auto arm = [&](const char* name, float sx) -> GameObject& {
        GameObject& a = child(figure, name, {0, Level_05_Sumo::kArmsReachY});
        stroke(a, "Sleeve", {sx * 0.36f, -0.2f}, {sx * 0.1f, 0.3f}, 0.2f, deep, kArm);
        stroke(a, "Skin", {sx * 0.33f, -0.12f}, {sx * 0.1f, 0.3f}, 0.13f, kSkin, kArm);
        disc(a, {sx * 0.09f, 0.32f}, 0.11f, kSkinEdge, kHand);
        disc(a, {sx * 0.09f, 0.32f}, 0.085f, kSkin, kHand);
        return a;
    };
    GameObject& left = arm("armLeft", -1);
    sumo.armLeft = left.handle();
    sumo.armRight = arm("armRight", 1).handle();
    grip = child(left, "Grip", {0, 0.32f}).handle();

    GameObject& dust = child(figure, "hitParticles", {0, -0.5f});
    ParticleSettings puff = particle_presets::hit(kDust, 8);
    puff.playOnAwake = false;
    puff.space = SimulationSpace::World;
    puff.startSpeed = {1, 2.5f};
    ParticleSystem& dustFx = dust.addComponent<ParticleSystem>(puff);
    dustFx.sortingOrder = kEffects;
    sumo.hitParticles = Handle<ParticleSystem>(&dustFx);

    GameObject& party = child(figure, "winParticles", {0, 0.3f});
    ParticleSettings confetti = particle_presets::confetti(60);
    confetti.playOnAwake = false;
    confetti.gravityModifier = 0;  // seen from above: it scatters rather than falls
    confetti.drag = 1.8f;
    confetti.coneAngle = 70;
    ParticleSystem& partyFx = party.addComponent<ParticleSystem>(confetti);
    partyFx.sortingOrder = kEffects;
    party.setActive(false);
    sumo.winParticles = Handle<ParticleSystem>(&partyFx);
    return sumo;
}

// The physics of the rope: a rope-like joint that never lets the pullers drift further
// apart than they start, so each heave drags the other along.
void tieRope(Level_05_Sumo& red, Level_05_Sumo& blue) {
    GameObject& redBody = *red.myTransform.get();
    DistanceJoint2D& rope = redBody.addComponent<DistanceJoint2D>();
    rope.setConnectedBody(blue.rb.get());
    rope.setDistance(2 * kStartY);
    rope.setMaxDistanceOnly(true);
}

void buildRopeLook(GameObject& root, Handle<GameObject> redGrip, Handle<GameObject> blueGrip) {
    GameObject& g = child(root, "Rope");
    Level_05_Rope& rope = g.addComponent<Level_05_Rope>();
    rope.redGrip = redGrip;
    rope.blueGrip = blueGrip;
    ShapeRenderer& line = shape(g, ShapeRenderer::Shape::Line, kRope, kRopeLayer);
    line.width = 0.16f;
    line.points = {{0, -kStartY}, {0, kStartY}};
    ShapeRenderer& twist = shape(g, ShapeRenderer::Shape::Line, kRopeLight, kRopeTwist);
    twist.width = 0.05f;
    twist.points = line.points;
    rope.rope = Handle<ShapeRenderer>(&line);
    rope.strand = Handle<ShapeRenderer>(&twist);
    GameObject& ribbon = child(g, "Ribbon");
    box(ribbon, {}, {0.62f, 0.16f}, style::kGold, kRibbonLayer);
    disc(ribbon, {-0.31f, 0}, 0.08f, style::kGold, kRibbonLayer);
    disc(ribbon, {0.31f, 0}, 0.08f, style::kGold, kRibbonLayer);
    rope.ribbon = ribbon.handle();
}

}  // namespace

void buildLevel05(GameObject& root) {
    Level_05& level = root.addComponent<Level_05>();
    level.camSize = 5;
    level.redPlayerClip = {"swoosh", 1, 1};
    level.bluePlayerClip = {"swoosh", 1, 1.2f};
    level.whisleClip = {"whistle", 1, 1};

    buildField(root);
    Handle<GameObject> redLimit;
    Handle<GameObject> blueLimit = buildPit(root, redLimit);

    Handle<GameObject> redGrip, blueGrip;
    Level_05_Sumo& red = puller(root, level, true, redGrip);
    Level_05_Sumo& blue = puller(root, level, false, blueGrip);
    red.limitPoint = redLimit;
    blue.limitPoint = blueLimit;
    level.redSumo = Handle<TapDuelist>(&red);
    level.blueSumo = Handle<TapDuelist>(&blue);
    tieRope(red, blue);
    buildRopeLook(root, redGrip, blueGrip);

    addDuelSideEnd<Level_05_TapButton>(root, level, red, true, "PULL!");
    addDuelSideEnd<Level_05_TapButton>(root, level, blue, false, "PULL!");

    GameObject& ai = child(root, "AI");
    Level_05_AI& computer = ai.addComponent<Level_05_AI>();
    computer.gameController = Handle<TapDuel>(&level);
    computer.myAISumo = Handle<TapDuelist>(&blue);
    level.aiController = Handle<TapRhythm>(&computer);
}

SpriteRecipe drawLevel05() {
    SpriteRecipe r;
    r.add(SpriteRoundedRect{Rect{-1, -1, 2, 2}, 0.25f, kLane});
    r.add(SpriteRect{Rect{-1, -1, 2, 0.45f}, kRedGrass});
    r.add(SpriteRect{Rect{-1, 0.55f, 2, 0.45f}, kBlueGrass});
    r.add(SpriteRoundedRect{Rect{-0.85f, -0.3f, 1.7f, 0.6f}, 0.15f, kMud});
    r.add(SpriteLine{{-0.85f, -0.3f}, {0.85f, -0.3f}, 0.06f, style::kRed});
    r.add(SpriteLine{{-0.85f, 0.3f}, {0.85f, 0.3f}, 0.06f, style::kBlue});
    r.add(SpriteLine{{0, -0.85f}, {0, 0.85f}, 0.08f, kRope});
    r.add(SpriteRect{Rect{-0.16f, -0.05f, 0.32f, 0.1f}, style::kGold});
    r.add(SpriteCircle{{0, -0.62f}, 0.2f, style::kRed});
    r.add(SpriteCircle{{0, 0.62f}, 0.2f, style::kBlue});
    return r;
}

}  // namespace fo::game
