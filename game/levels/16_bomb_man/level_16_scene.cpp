/*
 * Builds the whole arena from one layout, so that floor, colliders, bricks and path nodes agree
 * about each cell. The level component comes first because the bricks, graph and bombers are tied
 * to it as they are made. The bombers follow, and the slime controller, the computer bomber and
 * the on-screen controls are then wired to them through handles. Nothing here starts a match: it
 * creates objects, fills in their values and leaves the bombers' Init to be called later.
 */
#include "game/levels/16_bomb_man/level_16_scene.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/ui/ui_builder.hpp"
#include "game/base/multi_rez.hpp"
#include "game/kit/scene_pieces.hpp"
#include "game/base/ui_style.hpp"
#include "game/levels/16_bomb_man/arena_pictures.hpp"
#include "game/levels/16_bomb_man/arena_pieces.hpp"
#include "game/levels/16_bomb_man/arena_renderers.hpp"
#include "game/levels/16_bomb_man/arena_tags.hpp"
#include "game/levels/16_bomb_man/ground_tilemap.hpp"
#include "game/levels/16_bomb_man/level_16.hpp"
#include "game/levels/16_bomb_man/level_16_ai.hpp"
#include "game/levels/16_bomb_man/level_16_bomb_man.hpp"
#include "game/levels/16_bomb_man/level_16_brick.hpp"
#include "game/levels/16_bomb_man/level_16_slime_controller.hpp"

namespace fo::game {

using namespace bomber;

namespace {

// The arena's 9 tiles fill most of a 9:16 screen's width; what is left above and below
// holds each side's joystick and bomb button.
constexpr float kCamSize = 9.4f;
// Human bombers walk at a pace the maze can be steered at; the computer keeps its own.
constexpr float kBomberSpeed = 4.0f;
// Narrower than the one-unit tile: centred in a corridor, a bomber has (1 - 0.76) / 2 = 0.12 free
// on each side, which lets it turn in without being exactly on the line.
constexpr float kBomberBox = 0.76f;

constexpr Color kBackdropColor = Color::rgb(40, 44, 62);
constexpr Color kFrameColor = Color::rgb(24, 26, 38);

// Makes a collider with neither a picture nor a rigid body; the walls are drawn separately by
// WallTiles.
void staticBox(GameObject& parent, const std::string& name, Vec2 centre, Vec2 size, int layer) {
    GameObject& g = child(parent, name, centre);
    g.layer = layer;
    g.addComponent<BoxCollider2D>().setSize(size);
}

void buildBackdrop(GameObject& root, const ArenaLayout& layout) {
    // The whole view, whatever the screen's shape.
    box(child(root, "Backdrop"), {}, {60, 80}, kBackdropColor, bomber_order::kBackdrop);
    // The extra 0.4 shows as a rim of 0.2 on each side; for 9 columns the frame is 9.4 wide.
    roundedBox(child(root, "Frame"), {}, {float(layout.columns()) + 0.4f, float(layout.rows()) + 0.4f}, 0.3f,
               kFrameColor, bomber_order::kFrame);
}

// Cells are counted from the arena's centre, so both loops run from minus half to plus half
// inclusive: a half width of 4 gives 9 columns. Brick cells count as walkable and get floor too,
// so there is ground to lay a bomb on once the brick is broken.
GroundTilemap& buildFloor(GameObject& root, const ArenaLayout& layout) {
    GameObject& g = child(root, "Floor");
    GroundTilemap& ground = g.addComponent<GroundTilemap>();
    ground.sortingOrder = bomber_order::kFloor;
    ground.setBounds({-layout.halfWidth(), -layout.halfHeight()}, {layout.halfWidth(), layout.halfHeight()});
    for (int y = -layout.halfHeight(); y <= layout.halfHeight(); ++y)
        for (int x = -layout.halfWidth(); x <= layout.halfWidth(); ++x)
            if (layout.walkable({x, y})) ground.SetTile({x, y});
    return ground;
}

void buildWalls(GameObject& root, const ArenaLayout& layout) {
    GameObject& walls = child(root, "Walls");
    WallTiles& tiles = walls.addComponent<WallTiles>();
    tiles.sortingOrder = bomber_order::kWall;
    tiles.cells = layout.cellsOf(Tile::Wall);
    // The border as four long boxes, the pillars one box each.
    float w = float(layout.columns()), h = float(layout.rows());
    // Each border box is centred on the outermost row or column and is one unit thick. With a half
    // width of 4 the left one covers x from -4.5 to -3.5. The boxes overlap at the corners.
    float hx = float(layout.halfWidth()), hy = float(layout.halfHeight());
    staticBox(walls, "Top", {0, hy}, {w, 1}, kWallLayer);
    staticBox(walls, "Bottom", {0, -hy}, {w, 1}, kWallLayer);
    staticBox(walls, "Left", {-hx, 0}, {1, h}, kWallLayer);
    staticBox(walls, "Right", {hx, 0}, {1, h}, kWallLayer);
    for (TileCell c : tiles.cells) {
        // Border cells are in the drawn list as well, but the four long boxes already cover them,
        // so only inner pillars get a box of their own.
        if (std::abs(c.x) == layout.halfWidth() || std::abs(c.y) == layout.halfHeight()) continue;
        staticBox(walls, "Pillar " + std::to_string(c.x) + " " + std::to_string(c.y), ArenaLayout::centre(c), {1, 1},
                  kWallLayer);
    }
}

// Each brick carries its whole picture and its debris from the start, with the debris switched
// off, so breaking it needs no new objects. The returned container is what the computer bomber is
// given to look for bricks in.
GameObject& buildBricks(GameObject& root, const ArenaLayout& layout, Level_16& level) {
    GameObject& bricks = child(root, "Bricks");
    for (TileCell c : layout.cellsOf(Tile::Brick)) {
        GameObject& g = child(bricks, "Brick " + std::to_string(c.x) + " " + std::to_string(c.y), ArenaLayout::centre(c));
        g.tag = kBrickTag;
        g.layer = kBrickLayer;
        g.addComponent<BoxCollider2D>().setSize({1, 1});
        Level_16_Brick& brick = g.addComponent<Level_16_Brick>();
        brick.level = Handle<Level_16>(&level);
        GameObject& pic = child(g, "Picture");
        picture(pic, brickPicture(), bomber_order::kBrick);
        brick._renderer = pic.handle();
        GameObject& debris = child(g, "Debris");
        const Vec2 chips[4] = {{-0.2f, 0.18f}, {0.22f, 0.15f}, {-0.18f, -0.2f}, {0.2f, -0.16f}};
        for (int i = 0; i < 4; ++i) picture(child(debris, "Chip " + std::to_string(i), chips[i]), brickChip(), bomber_order::kBrick);
        debris.setActive(false);
        brick.brokenBricks = debris.handle();
    }
    return bricks;
}

// One node per walkable tile, joined to its side neighbours; nodes under bricks start closed.
void buildPathGraph(Level_16& level, const ArenaLayout& layout) {
    // Maps each cell to its node number, row by row from the lowest, with -1 for a cell that has
    // no node. With 9 columns, the first cell of the second row has index 9.
    std::vector<int> nodeAt(size_t(layout.columns() * layout.rows()), -1);
    auto index = [&](int x, int y) { return size_t((x + layout.halfWidth()) + (y + layout.halfHeight()) * layout.columns()); };
    for (int y = -layout.halfHeight(); y <= layout.halfHeight(); ++y)
        for (int x = -layout.halfWidth(); x <= layout.halfWidth(); ++x)
            if (layout.walkable({x, y}))
                nodeAt[index(x, y)] = level.pathFinder.addNode(ArenaLayout::centre({x, y}), layout.at({x, y}) != Tile::Brick);
    // A second pass, because a cell's right and upper neighbours have no node number yet while the
    // first is running. Looking only right and up joins each pair once.
    for (int y = -layout.halfHeight(); y <= layout.halfHeight(); ++y)
        for (int x = -layout.halfWidth(); x <= layout.halfWidth(); ++x) {
            int here = nodeAt[index(x, y)];
            if (here < 0) continue;
            // The contains test has to come before the index: with a half width of 4, x + 1 = 5
            // would land on the first cell of the next row, or past the end of the table.
            if (layout.contains({x + 1, y}) && nodeAt[index(x + 1, y)] >= 0) level.pathFinder.connect(here, nodeAt[index(x + 1, y)]);
            if (layout.contains({x, y + 1}) && nodeAt[index(x, y + 1)] >= 0) level.pathFinder.connect(here, nodeAt[index(x, y + 1)]);
        }
}

Level_16_BombMan& buildBomber(GameObject& root, Level_16& level, bool red, TileCell start) {
    GameObject& g = child(root, red ? "RedBomber" : "BlueBomber", ArenaLayout::centre(start));
    g.layer = kPlayerLayer;
    Rigidbody2D& rb = g.addComponent<Rigidbody2D>();
    // The arena is seen from above, so nothing falls, and contacts must not spin the body. Facing
    // is shown by turning _base alone.
    rb.setGravityScale(0);
    rb.setFreezeRotation(true);
    rb.setAllowSleep(false);
    Level_16_BombMan& man = g.addComponent<Level_16_BombMan>();
    man.level = Handle<Level_16>(&level);
    man.isRedBomber = red;
    man.moveSpeed = kBomberSpeed;
    man._rb = Handle<Rigidbody2D>(&rb);

    // The tag and collider are on this child, while the rigid body and the bomber component are on
    // the parent. Code that receives the collider must go up to reach the bomber.
    GameObject& body = child(g, "Body");
    body.tag = kPlayerTag;
    body.layer = kPlayerLayer;
    BoxCollider2D& box = body.addComponent<BoxCollider2D>();
    box.setSize({kBomberBox, kBomberBox});
    box.setMaterial({.friction = 0, .bounciness = 0});  // slides along walls instead of sticking

    // A sibling of _base, not a child, so the shadow's offset stays the same whichever way the
    // figure turns.
    picture(child(g, "Shadow", {0.05f, -0.08f}), SpriteRecipe::circle(0.42f, Color::rgb(0, 0, 0, 60)), bomber_order::kShadow);
    GameObject& base = child(g, "_base");
    // Each bomber starts facing the arena's middle.
    base.transform().setLocalRotationZ(red ? 0.0f : 180.0f);
    // Kept equal to the angle set on _base. A first step on an exact diagonal keeps rotationAngle
    // as it is, so a mismatch would turn the figure the wrong way.
    man.rotationAngle = red ? 0.0f : 180.0f;
    Color side = red ? style::kRed : style::kBlue, deep = red ? style::kRedDeep : style::kBlueDeep;
    picture(child(base, "Figure"), bomberFigure(side, deep), bomber_order::kBomber);
    Animator& anim = base.addComponent<Animator>();
    anim.setController(bomberAnimations());
    man._base = base.handle();
    man._animator = Handle<Animator>(&anim);

    // The bombs' parent hangs under the root, not under the bomber, so a laid bomb stays on its
    // cell when the bomber walks off.
    GameObject& bombs = child(root, red ? "RedBombs" : "BlueBombs");
    man.bombParent = bombs.handle();
    // The colour is captured by value, since the builder is called long after this function has
    // returned.
    man._bomb = [side](GameObject& parent, Vec2 at) { return buildBomb(parent, at, side); };
    return man;
}

// One side's controls at its own end: the joystick under the left thumb and the bomb button
// under the right one, as that player sees them (blue's turned half round).
void buildControls(GameObject& canvasObject, Level_16_BombMan& man) {
    bool red = man.isRedBomber;
    Color side = red ? style::kRed : style::kBlue;
    Joystick& stick = makeJoystick(canvasObject, red ? "RedJoystick" : "BlueJoystick", JoystickMode::Floating);
    RectTransform& sr = rectOf(stick);
    const Vec2 stickAt{kStickAreaWidth / 2, kStickAreaHeight / 2};
    // Blue's place is red's mirrored through the canvas centre: opposite corner, negated offset.
    // Red's area is centred at (300, 150) from the lower left corner, blue's at (-300, -150) from
    // the upper right, so each area touches its corner exactly.
    sr.setAnchored(red ? Vec2{0, 0} : Vec2{1, 1}, {0.5f, 0.5f}, red ? stickAt : -stickAt,
                   {kStickAreaWidth, kStickAreaHeight});
    if (!red) style::turnForBlue(sr);
    stick.ringRadius = 118;
    stick.knobRadius = 52;
    stick.deadZone = 0.2f;
    stick.ringColor = side.withAlpha(0.85f);
    stick.knobColor = Colors::white.withAlpha(0.9f);
    man._joystick = Handle<Joystick>(&stick);

    Image& face = makeImage(canvasObject, red ? "RedBombButton" : "BlueBombButton", side, ImageShape::Ellipse);
    RectTransform& br = rectOf(face);
    // Red's button is centred 190 in from the right edge; with a half size of 120 that leaves 70
    // free beside it. Its height matches the middle of the stick area.
    const Vec2 bombAt{-kBombButtonIn, kStickAreaHeight / 2};
    br.setAnchored(red ? Vec2{1, 0} : Vec2{0, 1}, {0.5f, 0.5f}, red ? bombAt : -bombAt,
                   {kBombButtonSize, kBombButtonSize});
    if (!red) style::turnForBlue(br);
    Button& button = face.gameObject().addComponent<Button>();
    button.targetGraphic = Handle<Graphic>(&face);
    Image& rim = makeImage(face.gameObject(), "Rim", Colors::white.withAlpha(0.9f), ImageShape::Ring);
    rectOf(rim).setFill();
    rim.ringThickness = 10;
    // Rim and icon lie over the face, and only the face carries the Button, so neither of them may
    // catch the tap.
    rim.raycastTarget = false;
    Image& icon = makeImage(face.gameObject(), "Icon", Colors::white, ImageShape::Sprite);
    // An inset of 45 on each side leaves the icon 240 - 90 = 150 across.
    rectOf(icon).setStretch(45, 45, 45, 45);
    icon.sprite = bombPicture();
    icon.raycastTarget = false;
    man._bombBtn = Handle<Button>(&button);
}

}  // namespace

// The order matters: handles are copied from the level into the slime controller and the computer
// bomber, so the level's own must be filled before that.
void buildLevel16(GameObject& root) {
    const ArenaLayout layout = bomberArena();
    Level_16& level = root.addComponent<Level_16>();
    level.camSize = kCamSize;
    // These three hold bit masks, not the layer numbers given to an object's layer. This one joins
    // walls and bricks, so a query using it finds both.
    level.wallLayerMask = bit(kWallLayer) | bit(kBrickLayer);
    level.bombLayer = bit(kBombLayer);
    level.slimeLayer = bit(kSlimeLayer);
    level.deploySfx = {"place", 1, 0.8f};
    level.explodeSfx = {"explosion", 1, 1};
    level.enemyDeadSfxs = {{"pop", 1, 0.7f}, {"pop", 1, 0.6f}, {"hit", 1, 0.8f}};
    level.bricksBrokenSfxs = {{"hit", 0.8f, 1.1f}, {"hit", 0.8f, 0.95f}, {"bounce", 0.8f, 0.8f}};

    buildBackdrop(root, layout);
    level._groundTilemap = Handle<GroundTilemap>(&buildFloor(root, layout));
    buildWalls(root, layout);
    buildPathGraph(level, layout);
    GameObject& bricks = buildBricks(root, layout, level);

    Level_16_BombMan& red = buildBomber(root, level, true, layout.redStart());
    Level_16_BombMan& blue = buildBomber(root, level, false, layout.blueStart());
    // Must be set before the slime and computer parts below, which copy these handles and would
    // otherwise keep empty ones.
    level.redBomber = Handle<Level_16_BombMan>(&red);
    level.blueBomber = Handle<Level_16_BombMan>(&blue);

    GameObject& slimes = child(root, "Slimes");
    Level_16_SlimeController& sc = slimes.addComponent<Level_16_SlimeController>();
    sc.level = Handle<Level_16>(&level);
    sc.red_Bomber = level.redBomber;
    sc.blue_Bomber = level.blueBomber;
    sc.slimeSpeed = 1;
    // Spawn cells are turned into world points here, so the controller needs no knowledge of the
    // layout.
    for (TileCell s : layout.slimeSpawns()) sc.slimePositions.push_back(ArenaLayout::centre(s));
    sc.slimeTemplate = [](GameObject& parent, Vec2 at, bool huntsRed) { return buildSlime(parent, at, huntsRed); };
    level.slimeController = Handle<Level_16_SlimeController>(&sc);

    Level_16_AI& ai = child(root, "AI").addComponent<Level_16_AI>();
    ai.level = Handle<Level_16>(&level);
    ai.myBomber = level.blueBomber;
    ai.targetBomber = level.redBomber;
    ai.bricksParent = bricks.handle();
    level.aiController = Handle<Level_16_AI>(&ai);

    // Both sides share one canvas. The level keeps it because a bomber's bomb key works only while
    // this object is active, so hiding the controls also silences that key.
    Canvas& canvas = controlsCanvas(root);
    GameObject& canvasObject = canvas.gameObject();
    buildControls(canvasObject, red);
    buildControls(canvasObject, blue);
    level.myCanvas = Handle<Canvas>(&canvas);
}

SpriteRecipe drawLevel16() { return arenaPicture(); }

}  // namespace fo::game
