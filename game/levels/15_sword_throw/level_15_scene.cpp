#include "game/levels/15_sword_throw/level_15_scene.hpp"

#include <string>

#include "engine/effects/animator.hpp"
#include "engine/effects/common_clips.hpp"
#include "engine/effects/particle_presets.hpp"
#include "engine/effects/particle_system.hpp"
#include "engine/physics2d/rigidbody2d.hpp"
#include "engine/physics2d/shape_colliders2d.hpp"
#include "game/base/camera_fit.hpp"
#include "game/base/ui_style.hpp"
#include "game/kit/scene_pieces.hpp"
#include "game/levels/15_sword_throw/level_15.hpp"
#include "game/levels/15_sword_throw/level_15_ai.hpp"
#include "game/levels/15_sword_throw/level_15_keys.hpp"
#include "game/levels/15_sword_throw/level_15_shields.hpp"
#include "game/levels/15_sword_throw/swor_destroyed_trigger.hpp"
#include "game/levels/15_sword_throw/sword.hpp"
#include "game/levels/15_sword_throw/sword_drawing.hpp"
#include "game/levels/15_sword_throw/sword_rules.hpp"

namespace fo::game {

namespace {

using namespace sword;

// The view reaches kCamSize up and down from the middle on a 9:16 screen, and
// kCamSize * 9/16 either side; what sits at an edge is placed for that screen here and
// moved out with the edge on others.
constexpr float kCamSize = 11.0f;
constexpr float kSideAt916 = kCamSize * kTargetAspect;
// Each side's target strip runs along its edge.
constexpr float kTargetY = 10.2f;
constexpr float kTargetHeight = 1.2f;
// A waiting sword's pommel, and where a new one comes in from: its point reaches into
// the side's strip.
constexpr float kSwordRestY = 6.3f;
constexpr float kSwordFromY = 7.8f;
// The removal ring beyond the four edges, clear of every waiting sword's reach.
constexpr float kRingY = 13.2f;
constexpr float kRingX = kSideAt916 + 3.5f;
constexpr float kRingThickness = 3.0f;
// The computer's far line beyond red's edge, where a sword's whole length is out of view
// before its point arrives; and its lanes.
constexpr float kFarLineY = -18.0f;
constexpr float kFarLineHeight = 4.0f;
constexpr float kLaneX = 3.0f;
// A waiting sword's collider: a little more than the sword, easy to take.
constexpr Vec2 kWaitingSize{2.0f, 4.7f};
constexpr float kWaitingOffset = 2.1f;
constexpr float kWide = 60.0f;

// Drawing order, back to front.
enum Order {
    kTable = -100,
    kLines = -95,
    kStrip = -60,
    kSwords = 0,
    kCount = 40,
    kAim = 50,
    kSparks = 60,
};

constexpr Color kMidLine = Color::rgb(255, 255, 255, 170);
constexpr Color kHalfLine = Color::rgb(255, 255, 255, 90);

void buildTable(GameObject& root) {
    GameObject& table = child(root, "Table");
    box(child(table, "RedHalf", {0, -20}), {}, {kWide, 40}, style::kRedTint, kTable);
    box(child(table, "BlueHalf", {0, 20}), {}, {kWide, 40}, style::kBlueTint, kTable);
    box(child(table, "MidLine"), {}, {kWide, 0.1f}, kMidLine, kLines);
    // How far into the middle each side's sword may be dragged.
    for (float y : {-kHalfNear, kHalfNear})
        for (int i = -8; i <= 8; ++i)
            box(child(table, "Dash", {float(i) * 0.8f, y}), {}, {0.4f, 0.06f}, kHalfLine, kLines);
}

GameObject& trigger(GameObject& root, const std::string& name, const std::string& tag, Vec2 at, Vec2 size) {
    GameObject& g = child(root, name, at);
    g.tag = tag;
    BoxCollider2D& box = g.addComponent<BoxCollider2D>();
    box.setTrigger(true);
    box.setSize(size);
    return g;
}

void buildTargets(GameObject& root, Level_15& level) {
    for (bool red : {true, false}) {
        GameObject& strip = trigger(root, red ? "RedTarget" : "BlueTarget", red ? "Red" : "Blue",
                                    {0, red ? -kTargetY : kTargetY}, {kWide, kTargetHeight});
        buildTargetStrip(strip, red ? style::kRedDeep : style::kBlueDeep, red ? style::kRed : style::kBlue, kStrip);
        Level_15_Shields& shields = strip.addComponent<Level_15_Shields>();
        shields._script = Handle<Level_15>(&level);
        shields.countsComputerHits = red;
    }
}

void buildEdges(GameObject& root, Level_15& level) {
    const struct {
        const char* name;
        Vec2 at, size;
        bool onSide;
    } ring[] = {
        {"TopEdge", {0, kRingY}, {kWide, kRingThickness}, false},
        {"BottomEdge", {0, -kRingY}, {kWide, kRingThickness}, false},
        {"LeftEdge", {-kRingX, 0}, {kRingThickness, 2 * kWide}, true},
        {"RightEdge", {kRingX, 0}, {kRingThickness, 2 * kWide}, true},
    };
    for (const auto& r : ring) {
        GameObject& g = trigger(root, r.name, "TopTrigger", r.at, r.size);
        (r.onSide ? level.sidePieces : level.edgePieces).push_back(g.handle());
    }
}

SwordTemplate playerSword(bool red) {
    return [red](GameObject& parent, Vec2 at) -> GameObject& {
        GameObject& g = child(parent, red ? "RedSword" : "BlueSword", at);
        if (!red) g.tag = "BlueHand";
        buildSwordLooks(g, red ? style::kRed : style::kBlue, !red, kSwords);
        Rigidbody2D& body = g.addComponent<Rigidbody2D>();
        body.setBodyType(BodyType2D::Kinematic);
        body.setGravityScale(0);
        body.setMass(1);
        body.setBullet(true);
        // Waiting, it is a trigger: a sword in flight goes through it.
        BoxCollider2D& box = g.addComponent<BoxCollider2D>();
        box.setTrigger(true);
        box.setSize(kWaitingSize);
        box.setOffset({0, red ? kWaitingOffset : -kWaitingOffset});
        Sword& s = g.addComponent<Sword>();
        s.isRed = red;
        s.rb = Handle<Rigidbody2D>(&body);
        s.swordCollider = Handle<BoxCollider2D>(&box);
        s.sprite = g.find("Sprite")->handle();
        return g;
    };
}

// The computer's sword: blue, tagged "BlueHand", with no Sword (no finger takes it and it
// scores through red's strip alone). It is solid from the start, and its tweens move it.
GameObject& computerSword(GameObject& parent, Vec2 at) {
    GameObject& g = child(parent, "Ai_Sword", at);
    g.tag = "BlueHand";
    buildSwordLooks(g, style::kBlue, false, kSwords);
    Rigidbody2D& body = g.addComponent<Rigidbody2D>();
    body.setGravityScale(0);
    body.setMass(1);
    body.setBullet(true);
    body.setFreezeRotation(true);
    BoxCollider2D& box = g.addComponent<BoxCollider2D>();
    box.setSize({kHeldWidth, kHeldLength});
    box.setOffset({0, kHeldOffset});
    return g;
}

// A side's count in its own corner: red's bottom left, blue's top right turned to read
// from the top.
TextRenderer& buildCount(GameObject& canvas, Level_15& level, bool red) {
    GameObject& count = child(canvas, red ? "RedScore" : "BlueScore", red ? Vec2{-4.6f, -8.3f} : Vec2{4.6f, 8.3f});
    if (!red) count.transform().setLocalRotationZ(180);
    level.edgePieces.push_back(count.handle());
    level.sidePieces.push_back(count.handle());
    const Color face = red ? style::kRed : style::kBlue, deep = red ? style::kRedDeep : style::kBlueDeep;
    disc(count, {0, -0.08f}, 0.78f, deep, kCount);
    disc(count, {}, 0.78f, Colors::white, kCount + 1);
    disc(count, {}, 0.66f, face, kCount + 2);
    GameObject& number = child(count, red ? "redScoreTxt" : "blueScoreTxt");
    TextRenderer& figure = text(number, "0", 0.8f, Colors::white, kCount + 3);
    zoomsOnTrigger(number, clips::pop("Pop", 1.5f, 0.3f));
    return figure;
}

// Three chevrons along the aim, in the side's light colour.
GameObject& buildAimMarker(GameObject& parent, bool red) {
    GameObject& g = child(parent, red ? "RedAim" : "BlueAim");
    const Color c = (red ? style::kRedDeep : style::kBlueDeep).withAlpha(0.85f);
    for (int i = 0; i < 3; ++i) {
        const float y = 0.55f * float(i);
        polygon(child(g, "Chevron " + std::to_string(i), {0, y}),
                {{-0.45f, -0.1f}, {0, 0.3f}, {0.45f, -0.1f}, {0.45f, -0.3f}, {0, 0.1f}, {-0.45f, -0.3f}}, c, kAim);
    }
    g.setActive(false);
    return g;
}

GameObject& position(GameObject& root, Level_15& level, const char* name, Vec2 at) {
    GameObject& g = child(root, name, at);
    if (at.y != 0) level.edgePieces.push_back(g.handle());
    return g;
}

}  // namespace

void buildLevel15(GameObject& root) {
    Level_15& level = root.addComponent<Level_15>();
    level.camSize = kCamSize;
    level.swordSound = {"swoosh", 0.9f, 1.15f};
    level.swordClashSound = {"hit", 1.0f, 1.7f};
    level.swordTargetHitSound = {"coin", 0.9f, 0.9f};

    buildTable(root);
    buildTargets(root, level);
    buildEdges(root, level);

    level.initialRedPos = position(root, level, "initialRedPos", {0, -kSwordFromY}).handle();
    level.finalRedPos = position(root, level, "finalRedPos", {0, -kSwordRestY}).handle();
    level.initialBluePos = position(root, level, "initialBluePos", {0, kSwordFromY}).handle();
    level.finalBluePos = position(root, level, "finalBluePos", {0, kSwordRestY}).handle();
    level.swords = child(root, "Swords").handle();
    level.RedSword = playerSword(true);
    level.BlueSword = playerSword(false);
    level.Ai_Sword = computerSword;

    GameObject& overlay = child(root, "Counts");
    level.redScoreTxt = Handle<TextRenderer>(&buildCount(overlay, level, true));
    level.blueScoreTxt = Handle<TextRenderer>(&buildCount(overlay, level, false));
    overlay.setActive(false);
    level.canvas = overlay.handle();

    ParticleSettings sparks = particle_presets::hit(style::kGold, 26);
    sparks.playOnAwake = false;
    sparks.space = SimulationSpace::World;
    sparks.startSpeed = {4, 8};
    ParticleSystem& burst = child(root, "HitParticle").addComponent<ParticleSystem>(sparks);
    burst.sortingOrder = kSparks;
    level.particle = Handle<ParticleSystem>(&burst);

    // The computer: its lanes, its far line and the trigger there.
    GameObject& ai = child(root, "AiController");
    Level_15_AI& computer = ai.addComponent<Level_15_AI>();
    computer._script = Handle<Level_15>(&level);
    computer.swordSound = {"swoosh", 1.0f, 0.95f};
    computer.minX_AiPos = child(ai, "minX_AiPos", {-kLaneX, 0}).handle();
    computer.maxX_AiPos = child(ai, "maxX_AiPos", {kLaneX, 0}).handle();
    computer.minY_AiPos = position(root, level, "minY_AiPos", {0, kFarLineY}).handle();
    level.aiController = Handle<Level_15_AI>(&computer);
    level.AiController = ai.handle();
    ai.setActive(false);
    GameObject& farLine = trigger(root, "SworDestroyedTrigger", "Untagged", {0, kFarLineY}, {kWide, kFarLineHeight});
    level.edgePieces.push_back(farLine.handle());
    SworDestroyedTrigger& far = farLine.addComponent<SworDestroyedTrigger>();
    far._script = Handle<Level_15>(&level);
    far.aiController = Handle<Level_15_AI>(&computer);

    GameObject& keys = child(root, "Keys");
    Level_15_Keys& k = keys.addComponent<Level_15_Keys>();
    k.level = Handle<Level_15>(&level);
    k.redAim = buildAimMarker(keys, true).handle();
    k.blueAim = buildAimMarker(keys, false).handle();
}

SpriteRecipe drawLevel15() {
    SpriteRecipe r;
    r.add(SpriteRoundedRect{Rect{-1, -1, 2, 2}, 0.25f, style::kRedTint});
    r.add(SpriteRoundedRect{Rect{-1, 0, 2, 1}, 0.25f, style::kBlueTint});
    r.add(SpriteRect{Rect{-1, 0, 2, 0.5f}, style::kBlueTint});
    // The strips along both edges, and two swords meeting in the middle.
    r.add(SpriteRect{Rect{-1, 0.72f, 2, 0.16f}, style::kBlueDeep});
    r.add(SpriteRect{Rect{-1, -0.88f, 2, 0.16f}, style::kRedDeep});
    for (float x : {-0.6f, 0.0f, 0.6f}) {
        r.add(SpriteCircle{{x, 0.8f}, 0.07f, Colors::white});
        r.add(SpriteCircle{{x, -0.8f}, 0.07f, Colors::white});
    }
    addSwordToPicture(r, {-0.5f, -0.65f}, -35, 0.3f, style::kRed);
    addSwordToPicture(r, {0.5f, 0.62f}, 145, 0.3f, style::kBlue);
    r.add(SpritePolygon{{{0.02f, -0.2f}, {0.08f, -0.02f}, {0.02f, 0.16f}, {-0.04f, -0.02f}}, style::kGold});
    r.add(SpritePolygon{{{-0.16f, -0.02f}, {0.02f, 0.04f}, {0.2f, -0.02f}, {0.02f, -0.08f}}, style::kGold});
    return r;
}

}  // namespace fo::game
