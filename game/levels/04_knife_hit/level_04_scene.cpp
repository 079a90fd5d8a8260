#include "game/levels/04_knife_hit/level_04_scene.hpp"

#include <cmath>
#include <string>

#include "engine/effects/animator.hpp"
#include "engine/effects/common_clips.hpp"
#include "engine/physics2d/rigidbody2d.hpp"
#include "engine/physics2d/shape_colliders2d.hpp"
#include "game/base/ui_style.hpp"
#include "game/kit/scene_pieces.hpp"
#include "game/levels/04_knife_hit/knife_drawing.hpp"
#include "game/levels/04_knife_hit/knife_rules.hpp"
#include "game/levels/04_knife_hit/level_04.hpp"
#include "game/levels/04_knife_hit/level_04_ai.hpp"
#include "game/levels/04_knife_hit/level_04_knife.hpp"
#include "game/levels/04_knife_hit/level_04_log_motor.hpp"
#include "game/levels/04_knife_hit/throw_button.hpp"

namespace fo::game {

namespace {

using namespace knife;

constexpr float kLogRadius = 1.1f;
constexpr float kSpawnerY = 3.4f;
constexpr float kThrowImpulse = 20.0f;
constexpr int kObstacleKnives = 8;
// A screen-wide band: a thumb anywhere across the side's third throws.
constexpr float kButtonWidth = 12.0f;

constexpr Color kObstacleHandle = Color::rgb(64, 66, 78);
constexpr Color kMidLine = Color::rgb(255, 255, 255, 150);

// Drawing order, back to front: knives pass under the log so a stuck point is hidden in it.
enum Order { kTable = -100, kBand = -90, kKnives = 5, kLog = 10, kEnd = 30, kEndText = 32 };

// Both directions and a pause, fast and slow: a side that throws on a rhythm without
// looking meets its own knives.
std::vector<RotationElement> pattern() {
    return {{60, 2.2f}, {120, 1.4f}, {0, 0.7f}, {-90, 1.8f}, {-40, 1.6f}, {0, 0.5f}, {150, 0.9f}, {-70, 1.4f}};
}

void buildTable(GameObject& root) {
    GameObject& table = child(root, "Table");
    box(child(table, "RedHalf", {0, -15}), {}, {40, 30}, style::kRedTint, kTable);
    box(child(table, "BlueHalf", {0, 15}), {}, {40, 30}, style::kBlueTint, kTable);
    box(child(table, "MidLine"), {}, {40, 0.05f}, kMidLine, kTable + 1);
}

// A knife stuck in the log from the start, pointing at its middle from `degrees`.
GameObject& buildObstacle(GameObject& log, int i, float degrees, const Level_04_Knife& shape) {
    const float a = degrees * kDeg2Rad;
    const Vec2 out{std::cos(a), std::sin(a)};
    GameObject& g = child(log, "Obstacle " + std::to_string(i), out * (kLogRadius + kKnifeLength / 2 - shape.embed));
    g.tag = "Knife";
    g.transform().setLocalRotationZ(degrees + 90);
    buildKnifeDrawing(g, kObstacleHandle, kKnives);
    // No body of its own: the log's carries it round.
    BoxCollider2D& box = g.addComponent<BoxCollider2D>();
    box.setSize(shape.size);
    box.setOffset(shape.offset);
    g.setActive(false);
    return g;
}

void buildLog(GameObject& root, Level_04& level) {
    GameObject& log = child(root, "Log");
    log.tag = "Log";
    Rigidbody2D& body = log.addComponent<Rigidbody2D>();
    body.setBodyType(BodyType2D::Kinematic);
    log.addComponent<CircleCollider2D>().setRadius(kLogRadius);
    Level_04_LogMotor& motor = log.addComponent<Level_04_LogMotor>();
    motor.rotationPattern = pattern();
    GameObject& sprite = child(log, "Sprite");
    buildLogDrawing(sprite, kLogRadius, kLog);
    level.mainLogOriginal = log.handle();
    level.mainLogSprite = sprite.handle();
    level.logMotor = Handle<Level_04_LogMotor>(&motor);

    const Level_04_Knife shape;  // the stuck knife's collider, as a thrown one takes it
    for (int i = 0; i < kObstacleKnives; ++i) {
        level.allDefaultKnives.push_back(buildObstacle(log, i, 22.5f + 45.0f * i, shape).handle());
        level.obstaclesAtStart.push_back(false);
    }

    GameObject& picture = child(root, "mainLog");
    buildLogDrawing(picture, kLogRadius, kLog);
    picture.setActive(false);
    level.mainLog = picture.handle();
}

KnifeTemplate knifeTemplate(bool red) {
    return [red](GameObject& spawner) -> Level_04_Knife& {
        GameObject& g = child(spawner, red ? "RedKnife" : "BlueKnife");
        g.tag = "Knife";
        buildKnifeDrawing(g, red ? style::kRed : style::kBlue, kKnives);
        Rigidbody2D& body = g.addComponent<Rigidbody2D>();
        body.setGravityScale(0);
        body.setBullet(true);
        body.setFreezeRotation(true);
        BoxCollider2D& box = g.addComponent<BoxCollider2D>();
        box.setSize({kKnifeWidth, kKnifeLength});
        Level_04_Knife& k = g.addComponent<Level_04_Knife>();
        k.isRed = red;
        // The spawner is turned for blue, the impulse is the world's.
        k.throwForce = {0, red ? kThrowImpulse : -kThrowImpulse};
        k.rb = Handle<Rigidbody2D>(&body);
        k.knifeCollider = Handle<BoxCollider2D>(&box);
        return k;
    };
}

// A side's end of the table: its count and dots along the edge, its throw button over its
// third. Blue's is turned half a turn, so it reads from the top.
void buildEnd(GameObject& root, Level_04& level, bool red) {
    GameObject& end = child(root, red ? "RedEnd" : "BlueEnd", {0, red ? -5.0f : 5.0f});
    if (!red) end.transform().setLocalRotationZ(180);
    (red ? level.redEnd : level.blueEnd) = end.handle();
    const Color face = red ? style::kRed : style::kBlue;
    const Color deep = red ? style::kRedDeep : style::kBlueDeep;

    GameObject& button = child(end, red ? "RedBtnToThrow" : "BlueBtnToThrow", {0, 5.0f / 3});
    box(button, {}, {kButtonWidth, 10.0f / 3}, (red ? style::kRedLight : style::kBlueLight).withAlpha(0.35f), kBand);
    // A trigger: it takes presses, and no knife or aiming ray meets it.
    BoxCollider2D& area = button.addComponent<BoxCollider2D>();
    area.setTrigger(true);
    area.setSize({kButtonWidth, 10.0f / 3});
    ThrowButton& tap = button.addComponent<ThrowButton>();
    tap.level = Handle<Level_04>(&level);
    tap.isRed = red;
    text(child(button, "Label", {-1.45f, -0.25f}), "TAP TO THROW", 0.24f, deep, kEndText);
    (red ? level.RedBtnToThrow : level.BlueBtnToThrow) = button.handle();
    (red ? level.redButtonArea : level.blueButtonArea) = button.handle();

    GameObject& count = child(end, "Count", {-2.0f, 0.62f});
    disc(count, {0, -0.05f}, 0.46f, deep, kEnd);
    disc(count, {}, 0.46f, Colors::white, kEnd + 1);
    disc(count, {}, 0.38f, face, kEnd + 1);
    GameObject& number = child(count, red ? "redWinText" : "blueWinText");
    TextRenderer& figure = text(number, "0", 0.5f, Colors::white, kEndText);
    zoomsOnTrigger(number, clips::pop("Pop", 1.5f, 0.3f));
    (red ? level.redWinText : level.blueWinText) = Handle<TextRenderer>(&figure);

    // The dots are used from index 6 down, so index 6 is the first from the side's left.
    auto& dots = red ? level.redIconPanels : level.blueIconPanels;
    dots.assign(kKnivesPerLog, {});
    for (int i = kKnivesPerLog - 1; i >= 0; --i) {
        GameObject& d = child(end, "Dot " + std::to_string(i), {-1.25f + 0.4f * float(kKnivesPerLog - 1 - i), 0.62f});
        ShapeRenderer& dot = disc(d, {}, 0.14f, face, kEndText);
        dot.outlineColor = Colors::white;
        dot.outlineWidth = 0.04f;
        dots[size_t(i)] = Handle<ShapeRenderer>(&dot);
    }
}

}  // namespace

void buildLevel04(GameObject& root) {
    Level_04& level = root.addComponent<Level_04>();
    level.camSize = 5;
    level.redColor = style::kRed;
    level.blueColor = style::kBlue;
    level.greenColor = style::kGreen;
    level.noneColor = Color::rgb(70, 72, 84, 110);
    level.throwsClip = {{"swoosh", 0.8f, 1.2f}, {"swoosh", 0.8f, 1.35f}};
    level.hitsClip = {{"hit", 1.0f, 0.9f}, {"hit", 1.0f, 1.05f}};
    level.clashClip = {"bounce", 1.0f, 1.4f};
    buildTable(root);
    buildLog(root, level);

    GameObject& red = child(root, "redKnifeSpawner", {0, -kSpawnerY});
    GameObject& blue = child(root, "blueKnifeSpawner", {0, kSpawnerY});
    blue.transform().setLocalRotationZ(180);
    level.redKnifeSpawner = red.handle();
    level.blueKnifeSpawner = blue.handle();
    level.redKnifeTemplate = knifeTemplate(true);
    level.blueKnifeTemplate = knifeTemplate(false);

    buildEnd(root, level, true);
    buildEnd(root, level, false);

    GameObject& ai = child(root, "AiManager");
    Level_04_AI& computer = ai.addComponent<Level_04_AI>();
    computer.gameController = Handle<Level_04>(&level);
    level.aiController = Handle<Level_04_AI>(&computer);
}

SpriteRecipe drawLevel04() {
    SpriteRecipe r;
    r.add(SpriteRoundedRect{Rect{-1, -1, 2, 2}, 0.25f, style::kRedTint});
    r.add(SpriteRoundedRect{Rect{-1, 0, 2, 1}, 0.25f, style::kBlueTint});
    r.add(SpriteRect{Rect{-1, 0, 2, 0.5f}, style::kBlueTint});
    // Knives stuck round the log, one of each side on its way in.
    for (float deg : {200.0f, 320.0f, 80.0f}) {
        const float a = deg * kDeg2Rad;
        const Vec2 out{std::cos(a), std::sin(a)};
        addKnifeToPicture(r, out * 0.55f, deg + 90, 0.42f, deg < 180 ? style::kBlue : style::kRed);
    }
    addLogToPicture(r, {0, 0}, 0.4f);
    addKnifeToPicture(r, {0, -0.75f}, 0, 0.42f, style::kRed);
    addKnifeToPicture(r, {0.35f, 0.75f}, 180, 0.42f, style::kBlue);
    return r;
}

}  // namespace fo::game
