#include "game/levels/07_four_in_a_row/level_07_scene.hpp"

#include <cmath>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/effects/particle_presets.hpp"
#include "engine/effects/particle_system.hpp"
#include "engine/graphics/renderer2d.hpp"
#include "engine/physics2d/layers2d.hpp"
#include "engine/physics2d/rigidbody2d.hpp"
#include "engine/physics2d/shape_colliders2d.hpp"
#include "game/base/ui_style.hpp"
#include "game/kit/scene_pieces.hpp"
#include "game/levels/07_four_in_a_row/level_07.hpp"
#include "game/levels/07_four_in_a_row/level_07_key_aim.hpp"
#include "game/levels/07_four_in_a_row/level_07_touch_pad.hpp"
#include "game/levels/07_four_in_a_row/level_07_trigger.hpp"

namespace fo::game {

namespace {

// Column and row pitch: the outer columns' centres sit at +-3.225, the drag's limits.
constexpr float kPitch = 1.075f;
constexpr float kBallRadius = 0.475f;  // drawn; the body stacks at the pitch
constexpr Vec2 kBodySize{0.96f, kPitch};
constexpr float kRow0 = -3.6f;  // the bottom row's centre
// The ball is dragged above the separators, so it crosses none on its way to a column.
constexpr float kDropRow = kRow0 + 7.25f * kPitch;
// The separators reach past a ball lying on a full column: it cannot roll into another.
constexpr float kSeparatorTop = kRow0 + 6.5f * kPitch;
constexpr float kFloorTop = kRow0 - kPitch / 2;
constexpr float kHalfWidth = 3.5f * kPitch;
constexpr float kSeparator = 0.05f;
constexpr float kFrame = 0.16f;
constexpr float kBoardTop = kRow0 + 5.5f * kPitch + kFrame;
constexpr float kBoardBottom = kFloorTop - kFrame;
constexpr int kTriggerLayer = 9;

constexpr Color kBoardFace = Color::rgb(34, 38, 56);
constexpr Color kHole = Color::rgb(18, 20, 32);
constexpr Color kGuide = Color::rgb(150, 156, 184);
constexpr Color kLane = Color::rgb(255, 196, 61);
constexpr Color kLine = Color::rgb(255, 236, 150);
constexpr Color kLineHalo = Color::rgb(40, 30, 10);

// Drawing order, back to front.
enum Layer { kBackground = -100, kGuides = -2, kFace = 0, kLaneOrder = 1, kHoles = 2, kBall = 5, kBallMark = 6,
             kSparks = 7, kLineBelow = 8, kLineAbove = 9, kText = 10 };

float columnX(int col) { return (col - 3) * kPitch; }

void wall(GameObject& parent, const std::string& name, Vec2 centre, Vec2 size) {
    GameObject& g = child(parent, name, centre);
    g.addComponent<BoxCollider2D>().setSize(size);
}

// The floor, both sides, the separators between columns and a lid above the drop row: no
// ball leaves the board, whatever it hits.
void buildWalls(GameObject& board) {
    GameObject& walls = child(board, "Walls");
    const float height = kSeparatorTop - kFloorTop;
    wall(walls, "Floor", {0, kFloorTop - 0.25f}, {2 * kHalfWidth + 1, 0.5f});
    wall(walls, "Lid", {0, kDropRow + kPitch + 0.25f}, {2 * kHalfWidth + 1, 0.5f});
    const float sideHeight = kDropRow + kPitch - kFloorTop;
    wall(walls, "LeftWall", {-kHalfWidth - 0.25f, kFloorTop + sideHeight / 2}, {0.5f, sideHeight});
    wall(walls, "RightWall", {kHalfWidth + 0.25f, kFloorTop + sideHeight / 2}, {0.5f, sideHeight});
    for (int i = 0; i < 6; ++i)
        wall(walls, "Separator " + std::to_string(i), {(i - 2.5f) * kPitch, kFloorTop + height / 2}, {kSeparator, height});
}

void buildFace(GameObject& board) {
    GameObject& face = child(board, "Face");
    roundedBox(face, {0, (kBoardTop + kBoardBottom) / 2}, {2 * (kHalfWidth + kFrame), kBoardTop - kBoardBottom}, 0.3f,
               kBoardFace, kFace);
    for (int r = 0; r < FourBoard::kRows; ++r)
        for (int c = 0; c < FourBoard::kCols; ++c) disc(face, {columnX(c), kRow0 + r * kPitch}, 0.43f, kHole, kHoles);
    // Faint guides above the board: where each column's ball goes in.
    for (int i = 0; i < 6; ++i) {
        const float x = (i - 2.5f) * kPitch;
        bar(face, {x, kBoardTop}, {x, kSeparatorTop}, 0.06f, kGuide, kGuides);
    }
}

// A column: its trigger from the foot of the board up past the drop row, and its lane,
// drawn under the slots so the lit column glows between them.
void buildColumns(GameObject& board, Level_07& level) {
    GameObject& columns = child(board, "Columns");
    const float bottom = kBoardBottom, top = kDropRow + kPitch * 0.6f;
    for (int c = 0; c < FourBoard::kCols; ++c) {
        GameObject& g = child(columns, "Column " + std::to_string(c), {columnX(c), 0});
        g.layer = kTriggerLayer;
        auto& trigger = g.addComponent<BoxCollider2D>();
        trigger.setSize({kPitch, top - bottom});
        trigger.setOffset({0, (top + bottom) / 2});
        trigger.setTrigger(true);
        g.addComponent<Level_07_Trigger>();
        level.Triggers[size_t(c)] = g.handle();
        Color lane = kLane;
        lane.a = 0;
        ShapeRenderer& h = roundedBox(child(g, "Highlight"), {0, (kBoardTop + kBoardBottom) / 2 + 0.2f},
                                      {kPitch - 0.12f, kBoardTop - kBoardBottom + 0.4f}, 0.4f, lane, kLaneOrder);
        level.highlighter[size_t(c)] = Handle<ShapeRenderer>(&h);
    }
    level.triggerLayer = Layers2D::bit(kTriggerLayer);
}

// A line picture along one axis, centred on the ball and a pitch long (a diagonal's
// pitch), so the winning balls' pictures join into one line.
GameObject& linePicture(GameObject& ball, int kind) {
    static constexpr float kAngles[] = {0, 90, 45, -45};
    const float length = kind >= 2 ? kPitch * std::sqrt(2.0f) : kPitch;
    GameObject& g = child(ball, "Line " + std::to_string(kind));
    g.transform().setLocalRotationZ(kAngles[kind]);
    bar(g, {-length / 2, 0}, {length / 2, 0}, 0.34f, kLineHalo, kLineBelow);
    bar(g, {-length / 2, 0}, {length / 2, 0}, 0.2f, kLine, kLineAbove);
    g.setActive(false);
    return g;
}

ParticleSystem& sparks(GameObject& ball, Color color) {
    GameObject& g = child(ball, "hitParticles");
    ParticleSettings s = particle_presets::hit(color, 12);
    s.playOnAwake = false;
    s.space = SimulationSpace::World;
    ParticleSystem& p = g.addComponent<ParticleSystem>(s);
    p.sortingOrder = kSparks;
    return p;
}

// Red balls are plain with a light rim; blue balls carry a white ring, so the sides differ
// by more than colour.
Level_07_Ball* makeBall(GameObject& parent, bool red) {
    GameObject& g = child(parent, red ? "RedBall" : "BlueBall");
    const Color side = red ? style::kRed : style::kBlue;
    disc(g, {}, kBallRadius, red ? style::kRedDeep : style::kBlueDeep, kBall);
    disc(g, {}, kBallRadius - 0.07f, side, kBallMark);
    if (red) ring(g, {0, 0}, 0.2f, 0.27f, style::kRedLight, kBallMark);
    else ring(g, {0, 0}, 0.18f, 0.27f, Colors::white, kBallMark);
    Rigidbody2D& rb = g.addComponent<Rigidbody2D>();
    rb.setBodyType(BodyType2D::Kinematic);  // held and flown; dynamic once it reaches its column
    rb.setGravityScale(1.6f);
    rb.setFreezeRotation(true);  // its line pictures stay along their axes
    rb.setBullet(true);          // no step may carry it through a wall
    auto& body = g.addComponent<BoxCollider2D>();
    body.setSize(kBodySize);
    body.setMaterial({0.0f, 0.1f});
    Level_07_Ball& b = g.addComponent<Level_07_Ball>();
    b.body = Handle<Rigidbody2D>(&rb);
    b.hitParticles = Handle<ParticleSystem>(&sparks(g, side));
    for (int k = 0; k < 4; ++k) b.lines[size_t(k)] = linePicture(g, k).handle();
    return &b;
}

// The whole view takes a touch (nearer than everything else), and passes it to the ball.
void buildTouchPad(GameObject& root, Level_07& level) {
    GameObject& pad = child(root, "TouchPad", {}, -1);
    auto& area = pad.addComponent<BoxCollider2D>();
    area.setSize({40, 60});
    area.setTrigger(true);
    pad.addComponent<Level_07_TouchPad>().level = Handle<Level_07>(&level);
}

GameObject& blueDrawText(GameObject& root) {
    GameObject& g = child(root, "BlueDrawText");
    g.transform().setLocalRotationZ(180);
    // White, as the shared result line, on the same dark plate so it reads on the light ground.
    roundedBox(g, {}, {3.6f, 1.2f}, 0.35f, style::kShade, kText - 1);
    text(g, "Draw!", 0.9f, Colors::white, kText);
    g.setActive(false);
    return g;
}

}  // namespace

void buildLevel07(GameObject& root) {
    Level_07& level = root.addComponent<Level_07>();
    level.camSize = 7;
    level.bgColorDefault = Color::rgb(236, 236, 241);
    level.bgColorPlayer_1 = style::kRedTint;
    level.bgColorPlayer_2 = style::kBlueTint;
    level.popClips = {{"pop", 1, 1}, {"pop", 1, 0.9f}, {"place", 1, 1}};
    level.lineClip = {"line", 1, 1};
    level.dialClip = {"tick", 0.6f, 1.2f};
    level.boardBottomY = kBoardBottom;
    level.dropRowTopY = kDropRow + kBallRadius;

    GameObject& bg = child(root, "Background");
    level.bgSprite = Handle<ShapeRenderer>(&box(bg, {}, {40, 60}, level.bgColorDefault, kBackground));

    GameObject& board = child(root, "Board");
    buildFace(board);
    buildWalls(board);
    buildColumns(board, level);

    level.ballParent = child(root, "Balls", {0, kDropRow}).handle();
    level.redBallTemplate = [](GameObject& parent) { return makeBall(parent, true); };
    level.blueBallTemplate = [](GameObject& parent) { return makeBall(parent, false); };
    buildTouchPad(root, level);
    level.blueDrawText = blueDrawText(root).handle();

    GameObject& keys = child(root, "Keys");
    keys.addComponent<Level_07_KeyAim>().gameController = Handle<Level_07>(&level);

    GameObject& ai = child(root, "AI");
    Level_07_AI& computer = ai.addComponent<Level_07_AI>();
    computer.gameController = Handle<Level_07>(&level);
    level.aiController = Handle<Level_07_AI>(&computer);
}

SpriteRecipe drawLevel07() {
    SpriteRecipe r;
    r.add(SpriteRoundedRect{Rect{-1, -0.9f, 2, 1.8f}, 0.2f, kBoardFace});
    // A 4 x 4 corner of the board: red's diagonal, blue holding the rest.
    const Player cells[4][4] = {{Player::Player1, Player::Player2, Player::Player2, Player::Player1},
                                {Player::Player2, Player::Player1, Player::Player1, Player::Player2},
                                {Player::None, Player::Player2, Player::Player1, Player::None},
                                {Player::None, Player::None, Player::Player2, Player::Player1}};
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            const Vec2 at{-0.66f + col * 0.44f, -0.66f + row * 0.44f};
            const Player p = cells[row][col];
            const Color c = p == Player::Player1 ? style::kRed : p == Player::Player2 ? style::kBlue : kHole;
            r.add(SpriteCircle{at, 0.18f, c});
        }
    r.add(SpriteLine{{-0.66f, -0.66f}, {0.66f, 0.66f}, 0.09f, kLine});
    return r;
}

}  // namespace fo::game
