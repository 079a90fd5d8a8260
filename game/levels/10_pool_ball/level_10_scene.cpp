#include "game/levels/10_pool_ball/level_10_scene.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/effects/animator.hpp"
#include "engine/effects/common_clips.hpp"
#include "engine/effects/line_renderer.hpp"
#include "engine/graphics/renderer2d.hpp"
#include "engine/core/runtime.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/kit/scene_pieces.hpp"
#include "game/base/ui_style.hpp"
#include "game/levels/10_pool_ball/level_10.hpp"
#include "game/levels/10_pool_ball/level_10_key_cue.hpp"

namespace fo::game {

using namespace pool_table;

namespace {

// The table, in world units around the view's centre. The cushions' noses bound the
// cloth; the rails around them fill a 9:16 view's width with a little backdrop showing.
constexpr float W = kHalfWidth, H = kHalfLength;
constexpr float kCushionDepth = 0.35f;
constexpr float kRailWidth = 0.8f;
constexpr float kRailEdgeWidth = 0.06f;  // the lighter rim round the rail
constexpr float kBackWall = 0.55f;  // behind the pockets, beyond the cushions' noses
// Pocket mouths: how far each cushion stops short of a corner or the middle.
constexpr float kCornerMouth = 0.65f, kMiddleMouth = 0.6f;
constexpr float kCornerPocketAt = 0.12f, kCornerHoleRadius = 0.42f, kCornerPocketLook = 0.52f;
constexpr float kMiddlePocketAt = 0.32f, kMiddleHoleRadius = 0.3f, kMiddlePocketLook = 0.46f;
// Well over twice the jitter: no two balls touch before the break, so the cue ball's hit
// passes through the rack as a run of separate bounces (touching balls would take it as one
// heavy lump and hardly part).
constexpr float kRackGap = 0.04f;

constexpr Color kCloth = Color::rgb(32, 158, 112);
constexpr Color kClothLine = Color::rgb(70, 184, 140);
constexpr Color kCushion = Color::rgb(22, 122, 86);
constexpr Color kRail = Color::rgb(46, 50, 72);
constexpr Color kRailEdge = Color::rgb(70, 76, 104);
constexpr Color kPocket = Color::rgb(14, 16, 22);
constexpr Color kPocketRim = Color::rgb(30, 32, 44);
constexpr Color kDiamond = Color::rgb(236, 232, 220);
constexpr Color kCueBall = Color::rgb(250, 250, 246);
constexpr Color kBlack = Color::rgb(24, 24, 30);
constexpr Color kCueStick = Color::rgb(240, 200, 120);

// Drawing order, back to front.
enum Layer {
    kBackdrop = -100,
    kRailLayer = 0,
    kClothLayer = 1,
    kClothMarks = 2,
    kPocketLayer = 3,
    kCushionLayer = 4,
    kHint = 8,
    kBallLayer = 10,
    kBallMarks = 11,
    kLines = 20,
    kCounter = 30,
    kCounterText = 31,
};

// --- The table ---------------------------------------------------------------------------------

// A cushion as a trapezoid: its nose along the cloth from `a` to `b`, its back `depth`
// further out (along `out`), the ends cut at 45 degrees into the pocket mouths.
void cushion(GameObject& table, const std::string& name, Vec2 a, Vec2 b, Vec2 out) {
    Vec2 along = (b - a).normalized();
    std::vector<Vec2> pts = {a, b, b + out * kCushionDepth + along * kCushionDepth,
                             a + out * kCushionDepth - along * kCushionDepth};
    GameObject& g = child(table, name);
    PolygonCollider2D& c = g.addComponent<PolygonCollider2D>();
    c.setPoints(pts);
    c.setMaterial({0.1f, kCushionBounce});
    polygon(g, pts, kCushion, kCushionLayer);
}

void buildCushions(GameObject& table) {
    for (float sx : {-1.0f, 1.0f}) {
        // The long sides, each in two halves around its middle pocket.
        for (float sy : {-1.0f, 1.0f}) {
            Vec2 a{sx * W, sy * kMiddleMouth}, b{sx * W, sy * (H - kCornerMouth)};
            // Points go round the same way whatever the side, so the polygon is never inside out.
            if ((sx > 0) != (sy > 0)) std::swap(a, b);
            cushion(table, "Cushion side " + std::to_string(int(sx)) + " " + std::to_string(int(sy)), a, b,
                    {sx, 0});
        }
    }
    for (float sy : {-1.0f, 1.0f}) {
        Vec2 a{-(W - kCornerMouth), sy * H}, b{W - kCornerMouth, sy * H};
        if (sy > 0) std::swap(a, b);
        cushion(table, "Cushion end " + std::to_string(int(sy)), a, b, {0, sy});
    }
    // Behind the pockets: nothing leaves the table.
    GameObject& walls = child(table, "Back walls");
    EdgeCollider2D& e = walls.addComponent<EdgeCollider2D>();
    float x = W + kBackWall, y = H + kBackWall;
    e.setPoints({{-x, -y}, {x, -y}, {x, y}, {-x, y}}, true);
    e.setMaterial({0.1f, kCushionBounce});
}

void pocket(GameObject& table, Level_10& level, const std::string& name, Vec2 at, float holeRadius,
            float lookRadius) {
    GameObject& g = child(table, name, at);
    g.tag = "Hole";
    CircleCollider2D& c = g.addComponent<CircleCollider2D>();
    c.setRadius(holeRadius);
    c.setTrigger(true);
    disc(g, {}, lookRadius + 0.08f, kPocketRim, kPocketLayer);
    disc(g, {}, lookRadius, kPocket, kPocketLayer);
    level.allHoles.push_back(g.handle());
}

void buildPockets(GameObject& table, Level_10& level) {
    // Scene order is the tie-break order of the pocket searches: red's end first.
    float c = kCornerPocketAt;
    pocket(table, level, "Hole bottom left", {-(W + c), -(H + c)}, kCornerHoleRadius, kCornerPocketLook);
    pocket(table, level, "Hole bottom right", {W + c, -(H + c)}, kCornerHoleRadius, kCornerPocketLook);
    pocket(table, level, "Hole middle left", {-(W + kMiddlePocketAt), 0}, kMiddleHoleRadius, kMiddlePocketLook);
    pocket(table, level, "Hole middle right", {W + kMiddlePocketAt, 0}, kMiddleHoleRadius, kMiddlePocketLook);
    pocket(table, level, "Hole top left", {-(W + c), H + c}, kCornerHoleRadius, kCornerPocketLook);
    pocket(table, level, "Hole top right", {W + c, H + c}, kCornerHoleRadius, kCornerPocketLook);
}

// A band round a rectangle, from `from` to `to` outside its edges, its corners rounded
// about the rectangle's own corners. Drawn as four strips and four quarter rings, so no
// pixel under the band's inside is filled: on the software renderer the table's fill is
// most of a frame's cost, and a solid box under the cloth would be filled for nothing.
void band(GameObject& g, Vec2 half, float from, float to, Color color, int order) {
    // Each piece runs a hair into its corners and inward over what lies inside it, so no
    // seam of the backdrop shows between neighbours.
    constexpr float kOverlap = 0.02f;
    from -= kOverlap;
    float depth = to - from;
    float mid = (from + to) / 2;
    for (float s : {-1.0f, 1.0f}) {
        box(g, {0, s * (half.y + mid)}, {2 * half.x + 2 * kOverlap, depth}, color, order);
        box(g, {s * (half.x + mid), 0}, {depth, 2 * half.y + 2 * kOverlap}, color, order);
    }
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f}) {
            ShapeRenderer& corner = shape(g, ShapeRenderer::Shape::Arc, color, order);
            corner.offset = {sx * half.x, sy * half.y};
            corner.innerRadius = std::max(from, 0.0f);
            corner.radius = to;
            // The quarter that faces out of this corner.
            corner.startDeg = sx > 0 ? (sy > 0 ? 0.0f : 270.0f) : (sy > 0 ? 90.0f : 180.0f);
            corner.sweepDeg = 90;
        }
}

void buildTableLook(GameObject& table) {
    GameObject& rail = child(table, "Rail");
    Vec2 cloth{W + kCushionDepth, H + kCushionDepth};
    float railBand = kRailWidth - kCushionDepth;
    band(rail, cloth, 0, railBand, kRail, kRailLayer);
    band(rail, cloth, railBand, railBand + kRailEdgeWidth, kRailEdge, kRailLayer);
    GameObject& clothLook = child(table, "Cloth");
    box(clothLook, {}, 2 * cloth, kCloth, kClothLayer);
    // The head string and the two spots: where the cue ball starts and the rack's apex.
    GameObject& marks = child(table, "Marks");
    ShapeRenderer& line = shape(marks, ShapeRenderer::Shape::Line, kClothLine, kClothMarks);
    line.points = {{-W, -H / 2}, {W, -H / 2}};
    line.width = 0.04f;
    disc(marks, {0, -H / 2}, 0.07f, kClothLine, kClothMarks);
    disc(marks, {0, H / 2}, 0.07f, kClothLine, kClothMarks);
    // Diamonds on the rails, every eighth of the length and every quarter of the width.
    GameObject& diamonds = child(table, "Diamonds");
    float rx = W + kCushionDepth + (kRailWidth - kCushionDepth) / 2 + 0.05f;
    float ry = H + kCushionDepth + (kRailWidth - kCushionDepth) / 2 + 0.05f;
    for (int i = 1; i < 8; ++i) {
        if (i == 4) continue;  // the middle pockets
        float y = -H + 2 * H * float(i) / 8;
        disc(diamonds, {-rx, y}, 0.06f, kDiamond, kRailLayer);
        disc(diamonds, {rx, y}, 0.06f, kDiamond, kRailLayer);
    }
    for (int i = 1; i < 4; ++i) {
        float x = -W + 2 * W * float(i) / 4;
        disc(diamonds, {x, -ry}, 0.06f, kDiamond, kRailLayer);
        disc(diamonds, {x, ry}, 0.06f, kDiamond, kRailLayer);
    }
}

// --- The balls ---------------------------------------------------------------------------------

Rigidbody2D& ballBody(GameObject& g, float radius, bool trigger) {
    Rigidbody2D& rb = g.addComponent<Rigidbody2D>();
    rb.setMass(kBallMass);
    rb.setGravityScale(0);  // seen from above: the cloth holds the balls up
    rb.setLinearDrag(kBallDrag);
    rb.setAngularDrag(kBallDrag);
    rb.setFreezeRotation(true);  // a flat ball looks the same turned; spin would only cost
    CircleCollider2D& c = g.addComponent<CircleCollider2D>();
    c.setRadius(radius);
    c.setTrigger(trigger);
    c.setMaterial({0.05f, kBallBounce});
    return rb;
}

// Red balls are plain; blue balls carry a white ring, so the sides differ by more than
// colour; the black carries its number.
void ballLook(GameObject& g, BallKind kind) {
    float r = kBallRadius;
    Color face = kind == BallKind::Red ? style::kRed : kind == BallKind::Blue ? style::kBlue : kBlack;
    Color edge = kind == BallKind::Red ? style::kRedDeep : kind == BallKind::Blue ? style::kBlueDeep : Colors::black;
    disc(g, {}, r, edge, kBallLayer);
    disc(g, {}, r * 0.86f, face, kBallLayer);
    if (kind == BallKind::Blue) {
        ring(g, {}, r * 0.36f, r * 0.62f, Colors::white, kBallMarks);
    }
    if (kind == BallKind::Black) {
        disc(g, {}, r * 0.45f, Colors::white, kBallMarks);
        text(g, "8", r * 0.7f, kBlack, kBallMarks);
    }
    disc(g, {-r * 0.35f, r * 0.35f}, r * 0.16f, Colors::white.withAlpha(0.55f), kBallMarks);
}

Level_10_Ball& makeBall(Level_10& level, BallKind kind, Vec2 at, int number) {
    GameObject* table = level.gameObject().find("Table");
    GameObject& parent = table ? *table : level.gameObject();
    const char* colour = kind == BallKind::Red ? "Red" : kind == BallKind::Blue ? "Blue" : "Black";
    GameObject& g = child(parent, std::string(colour) + " ball " + std::to_string(number), at);
    Rigidbody2D& rb = ballBody(g, kBallRadius, false);
    ballLook(g, kind);
    Level_10_Ball& b = g.addComponent<Level_10_Ball>();
    b.level = Handle<Level_10>(&level);
    b.isRed = kind == BallKind::Red;
    b.isBlack = kind == BallKind::Black;
    b.rb = Handle<Rigidbody2D>(&rb);
    return b;
}

void buildCueBall(GameObject& root, Level_10& level) {
    // Nearer the viewer than the object balls, so a press on it is never taken by a ball
    // lying inside its wide waiting collider.
    GameObject& g = child(root, "CueBall", {0, -H / 2}, -1);
    Rigidbody2D& rb = ballBody(g, Level_10_CueBall::kWaitRadius, true);
    Level_10_CueBall& cue = g.addComponent<Level_10_CueBall>();
    g.addComponent<Level_10_KeyCue>().cue = Handle<Level_10_CueBall>(&cue);
    cue.level = Handle<Level_10>(&level);
    cue.rb = Handle<Rigidbody2D>(&rb);
    cue.circleCollider = Handle<CircleCollider2D>(g.getComponent<CircleCollider2D>());
    cue.power = kShotPower;
    cue.minPower = {-kPullLimit, -kPullLimit};
    cue.maxPower = {kPullLimit, kPullLimit};
    cue.startPosition = g.transform().position();
    cue.clothReach = {W - kBallRadius, H - kBallRadius};

    GameObject& hint = child(g, "tapImage");
    ring(hint, {}, Level_10_CueBall::kWaitRadius - 0.07f, Level_10_CueBall::kWaitRadius,
         Colors::white.withAlpha(0.55f), kHint);
    disc(hint, {}, Level_10_CueBall::kWaitRadius - 0.07f, Colors::white.withAlpha(0.12f), kHint);
    cue.tapImage = hint.handle();

    GameObject& look = child(g, "Sprite");
    disc(look, {}, kBallRadius, Color::rgb(196, 196, 188), kBallLayer);
    disc(look, {}, kBallRadius * 0.88f, kCueBall, kBallLayer);
    disc(look, {-kBallRadius * 0.35f, kBallRadius * 0.35f}, kBallRadius * 0.16f, Colors::white, kBallMarks);
    cue.sprite = look.handle();

    // The pull, drawn as the cue behind the ball, and the line the ball will take.
    GameObject& pull = child(root, "lineRenderer");
    LineRenderer& stick = pull.addComponent<LineRenderer>();
    stick.useWorldSpace = true;
    stick.startWidth = 0.1f;
    stick.endWidth = 0.2f;
    stick.startColor = kCueStick;
    stick.endColor = Color::rgb(150, 96, 50);
    stick.sortingOrder = kLines;
    cue.lineRenderer = Handle<LineRenderer>(&stick);
    GameObject& aim = child(root, "lineRendererDir");
    LineRenderer& guide = aim.addComponent<LineRenderer>();
    guide.useWorldSpace = true;
    guide.startWidth = 0.09f;
    guide.endWidth = 0.03f;
    guide.startColor = Colors::white.withAlpha(0.95f);
    guide.endColor = Colors::white.withAlpha(0.15f);
    guide.sortingOrder = kLines;
    cue.lineRendererDir = Handle<LineRenderer>(&guide);

    level.cueBall = Handle<Level_10_CueBall>(&cue);
}

// --- The counts --------------------------------------------------------------------------------

// Each side's count at its own end: the side's name, a ball of its kind and the number
// potted, and, on the table side of it, "Your shot" for when this side is to play. Blue's
// is turned to read from the top.
Handle<TextRenderer> counter(GameObject& root, const char* name, const char* caption, BallKind kind, bool top,
                             Handle<GameObject>& yourShot) {
    GameObject& g = child(root, name);
    if (top) g.transform().setLocalRotationZ(180);
    Color color = kind == BallKind::Red ? style::kRed : style::kBlue;
    roundedBox(g, {}, {3.2f, 0.76f}, 0.38f, color, kCounter);
    text(child(g, "Caption", {-0.4f, 0}), caption, 0.36f, Colors::white, kCounterText);
    GameObject& mark = child(g, "Ball", {-1.3f, 0});
    disc(mark, {}, 0.24f, Colors::white, kCounterText);
    disc(mark, {}, 0.18f, color, kCounterText + 1);
    if (kind == BallKind::Blue) {
        ring(mark, {}, 0.07f, 0.12f, Colors::white, kCounterText + 2);
    }
    GameObject& number = child(g, "Count", {0.95f, 0});
    disc(number, {}, 0.3f, Colors::white, kCounterText);
    TextRenderer& count = text(number, "0", 0.4f, color, kCounterText + 1);
    zoomsOnTrigger(number);
    GameObject& shot = child(g, "YourShot", {0, 0.72f});
    text(shot, "Your shot", 0.34f, color, kCounterText);
    shot.setActive(false);
    yourShot = shot.handle();
    return Handle<TextRenderer>(&count);
}

// The shared "your turn" hands stand by default where the cue ball waits for the break;
// move them toward each end. They belong to this scene, which a reload replaces.
void placeTurnMarkers(Runtime& rt) {
    UIManager* ui = UIManager::Instance(rt);
    if (!ui) return;
    auto place = [](const Handle<GameObject>& marker, float at) {
        RectTransform* r = marker.get() ? marker.get()->getComponent<RectTransform>() : nullptr;
        if (r) r->anchorMin.y = r->anchorMax.y = at;
    };
    place(ui->yourTurn_Red_Hand, 0.16f);
    place(ui->yourTurn_Blue_Hand, 0.84f);
}

}  // namespace

void buildLevel10(GameObject& root) {
    Level_10& level = root.addComponent<Level_10>();
    level.camSize = kCamSize;
    level.ballHits = {{"hit", 0.8f, 1.6f}, {"hit", 0.8f, 1.8f}, {"tick", 0.9f, 0.9f}};
    level.potClip = {"pop", 1, 0.6f};

    GameObject& bg = child(root, "Background");
    ShapeRenderer& bgShape = box(bg, {}, {80, 120}, Color::rgb(240, 240, 240), kBackdrop);
    level.bgSprite = Handle<ShapeRenderer>(&bgShape);

    GameObject& table = child(root, "Table");
    buildTableLook(table);
    buildPockets(table, level);
    buildCushions(table);
    buildCueBall(root, level);

    level.rack = standardRack({0, H / 2}, {0, 1}, kBallRadius, kRackGap);
    level.makeBall = makeBall;
    level.rackJitter = kRackJitter;
    level.counterInset = kCounterInset;

    level.redWinText = counter(root, "RedCount", "RED", BallKind::Red, false, level.redYourShot);
    level.blueWinText = counter(root, "BlueCount", "BLUE", BallKind::Blue, true, level.blueYourShot);

    placeTurnMarkers(root.scene().runtime());

    GameObject& ai = child(root, "AI");
    Level_10_AI& computer = ai.addComponent<Level_10_AI>();
    computer.gameController = Handle<Level_10>(&level);
    level.aiController = Handle<Level_10_AI>(&computer);
}

SpriteRecipe drawLevel10() {
    SpriteRecipe r;
    r.add(SpriteRoundedRect{Rect{-0.72f, -1, 1.44f, 2}, 0.2f, kRail});
    r.add(SpriteRect{Rect{-0.56f, -0.84f, 1.12f, 1.68f}, kCloth});
    for (float x : {-0.56f, 0.56f})
        for (float y : {-0.84f, 0.0f, 0.84f}) r.add(SpriteCircle{{x, y}, 0.13f, kPocket});
    const std::array<std::pair<Vec2, Color>, 6> balls = {{{{0, 0.3f}, style::kRed},
                                                          {{-0.12f, 0.5f}, style::kBlue},
                                                          {{0.12f, 0.5f}, style::kRed},
                                                          {{-0.24f, 0.7f}, style::kRed},
                                                          {{0, 0.7f}, kBlack},
                                                          {{0.24f, 0.7f}, style::kBlue}}};
    for (const auto& [at, c] : balls) r.add(SpriteCircle{at, 0.11f, c});
    r.add(SpriteCircle{{0, -0.45f}, 0.11f, kCueBall});
    r.add(SpriteLine{{0, -0.58f}, {0, -0.95f}, 0.06f, kCueStick});
    return r;
}

}  // namespace fo::game
