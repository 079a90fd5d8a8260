/*
 * Puts the arena together from drawn shapes, colliders and components, and draws the mode's small
 * picture. buildLevel20 adds the Level_20 component to the root first, because the runners and the
 * computer each take a handle to it, and then stores handles to the walls, grid, runners, computer
 * and canvas in it. The tiles are not made directly: the grid receives a function and calls it for
 * each cell when it is enabled. Mines, blasts and runner pictures are children of the objects that
 * carry the colliders, so they can be turned, scaled or hidden without touching the physics.
 */
#include "game/levels/20_mines_are_coming/level_20_scene.hpp"

#include <cmath>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/graphics/renderer2d.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_builder.hpp"
#include "game/base/multi_rez.hpp"
#include "game/base/ui_style.hpp"
#include "game/kit/scene_pieces.hpp"
#include "game/levels/20_mines_are_coming/level_20.hpp"
#include "game/levels/20_mines_are_coming/level_20_tile.hpp"

namespace fo::game {

using namespace minefield;

namespace {

constexpr Color kGround = Color::rgb(118, 142, 92);
constexpr Color kGroundDark = Color::rgb(96, 118, 74);
constexpr Color kGroundLight = Color::rgb(146, 166, 112);
constexpr Color kRim = Color::rgb(62, 72, 50);
constexpr Color kRimLight = Color::rgb(170, 180, 136);
constexpr Color kStoneEdge = Color::rgb(120, 112, 98);
constexpr Color kStone = Color::rgb(206, 196, 172);
constexpr Color kStoneTop = Color::rgb(224, 216, 194);
constexpr Color kStoneCrack = Color::rgb(168, 158, 136);
constexpr Color kMineBody = Color::rgb(48, 50, 60);
constexpr Color kMineShine = Color::rgb(110, 114, 130);
constexpr Color kMineLight = Color::rgb(255, 64, 48);
constexpr Color kFlame = Color::rgb(255, 140, 40);
constexpr Color kFlameCore = Color::rgb(255, 220, 90);

// Sorting orders: each tile draws its slab, mine and blast from its own drawing order, so
// lower rows sit over upper ones; the runners walk over the mines and under the blasts.
enum Layer {
    kGroundLayer = -100,
    kGroundMarks = -95,
    kStartPads = -90,
    kRimLayer = -80,
    kSlabs = 0,        // + 2 x drawing order
    // Orders 5 to 13 give 55 to 81, under the runner's shadow at 90. A twelfth tile would have
    // order 16 and reach 90, level with that shadow, so a bigger board needs these bases moved
    // apart.
    kMines = 40,       // + 3 x drawing order
    kRunnerShadow = 90,
    kRunnerBody = 92,
    kRunnerMarks = 94,
    // Orders 5 to 13 give 135 to 161, three values a tile, all above the runner's marks at 94.
    kBlasts = 120,     // + 3 x drawing order
};

// --- The ground and the walls ------------------------------------------------------------------

void buildGround(GameObject& root) {
    GameObject& ground = child(root, "Ground");
    box(ground, {}, {60, 80}, kGround, kGroundLayer);
    struct Patch {
        Vec2 at;
        float radius;
        Color color;
    };
    for (const Patch& p : {Patch{{-2.0f, 3.0f}, 0.8f, kGroundDark}, Patch{{2.1f, -3.2f}, 0.9f, kGroundDark},
                           Patch{{1.6f, 4.2f}, 0.6f, kGroundLight}, Patch{{-1.7f, -4.3f}, 0.6f, kGroundLight},
                           Patch{{2.4f, 0.2f}, 0.4f, kGroundLight}, Patch{{-2.5f, -0.6f}, 0.45f, kGroundDark}})
        disc(ground, p.at, p.radius, p.color.withAlpha(0.35f), kGroundMarks);
    for (Vec2 at : {Vec2{-2.3f, 2.4f}, Vec2{-0.6f, 2.7f}, Vec2{1.2f, 2.9f}, Vec2{2.5f, 2.5f}, Vec2{-1.1f, -2.6f},
                    Vec2{0.8f, -2.8f}, Vec2{2.3f, -2.5f}, Vec2{-2.5f, -2.9f}, Vec2{-0.3f, 4.4f}, Vec2{0.4f, -4.6f}})
        disc(ground, at, 0.05f, kGroundDark, kGroundMarks);
    // Each runner's start, painted on the ground.
    for (bool red : {true, false}) {
        const Vec2 at = red ? kRedStart : kBlueStart;
        const Color side = red ? style::kRed : style::kBlue;
        disc(ground, at, kRunnerRadius + 0.18f, side.withAlpha(0.16f), kStartPads);
        ring(ground, at, kRunnerRadius + 0.14f, kRunnerRadius + 0.2f, side.withAlpha(0.5f), kStartPads);
    }
}

// One wall along an edge, `out` pointing away from the arena: the camera fit moves it onto
// the view's edge; its collider lies beyond the edge and its rim just inside.
GameObject& wall(GameObject& root, const char* name, Vec2 out) {
    // `out` must be a unit vector along one axis: it places the wall, picks its long side, and its
    // sign decides which way the collider and the rim are shifted.
    GameObject& g = child(root, name, out * kCamSize);
    g.tag = "Boundary";
    const bool upright = out.x != 0;
    BoxCollider2D& c = g.addComponent<BoxCollider2D>();
    // The length of 40 is far more than the arena needs, so the corners stay closed when the walls
    // are moved to fit the view.
    c.setSize(upright ? Vec2{kWallThickness, 40} : Vec2{40, kWallThickness});
    // Half the thickness outward puts the collider's inner face right on the edge: 0.6 thick and
    // shifted by 0.3, it covers 0 to 0.6 beyond it.
    c.setOffset(out * (kWallThickness / 2));
    // Shifted 0.06 inward and 0.12 wide, the dark rim runs from the edge to 0.12 inside it; the
    // light line that follows lies just past it, from 0.125 to 0.155.
    box(g, out * -0.06f, upright ? Vec2{0.12f, 40} : Vec2{40, 0.12f}, kRim, kRimLayer);
    box(g, out * -0.14f, upright ? Vec2{0.03f, 40} : Vec2{40, 0.03f}, kRimLight.withAlpha(0.6f), kRimLayer);
    return g;
}

void buildWalls(GameObject& root, Level_20& level) {
    GameObject& left = wall(root, "LeftWall", {-1, 0});
    GameObject& right = wall(root, "RightWall", {1, 0});
    GameObject& bottom = wall(root, "BottomWall", {0, -1});
    GameObject& top = wall(root, "TopWall", {0, 1});
    level.isBounds = true;
    level.allBounds = {left.handle(), right.handle(), bottom.handle(), top.handle()};
}

// --- The tiles -----------------------------------------------------------------------------------

// A sea mine seen from above: a dark ball with studs all round and a red light on top.
void buildMine(GameObject& mine, int order) {
    // Three values are used from here: the studs at o, the ball over their inner ends at o + 1,
    // the shine and the light at o + 2. For order 5 these are 55, 56 and 57.
    const int o = kMines + 3 * order;
    for (int i = 0; i < 8; ++i) {
        // The step is an eighth of a turn in radians, so eight studs close the circle. Each tip
        // lies 0.34 out, 0.08 beyond the ball's edge at 0.26.
        const float a = float(i) * 0.785398f;
        const Vec2 tip{0.34f * std::cos(a), 0.34f * std::sin(a)};
        bar(mine, {}, tip, 0.09f, kMineBody, o);
        disc(mine, tip, 0.06f, kMineBody, o);
    }
    disc(mine, {}, 0.26f, kMineBody, o + 1);
    disc(mine, {-0.08f, 0.08f}, 0.07f, kMineShine, o + 2);
    disc(mine, {0.05f, -0.04f}, 0.08f, kMineLight, o + 2);
    disc(mine, {0.03f, -0.02f}, 0.03f, Colors::white.withAlpha(0.8f), o + 2);
}

// The blast: a ragged flame star with a hot core.
void buildBlast(GameObject& blast, int order) {
    const int o = kBlasts + 3 * order;
    std::vector<Vec2> outer, inner;
    for (int i = 0; i < 20; ++i) {
        const float a = float(i) * 0.314159f;
        // Even points lie far out and odd ones near, so 20 points 18 degrees apart make ten
        // spikes. The long ones reach 0.78, a little past the tile's half width of 0.7. The core's
        // points are turned a further 0.15 radians, so its spikes do not line up with the flame's.
        const float r = i % 2 ? 0.42f : 0.78f, q = i % 2 ? 0.26f : 0.5f;
        outer.push_back({r * std::cos(a), r * std::sin(a)});
        inner.push_back({q * std::cos(a + 0.15f), q * std::sin(a + 0.15f)});
    }
    polygon(blast, outer, kFlame.withAlpha(0.92f), o);
    polygon(blast, inner, kFlameCore, o + 1);
    disc(blast, {}, 0.16f, Colors::white.withAlpha(0.9f), o + 2);
}

TileTemplate tileTemplate() {
    // The function captures nothing, so the grid can keep it after buildLevel20 has returned and
    // call it again at each rebuild.
    return [](GameObject& parent, Vec2 at, int order) -> Level_20_Tile* {
        Scene& scene = parent.scene();
        Scene::ActivationBatch batch(scene);
        GameObject& g = scene.createObject("Tile " + std::to_string(order - Level_20_Grid::kFirstOrder), &parent);
        g.transform().setPosition(at);
        const int o = kSlabs + 2 * order;
        ShapeRenderer& slab = roundedBox(g, {}, {kTileSize, kTileSize}, 0.16f, kStoneEdge, o);
        roundedBox(g, {0, 0.03f}, {kTileSize - 0.12f, kTileSize - 0.14f}, 0.12f, kStone, o + 1);
        roundedBox(g, {0, 0.08f}, {kTileSize - 0.34f, kTileSize - 0.44f}, 0.1f, kStoneTop, o + 1);
        bar(g, {-0.5f, -0.42f}, {-0.28f, -0.3f}, 0.03f, kStoneCrack, o + 1);
        bar(g, {0.36f, 0.44f}, {0.5f, 0.26f}, 0.03f, kStoneCrack, o + 1);
        BoxCollider2D& box = g.addComponent<BoxCollider2D>();
        box.setSize({kTileSize, kTileSize});
        box.setTrigger(true);
        // The box starts off because an enabled box is what marks a tile as armed; ActivateMine
        // turns it on.
        box.setEnabled(false);
        GameObject& mine = child(g, "Mine");
        // The mine's object should stay at scale 1, since the tile's stopPulse resets it to that.
        // A bigger mine has to come from bigger shapes.
        buildMine(mine, order);
        mine.setActive(false);
        GameObject& blast = child(g, "Explosion");
        buildBlast(blast, order);
        blast.setActive(false);
        Level_20_Tile& tile = g.addComponent<Level_20_Tile>();
        tile._renderer = Handle<ShapeRenderer>(&slab);
        tile._mine = mine.handle();
        tile._explosion = blast.handle();
        tile._boxCollider = Handle<BoxCollider2D>(&box);
        return &tile;
    };
}

// --- The runners ----------------------------------------------------------------------------

// A runner from above: a round body in the side's colour, a head and two hands in front
// (along +y of the picture). Blue's carries a white ring, so the sides differ by more than
// colour.
void buildRunnerPicture(GameObject& picture, bool red) {
    const Color deep = red ? style::kRedDeep : style::kBlueDeep;
    const Color face = red ? style::kRed : style::kBlue;
    const Color light = red ? style::kRedLight : style::kBlueLight;
    disc(picture, {0.03f, -0.04f}, kRunnerRadius + 0.02f, Colors::black.withAlpha(0.25f), kRunnerShadow);
    // The hands lie about 0.26 from the centre with a radius of 0.08, so they show some 0.04 past
    // the body's edge at 0.3.
    for (float x : {-0.2f, 0.2f}) disc(picture, {x, 0.16f}, 0.08f, deep, kRunnerBody);
    disc(picture, {}, kRunnerRadius, deep, kRunnerBody);
    disc(picture, {}, kRunnerRadius - 0.05f, face, kRunnerMarks);
    disc(picture, {0, 0.06f}, 0.13f, light, kRunnerMarks);
    disc(picture, {0, 0.12f}, 0.04f, deep, kRunnerMarks);
    if (!red) ring(picture, {}, 0.17f, 0.21f, Colors::white, kRunnerMarks);
}

Level_20_Character& runner(GameObject& root, Level_20& level, bool red) {
    const Vec2 start = red ? kRedStart : kBlueStart;
    GameObject& g = child(root, red ? "RedCharacter" : "BlueCharacter", start);
    g.tag = "Player";
    Rigidbody2D& rb = g.addComponent<Rigidbody2D>();
    rb.setGravityScale(0);  // seen from above
    rb.setFreezeRotation(true);
    rb.setMass(1);
    CircleCollider2D& body = g.addComponent<CircleCollider2D>();
    body.setRadius(kRunnerRadius);
    body.setMaterial({0, 0});
    GameObject& picture = child(g, "Base");
    buildRunnerPicture(picture, red);
    // Blue's picture is turned to face the top end.
    if (!red) picture.transform().setLocalRotationZ(180);
    // Its _joystick is not set here; buildLevel20 fills it in once the canvas exists.
    Level_20_Character& c = g.addComponent<Level_20_Character>();
    c.level = Handle<Level_20>(&level);
    c.isRedBomber = red;
    c._rb = Handle<Rigidbody2D>(&rb);
    c._collider = Handle<CircleCollider2D>(&body);
    c._base = picture.handle();
    c.startPosition = start;
    return c;
}

// A joystick in its side's corner: red's bottom left, blue's top right, turned to face blue.
Joystick& stick(GameObject& canvasObject, bool red) {
    Joystick& j = makeJoystick(canvasObject, red ? "RedJoystick" : "BlueJoystick", JoystickMode::Floating);
    const Vec2 anchor{red ? 0.0f : 1.0f, red ? 0.0f : 1.0f};
    // The zone's centre lies half its size in from the corner: red's 400-unit square runs from 0
    // to 400 on both axes, and blue's fills the last 400 before the opposite corner.
    const Vec2 at{(red ? 1 : -1) * kStickZone / 2, (red ? 1 : -1) * kStickZone / 2};
    RectTransform& r = rectOf(j);
    r.setAnchored(anchor, {0.5f, 0.5f}, at, {kStickZone, kStickZone});
    if (!red) style::turnForBlue(r);
    const Color side = red ? style::kRed : style::kBlue;
    j.ringRadius = 110;
    j.knobRadius = 48;
    j.deadZone = 0.15f;
    j.ringColor = side.withAlpha(0.85f);
    j.knobColor = Colors::white.withAlpha(0.92f);
    style::placeLabel(j.gameObject(), "Caption", "RUN", 30, Colors::white.withAlpha(0.92f), {0.5f, 0}, {0, 34},
                      {300, 44});
    return j;
}

}  // namespace

void buildLevel20(GameObject& root) {
    Level_20& level = root.addComponent<Level_20>();
    level.camSize = kCamSize;
    level._explosionClip = {"explosion", 0.9f, 1.0f};

    buildGround(root);
    buildWalls(root, level);

    // The board is built when its object comes alive, from a template kept outside it.
    GameObject& board = child(root, "Grid");
    // BuildGrid destroys every child of this object, so nothing else can be kept under it. The
    // values below have to be set before the grid's onEnable runs: without a template it leaves
    // the board empty.
    Level_20_Grid& grid = board.addComponent<Level_20_Grid>();
    grid.rows = kRows;
    grid.columns = kColumns;
    grid.spacingX = grid.spacingY = kSpacing;
    grid.tileTemplate = tileTemplate();
    level.grid = Handle<Level_20_Grid>(&grid);

    Level_20_Character& red = runner(root, level, true);
    Level_20_Character& blue = runner(root, level, false);
    level.redCharacter = Handle<Level_20_Character>(&red);
    level.blueCharacter = Handle<Level_20_Character>(&blue);

    GameObject& ai = child(root, "AI");
    Level_20_AI& computer = ai.addComponent<Level_20_AI>();
    computer.level = Handle<Level_20>(&level);
    // Copied from the level, so this must come after the runners' handles are stored there.
    computer._blueCharacter = level.blueCharacter;
    computer._error = kStopError;
    level.aiController = Handle<Level_20_AI>(&computer);
    ai.setActive(false);  // woken when a match against the computer starts

    Canvas& canvas = controlsCanvas(root);
    GameObject& canvasObject = canvas.gameObject();
    red._joystick = Handle<Joystick>(&stick(canvasObject, true));
    blue._joystick = Handle<Joystick>(&stick(canvasObject, false));
    level.myCanvas = Handle<Canvas>(&canvas);
}

SpriteRecipe drawLevel20() {
    SpriteRecipe r;
    r.add(SpriteRoundedRect{Rect{-1, -1, 2, 2}, 0.12f, kRim});
    r.add(SpriteRect{Rect{-0.9f, -0.9f, 1.8f, 1.8f}, kGround});
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            // Tiles are 0.5 wide with gaps of 0.06, which puts their centres at -0.57, -0.01 and
            // 0.55. The mines, the blast and the runners below are placed by those numbers written
            // out, so a change here must be carried over to them.
            const float x = -0.82f + 0.56f * float(col), y = -0.82f + 0.56f * float(row);
            r.add(SpriteRoundedRect{Rect{x, y, 0.5f, 0.5f}, 0.07f, kStoneEdge});
            r.add(SpriteRoundedRect{Rect{x + 0.04f, y + 0.05f, 0.42f, 0.41f}, 0.06f, kStone});
        }
    // Mines on most tiles, one blowing up, and a runner on each safe one.
    for (Vec2 at : {Vec2{-0.57f, -0.57f}, Vec2{0.55f, -0.57f}, Vec2{-0.01f, -0.01f}, Vec2{0.55f, 0.55f}}) {
        r.add(SpriteCircle{at, 0.13f, kMineBody});
        r.add(SpriteCircle{at + Vec2{0.02f, -0.02f}, 0.045f, kMineLight});
    }
    std::vector<Vec2> star;
    for (int i = 0; i < 16; ++i) {
        // Sixteen points 22.5 degrees apart, alternating between 0.3 and 0.16, make eight spikes
        // whose tips reach 0.05 past the tile's half width of 0.25.
        const float a = float(i) * 0.392699f, rr = i % 2 ? 0.16f : 0.3f;
        star.push_back(Vec2{-0.57f, 0.55f} + Vec2{rr * std::cos(a), rr * std::sin(a)});
    }
    r.add(SpritePolygon{star, kFlame});
    r.add(SpriteCircle{{-0.57f, 0.55f}, 0.1f, kFlameCore});
    for (bool red : {true, false}) {
        const Vec2 at = red ? Vec2{-0.01f, -0.57f} : Vec2{-0.01f, 0.55f};
        r.add(SpriteCircle{at, 0.17f, red ? style::kRedDeep : style::kBlueDeep});
        r.add(SpriteCircle{at, 0.13f, red ? style::kRed : style::kBlue});
        // The head is shifted up for red and down for blue, so both runners face the middle of the
        // board.
        r.add(SpriteCircle{at + Vec2{0, red ? 0.03f : -0.03f}, 0.06f, red ? style::kRedLight : style::kBlueLight});
    }
    return r;
}

}  // namespace fo::game
