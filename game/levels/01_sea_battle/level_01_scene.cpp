/*
 * Builds the whole scene of the fleet battle under one root object, and draws the small picture
 * that stands for the level. The build makes no moves in the game itself: it creates objects,
 * components and handles, and stores those handles in Level_01, the two grid systems, the ships,
 * the cannons and the key cursors, which work through them afterwards. Both sides come from the
 * same functions with a red flag, and what a side's player must read hangs on a frame turned to
 * face that player. Order matters in the build, since cannons, counters and cursors take the grids
 * and ships that the two sides produce. Much of the scene is created hidden, to be shown when its
 * phase comes.
 */
#include "game/levels/01_sea_battle/level_01_scene.hpp"

#include <string>

#include "engine/effects/particle_presets.hpp"
#include "engine/effects/particle_system.hpp"
#include "engine/graphics/renderer2d.hpp"
#include "engine/input/input_system.hpp"
#include "engine/physics2d/shape_colliders2d.hpp"
#include "game/base/ui_style.hpp"
#include "game/kit/scene_pieces.hpp"
#include "game/levels/01_sea_battle/fleet.hpp"
#include "game/levels/01_sea_battle/level_01.hpp"
#include "game/levels/01_sea_battle/level_01_button.hpp"
#include "game/levels/01_sea_battle/level_01_cannon.hpp"
#include "game/levels/01_sea_battle/level_01_cell.hpp"
#include "game/levels/01_sea_battle/level_01_grid_system.hpp"
#include "game/levels/01_sea_battle/level_01_item.hpp"
#include "game/levels/01_sea_battle/level_01_key_cursor.hpp"

namespace fo::game {

namespace {

// A 9:16 view 16 units high: two 10 x 10 grids of 0.6-unit cells, red's below the middle
// line and blue's above it, with a band between them for the cannon and a margin beyond
// each for that side's counter and buttons.
constexpr float kCamSize = 8;
constexpr float kPitch = 0.6f;
// The picture is 0.06 smaller than the pitch, which leaves the dark backing visible as lines
// between the cells.
constexpr float kCell = 0.54f;
constexpr float kGridNear = 0.75f;  // from the middle line to a grid's inner edge
// With ten rows this is 0.75 + 0.6 * 10 = 6.75, which leaves 1.25 units up to the edge of the view
// at 8.
constexpr float kGridOuter = kGridNear + kPitch * fleet::kGridHeight;
constexpr float kPanelY = 4.25f;     // the ships' centre on the dock, in the other half
constexpr float kPanelScale = 0.85f;
constexpr float kStatusY = 1.55f;    // the dock's line to its player, nearer the middle
// These are layer numbers. Code that filters by layer takes them as bit masks, so they appear
// elsewhere as 1u << 8 and 1u << 9.
constexpr int kGridLayer = 8, kShipLayer = 9;

constexpr Color kSea = Color::rgb(150, 206, 236);
constexpr Color kDeepSea = Color::rgb(22, 50, 88);
constexpr Color kFrameEdge = Color::rgb(70, 110, 160);
constexpr Color kCard = Color::rgb(18, 26, 44, 222);
constexpr Color kCharred = Color::rgb(46, 40, 44);
constexpr Color kMiss = Color::rgb(232, 242, 252);
constexpr Color kFlame = Color::rgb(255, 122, 40);
constexpr Color kFlameCore = Color::rgb(255, 214, 90);
constexpr Color kWreck = Color::rgb(58, 60, 70), kWreckDeck = Color::rgb(92, 94, 104), kWreckGun = Color::rgb(36, 36, 42);
constexpr Color kSteel = Color::rgb(70, 76, 92), kSteelLight = Color::rgb(120, 128, 148);

// Draw order, lowest at the back. The blue card lies above the red ships and below the blue ones,
// so it covers red's fleet while blue's ships stay visible on it. Some pieces add 1 or 2 to a
// value, such as the status text at card + 2, the cannon's hub at 60 and the ball's shine at 63,
// so a new entry must keep clear of those steps.
enum Order {
    kGround = -100,
    kFrame = -60,
    kCellPicture = 0,
    kBurnt = 2,
    kCross = 3,
    kRosterIcon = 5,
    kRedShips = 30,
    kRedCard = 25,
    kBlueCard = 35,
    kBlueShips = 40,
    kFire = 45,
    kFound = 47,
    kImpact = 50,
    kAim = 55,
    kCannon = 58,
    kBall = 62,
    kButton = 64,
    kButtonText = 65,
    kKeyFrame = 70,
};

// What differs between the sides in looks and naming. The name is also the prefix of object names,
// as in "RedGrid" or "BlueFleet".
struct Side {
    bool red;
    Color main, deep, light;
    const char* name;  // "Red", "Blue"
};
Side sideOf(bool red) {
    return red ? Side{true, style::kRed, style::kRedDeep, style::kRedLight, "Red"}
               : Side{false, style::kBlue, style::kBlueDeep, style::kBlueLight, "Blue"};
}

// --- Pictures -------------------------------------------------------------------------------

// A ship of `cells` cells lying along x, its middle at the origin, bow to the right.
SpriteRecipe shipSprite(int cells, Color hull, Color deck, Color detail, Color gun) {
    // The hull stops 0.04 short of the stern end and 0.03 short of the bow end, so ships in
    // neighbouring cells do not touch. For three cells L is 1.8 and the hull runs from -0.86 to
    // 0.87.
    const float L = kPitch * float(cells), x0 = -L / 2 + 0.04f, x1 = L / 2 - 0.03f, hh = 0.2f;
    // Seven points of the hull, drawn in by `in` on every side. The bow tip moves 1.6 times as far
    // because it is a sharp point: at 0.06 it moves back 0.096, which keeps the rim around the
    // deck from thinning out there.
    auto outline = [&](float in) {
        return std::vector<Vec2>{{x0 + 0.08f + in, -hh + in}, {x1 - 0.26f, -hh + in}, {x1 - in * 1.6f, 0},
                                 {x1 - 0.26f, hh - in},       {x0 + 0.08f + in, hh - in}, {x0 + in, hh - 0.08f},
                                 {x0 + in, -hh + 0.08f}};
    };
    SpriteRecipe r;
    // Shapes are painted in the order they are added, so the hull must come before the deck, and
    // the deck before the bridge and guns.
    r.add(SpritePolygon{outline(0), hull});
    r.add(SpritePolygon{outline(0.06f), deck});
    // The bridge over the stern's second cell, a gun on every cell ahead of it.
    const float bridgeX = x0 + kPitch * 1.0f;
    r.add(SpriteRoundedRect{Rect{bridgeX - 0.17f, -0.13f, 0.3f, 0.26f}, 0.05f, detail});
    r.add(SpriteRect{Rect{bridgeX - 0.06f, -0.05f, 0.1f, 0.1f}, hull});
    // Cells are counted from the stern, so k = 2 is the first cell ahead of the bridge. On a
    // three-cell ship that gives one gun at -0.9 + 1.5 - 0.08 = 0.52, its barrel reaching 0.72.
    for (int k = 2; k < cells; ++k) {
        const float x = -L / 2 + kPitch * (float(k) + 0.5f) - 0.08f;
        r.add(SpriteLine{{x, 0}, {x + 0.2f, 0}, 0.06f, gun});
        r.add(SpriteCircle{{x, 0}, 0.09f, gun});
    }
    // The loop above places nothing on a two-cell ship, so it gets one small gun in the middle of
    // its bow cell, at 0.6 - 0.3 = 0.3.
    if (cells == 2) r.add(SpriteCircle{{L / 2 - 0.3f, 0}, 0.07f, gun});
    return r;
}

// Makes a hidden child to hold one of a cell's marks. The caller adds the shapes afterwards, and
// showing the mark is then a matter of activating this one object.
Handle<GameObject> mark(GameObject& cell, const char* name) {
    GameObject& g = child(cell, name);
    g.setActive(false);
    return g.handle();
}

// Builds one cell with all its possible marks already in place but hidden, so that a shot or an
// aim only has to switch them on. The grid system reaches this through its tileTemplate, so the
// cell's position is not set here.
Level_01_Cell& makeCell(GameObject& parent, Level_01& level) {
    GameObject& g = child(parent, "Cell");
    g.layer = kGridLayer;
    ShapeRenderer& picture = roundedBox(g, {}, {kCell, kCell}, 0.07f, kSea, kCellPicture);
    auto& box = g.addComponent<BoxCollider2D>();
    // The collider spans the full pitch of 0.6, not the 0.54 of the picture, so neighbouring cells
    // meet and a touch on the line between two of them is not lost. It starts disabled, and the
    // cell cannot be hit until it is enabled.
    box.setSize({kPitch, kPitch});
    box.setEnabled(false);
    Level_01_Cell& cell = g.addComponent<Level_01_Cell>();
    // A mask for the layer makeShip puts ships on. If the two stop matching, a cell's search for
    // ships by this mask finds none.
    cell.itemLayer = 1u << kShipLayer;
    cell.render = Handle<ShapeRenderer>(&picture);
    cell.collider = Handle<BoxCollider2D>(&box);
    cell.baseColor = kSea;
    cell.level = Handle<Level_01>(&level);

    // The aiming mark: a ring with four ticks crossing it, each from 0.1 to 0.27 from the centre,
    // so the middle stays open and the cell can still be seen.
    cell.crossHair = mark(g, "crossHair");
    ring(*cell.crossHair, {}, 0.15f, 0.21f, style::kGold, kAim);
    bar(*cell.crossHair, {-0.27f, 0}, {-0.1f, 0}, 0.05f, style::kGold, kAim);
    bar(*cell.crossHair, {0.1f, 0}, {0.27f, 0}, 0.05f, style::kGold, kAim);
    bar(*cell.crossHair, {0, -0.27f}, {0, -0.1f}, 0.05f, style::kGold, kAim);
    bar(*cell.crossHair, {0, 0.1f}, {0, 0.27f}, 0.05f, style::kGold, kAim);

    cell.crossImg = mark(g, "crossImg");
    bar(*cell.crossImg, {-0.15f, -0.15f}, {0.15f, 0.15f}, 0.07f, kMiss, kCross);
    bar(*cell.crossImg, {-0.15f, 0.15f}, {0.15f, -0.15f}, 0.07f, kMiss, kCross);

    cell.Blacktile = mark(g, "Blacktile");
    // Lies over the cell's own picture at the same size and corner radius, so it hides the sea
    // colour completely while it is active.
    roundedBox(*cell.Blacktile, {}, {kCell, kCell}, 0.07f, kCharred, kBurnt);

    cell.firePar = mark(g, "firePar");
    polygon(*cell.firePar, {{-0.16f, -0.17f}, {0.16f, -0.17f}, {0.1f, 0.04f}, {0.02f, 0.22f}, {-0.04f, 0.06f}, {-0.12f, 0.1f}},
            kFlame, kFire);
    polygon(*cell.firePar, {{-0.08f, -0.15f}, {0.08f, -0.15f}, {0.04f, 0.0f}, {0.0f, 0.1f}, {-0.05f, -0.02f}}, kFlameCore,
            kFire);

    cell.hitPar = mark(g, "hitPar");
    ParticleSettings sparks = particle_presets::hit(kFlame, 12);
    // Keeps the burst from starting by itself, so the sparks wait until they are played for a hit.
    sparks.playOnAwake = false;
    sparks.startSpeed = {1.5f, 3.5f};
    sparks.startSize = {0.08f, 0.16f};
    ParticleSystem& burst = cell.hitPar->addComponent<ParticleSystem>(sparks);
    burst.sortingOrder = kImpact;

    cell.ringPar = mark(g, "ringPar");
    ring(*cell.ringPar, {}, 0.22f, 0.28f, Colors::white.withAlpha(0.8f), kImpact);

    cell.findPar = mark(g, "findPar");
    // The fill is clear and only the outline shows, so the wreck and the flames under it remain
    // visible.
    ShapeRenderer& glow = roundedBox(*cell.findPar, {}, {kCell + 0.04f, kCell + 0.04f}, 0.08f, Colors::clear, kFound);
    glow.outlineColor = style::kGold;
    glow.outlineWidth = 0.06f;
    return cell;
}

// --- One side -------------------------------------------------------------------------------

// A side's frame: turned half round for blue, so that local -y is always the side's own
// end and everything in it reads from the side's player.
GameObject& sideFrame(GameObject& root, const char* name, bool red) {
    // The half turn is about the middle of the screen, so a local point (x, y) lands at (-x, -y)
    // for blue. A panel at local y 4.25 is thus over blue's half for red and over red's half for
    // blue.
    GameObject& g = child(root, name);
    if (!red) g.transform().setLocalRotationZ(180);
    return g;
}

// Makes a placement button and registers it in the level's endPieces. The callers pass y 0, so the
// height at the player's end is not decided here but left to whoever uses that list.
Level_01_Button& panelButton(GameObject& parent, Level_01& level, const char* name, const char* label, Vec2 at,
                             Color face, Color ink) {
    GameObject& g = child(parent, name, at);
    const Vec2 size{2.5f, 0.82f};
    roundedBox(g, {0, -0.06f}, size, 0.3f, Color::rgb(0, 0, 0, 90), kButton);
    roundedBox(g, {}, size, 0.3f, face, kButton);
    text(child(g, "Label"), label, 0.38f, ink, kButtonText);
    auto& target = g.addComponent<PointerTarget2D>();
    // The touch area is 0.1 larger than the face on each side. With the two buttons centred at
    // -1.5 and 1.5, the areas end at -0.15 and 0.15, so they do not overlap.
    target.size = size + Vec2{0.2f, 0.2f};
    Level_01_Button& b = g.addComponent<Level_01_Button>();
    b.target = Handle<PointerTarget2D>(&target);
    level.endPieces.push_back(g.handle());
    return b;
}

// The icon of a ship in the counter's roster: hidden once the ship is revealed.
Handle<GameObject> rosterIcon(GameObject& roster, int index, int cells, float& x, Color color) {
    // x is the left edge of the next icon and is moved on for the caller. A three-cell ship
    // starting at 0 is 0.45 wide, is centred at 0.225 and leaves x at 0.57.
    constexpr float kIconCell = 0.15f, kGap = 0.12f;
    const float w = kIconCell * float(cells);
    GameObject& g = child(roster, "Ship " + std::to_string(index), {x + w / 2, 0});
    roundedBox(g, {}, {w, 0.2f}, 0.07f, color, kRosterIcon);
    x += w + kGap;
    return g.handle();
}

// Builds a ship on the dock, lying along x, and ties it to its own side's grid. It carries both
// its pictures from the start: the coloured one in the renderer and the grey wreck in blackSprite.
Level_01_Item& makeShip(GameObject& panel, const Side& side, int index, int cells, Vec2 at,
                        Level_01_GridSystem& grid) {
    GameObject& g = child(panel, std::string("Ship ") + std::to_string(index), at);
    g.layer = kShipLayer;
    RecipeRenderer& picture = g.addComponent<RecipeRenderer>();
    picture.sprite = shipSprite(cells, side.deep, side.main, side.light, side.deep);
    // Neighbours in the list alternate between two orders, so two ships that overlap while being
    // dragged do not share one. Red uses 30 and 31, blue 40 and 41.
    picture.sortingOrder = (side.red ? kRedShips : kBlueShips) + index % 2;
    auto& box = g.addComponent<BoxCollider2D>();
    // Slightly smaller than the cells covered: three cells give 1.74 by 0.48. Ships lying in
    // adjacent cells therefore do not overlap.
    box.setSize({kPitch * float(cells) - 0.06f, kPitch * 0.8f});
    // One point at the centre of each cell the ship covers, spread evenly about its middle: three
    // cells give -0.6, 0 and 0.6, four give -0.9, -0.3, 0.3 and 0.9.
    for (int k = 0; k < cells; ++k) child(g, "Point " + std::to_string(k), {kPitch * (float(k) - float(cells - 1) / 2), 0});
    Level_01_Item& ship = g.addComponent<Level_01_Item>();
    ship.size = {cells, 1};
    ship.gridSystem = Handle<Level_01_GridSystem>(&grid);
    ship.myRenderer = Handle<RecipeRenderer>(&picture);
    ship.collider = Handle<BoxCollider2D>(&box);
    ship.blackSprite = shipSprite(cells, kWreck, kWreckDeck, kWreckDeck, kWreckGun);
    return ship;
}

// Plain pointers handed from buildSide to the rest of the build, not kept after it. The ships are
// in panel order, the order the key cursor and the roster rely on.
struct SideParts {
    Level_01_GridSystem* grid = nullptr;
    GameObject* area = nullptr;
    GameObject* panelUI = nullptr;
    std::vector<Level_01_Item*> ships;
};

// Builds a side's grid, dock, status line and buttons, and stores their handles in the level. The
// grid is not turned for blue, so its rows and columns run the same way on the screen for both
// sides; only the panel sits in the turned frame.
SideParts buildSide(GameObject& root, Level_01& level, bool red) {
    const Side side = sideOf(red);
    SideParts parts;
    const std::string name = side.name;

    // The grid: its area (backing and cells) hides while the other side places; its fleet
    // stays in sight.
    GameObject& gridObject = child(root, name + "Grid");
    Level_01_GridSystem& grid = gridObject.addComponent<Level_01_GridSystem>();
    grid.level = Handle<Level_01>(&level);
    grid.isRed = red;
    grid.gridWidth = fleet::kGridWidth;
    grid.gridHeight = fleet::kGridHeight;
    grid.cellSize = kPitch;
    // The centre of the band from 0.75 to 6.75, so 3.75 above or below the middle line.
    const float middleY = red ? -(kGridNear + kGridOuter) / 2 : (kGridNear + kGridOuter) / 2;
    GameObject& area = child(gridObject, name + "PlacementArea", {0, middleY});
    ShapeRenderer& backing = roundedBox(area, {}, Vec2{kPitch * 10 + 0.2f, kPitch * 10 + 0.2f}, 0.18f, kDeepSea, kFrame);
    backing.outlineColor = kFrameEdge;
    backing.outlineWidth = 0.05f;
    const float firstRowY = red ? -kGridOuter + kPitch / 2 : kGridNear + kPitch / 2;
    GameObject& cells = child(area, "Cells");
    // Set in world coordinates, because the area above it is already shifted by middleY. This is
    // the centre of the first cell: x is -2.7 for both sides, y is -6.45 for red and 1.05 for
    // blue. Each is the lowest row of its band, so rows count up the screen.
    cells.transform().setPosition(Vec3{-kPitch * (fleet::kGridWidth - 1) / 2.0f, firstRowY, 0});
    grid.gridParent = cells.handle();
    // The lambda holds a reference to the level, which sits on the root above this grid and so
    // must stay alive as long as cells may be made.
    grid.tileTemplate = [&level](GameObject& parent) -> Level_01_Cell& { return makeCell(parent, level); };
    GameObject& fleetObject = child(gridObject, name + "Fleet");
    grid.fleetParent = fleetObject.handle();

    // The placement panel, in the other half as the side's player sees it; Random and Save
    // at the player's own end.
    GameObject& frame = sideFrame(root, (name + "Side").c_str(), red);
    GameObject& panelUI = child(frame, name + "PlacementPanelUI");
    // The dock: a card over the other half's grid band (over red's fleet, dimly seen
    // through it, while blue places) with the ships on it; it goes with them once every
    // ship is on the grid.
    const float bandMiddle = (kGridNear + kGridOuter) / 2;
    GameObject& ships = child(panelUI, "shipsPanel", {0, kPanelY});
    ships.transform().localScale = {kPanelScale, kPanelScale, 1};
    // The dock is scaled by 0.85, so position and sizes are divided by it to come out in plain
    // units: the card ends up 6.4 by 6.3, centred at 3.75. Its local y is (3.75 - 4.25) / 0.85,
    // about -0.59.
    ShapeRenderer& card = roundedBox(child(ships, "Card", {0, (bandMiddle - kPanelY) / kPanelScale}), {},
                                     Vec2{kPitch * 10 + 0.4f, kPitch * 10 + 0.3f} / kPanelScale, 0.3f / kPanelScale,
                                     kCard, red ? kRedCard : kBlueCard);
    card.outlineColor = side.main;
    card.outlineWidth = 0.06f / kPanelScale;
    text(child(ships, "Title", {0, 2.2f}), red ? "RED FLEET" : "BLUE FLEET", 0.42f, side.light,
         (red ? kRedCard : kBlueCard) + 1);
    grid.shipsPanel = ships.handle();
    // Two columns of three places, in the dock's scaled units. There are six, so kShipLengths must
    // not grow longer than that without more places here.
    const Vec2 places[] = {{-1.75f, 1.0f}, {1.75f, 1.0f}, {-1.75f, -0.15f}, {1.75f, -0.15f}, {-1.75f, -1.3f}, {1.75f, -1.3f}};
    for (size_t i = 0; i < fleet::kShipLengths.size(); ++i) {
        Level_01_Item& s = makeShip(ships, side, int(i), fleet::kShipLengths[i], places[i], grid);
        grid.myItems.push_back(Handle<Level_01_Item>(&s));
        parts.ships.push_back(&s);
    }
    // Hangs on the panel and not on the dock, so the line to the player remains when the dock is
    // hidden.
    GameObject& statusLine = child(panelUI, "Status", {0, kStatusY});
    roundedBox(statusLine, {}, {6.2f, 0.62f}, 0.3f, kCard, (red ? kRedCard : kBlueCard) + 1);
    TextRenderer& status = text(statusLine, grid.placeHint, 0.32f, Colors::white, (red ? kRedCard : kBlueCard) + 2);
    grid.statusText = Handle<TextRenderer>(&status);
    grid.RandomButton = Handle<Level_01_Button>(
        &panelButton(panelUI, level, "RandomButton", "RANDOM", {-1.5f, 0}, style::kGold, style::kInk));
    Level_01_Button& save = panelButton(panelUI, level, "SaveButton", "SAVE", {1.5f, 0}, style::kGreen, Colors::white);
    // Starts hidden, while Random is there from the beginning.
    save.gameObject().setActive(false);
    grid.SaveButton = Handle<Level_01_Button>(&save);

    (red ? level.gridSystemRed : level.gridSystemBlue) = Handle<Level_01_GridSystem>(&grid);
    (red ? level.RedPlacementArea : level.BluePlacementArea) = area.handle();
    (red ? level.RedPlacementPanelUI : level.BluePlacementPanelUI) = panelUI.handle();
    parts.grid = &grid;
    parts.area = &area;
    parts.panelUI = &panelUI;
    return parts;
}

// A side's line across the middle band while it places, read from its end.
Handle<GameObject> banner(GameObject& root, const char* name, const std::string& line, bool red, Color color) {
    GameObject& frame = sideFrame(root, name, red);
    roundedBox(frame, {}, {6.6f, 0.7f}, 0.3f, kCard, kRedCard);
    text(child(frame, "Text"), line, 0.28f, color, kRedCard + 1);
    frame.setActive(false);
    return frame.handle();
}

// Builds a cannon on the middle line, hidden. Both stand on the same spot, and the barrel alone is
// turned: red's points up at blue's grid, blue's points down at red's.
Level_01_Cannon& makeCannon(GameObject& fightArea, Level_01& level, bool red) {
    const Side side = sideOf(red);
    GameObject& g = child(fightArea, red ? "RedCannon" : "BlueCannon");
    disc(g, {0, -0.04f}, 0.46f, Color::rgb(0, 0, 0, 80), kCannon);
    disc(g, {}, 0.44f, side.deep, kCannon);
    disc(g, {}, 0.34f, side.main, kCannon);
    GameObject& barrel = child(g, "Barrel");
    barrel.transform().setLocalRotationZ(red ? 0.0f : 180.0f);
    // A separate object inside the barrel, so that the shot can animate it without disturbing the
    // barrel's aim.
    GameObject& muzzle = child(barrel, "Muzzle");
    bar(muzzle, {0, 0.05f}, {0, 0.58f}, 0.26f, kSteel, kCannon + 1);
    bar(muzzle, {0, 0.46f}, {0, 0.6f}, 0.32f, kSteelLight, kCannon + 1);
    disc(g, {}, 0.17f, kSteelLight, kCannon + 2);
    // Just beyond the muzzle's tip at 0.6. It hangs on the barrel, so it turns with the aim but
    // does not follow the muzzle's own movement.
    GameObject& spawn = child(barrel, "ballSPawnPoint", {0, 0.62f});
    Level_01_Cannon& c = g.addComponent<Level_01_Cannon>();
    c.level = Handle<Level_01>(&level);
    c.isRed = red;
    c.cannonTrans = barrel.handle();
    c.shotAnim = muzzle.handle();
    c.ballSPawnPoint = spawn.handle();
    // Makes a new ball under the given parent on each call. It captures nothing, so it does not
    // depend on anything local to this function.
    c.cannonBall = [](GameObject& parent) -> GameObject& {
        GameObject& ball = child(parent, "Ball");
        disc(ball, {}, 0.15f, Color::rgb(28, 28, 34), kBall);
        disc(ball, {-0.04f, 0.05f}, 0.05f, Color::rgb(150, 150, 160), kBall + 1);
        return ball;
    };
    g.setActive(false);
    return c;
}

// A side's hit count at its own end and, beside it, the other fleet's ships still afloat.
void counter(GameObject& hud, Level_01& level, bool red, const std::vector<Level_01_Item*>& otherShips) {
    const Side side = sideOf(red);
    GameObject& frame = sideFrame(hud, red ? "RedEnd" : "BlueEnd", red);
    GameObject& row = child(frame, "Row");
    // The row is registered rather than the frame, so moving it happens inside the turned frame
    // and the same local direction means the player's own end for both sides.
    level.endPieces.push_back(row.handle());
    GameObject& badge = child(row, "Badge", {-2.45f, 0});
    roundedBox(badge, {0, -0.06f}, {2.9f, 0.86f}, 0.4f, side.deep, kButton);
    roundedBox(badge, {}, {2.9f, 0.86f}, 0.4f, side.main, kButton);
    text(child(badge, "Caption", {-0.75f, 0}), "HITS", 0.3f, Colors::white, kButtonText);
    text(child(badge, "OutOf", {0.85f, -0.02f}), "/" + std::to_string(fleet::kHitsToWin), 0.3f, side.light, kButtonText);
    GameObject& count = child(badge, red ? "redWinText" : "blueWinText", {0.25f, 0});
    TextRenderer& t = text(count, "0", 0.52f, Colors::white, kButtonText);
    zoomsOnTrigger(count);
    (red ? level.redWinText : level.blueWinText) = Handle<TextRenderer>(&t);

    // The other side's fleet as this side sees it: an icon for each ship not yet sunk.
    GameObject& roster = child(row, "Roster", {0.45f, 0});
    float x = 0;
    const Side other = sideOf(!red);
    for (size_t i = 0; i < otherShips.size(); ++i)
        otherShips[i]->myUIObj = rosterIcon(roster, int(i), otherShips[i]->size.x, x, other.main);
}

// Makes a side's highlight and the cursor that drives it. They are separate objects on purpose:
// hiding the highlight does not deactivate the cursor, which must go on reading the keys.
void keys(GameObject& root, Level_01& level, bool red, const std::vector<Level_01_Item*>& ships) {
    GameObject& highlight = child(root, red ? "RedKeyFrame" : "BlueKeyFrame");
    // Starts at the size of one cell; the cursor resizes it to fit whatever it frames.
    ShapeRenderer& frame = roundedBox(highlight, {}, {kPitch, kPitch}, 0.1f, Colors::clear, kKeyFrame);
    frame.outlineColor = style::kGold;
    frame.outlineWidth = 0.08f;
    highlight.setActive(false);
    Level_01_KeyCursor& cursor = child(root, red ? "RedKeys" : "BlueKeys").addComponent<Level_01_KeyCursor>();
    cursor.level = Handle<Level_01>(&level);
    cursor.red = red;
    cursor.highlight = highlight.handle();
    cursor.frame = Handle<ShapeRenderer>(&frame);
    // Copied from the panel-ordered list into the cursor's own, so a later reordering of the
    // grid's myItems does not change the order in which the keys step through the ships.
    for (Level_01_Item* s : ships) cursor.ships.push_back(Handle<Level_01_Item>(s));
}

}  // namespace

// Puts the scene together. The level component comes first because the functions below write into
// it, then both sides, then whatever needs both of them.
void buildLevel01(GameObject& root) {
    Level_01& level = root.addComponent<Level_01>();
    level.camSize = kCamSize;
    level.gridLayer = 1u << kGridLayer;
    // The extra 0.1 is the rim of the backing: it is 6.2 high and centred at 3.75, so it ends at
    // 6.85.
    level.gridOuterEdge = kGridOuter + 0.1f;
    level.redBGColor = Color::rgb(250, 214, 204);
    level.blueBGColor = Color::rgb(190, 206, 244);
    level.pickClip = {"click", 1, 1.1f};
    level.placeClip = {"place", 1, 1};
    level.fireClip = {"swoosh", 1, 0.8f};
    level.missedClip = {"bounce", 0.8f, 0.6f};
    level.explodeClip = {"explosion", 1, 1};

    GameObject& bg = child(root, "Background");
    // Far larger than the 9 by 16 view, so no edge shows on a screen of another shape. It starts
    // in red's colour, and the handle lets the level change it.
    ShapeRenderer& ground = box(bg, {}, {40, 60}, level.redBGColor, kGround);
    level.bgSprite = Handle<ShapeRenderer>(&ground);

    SideParts red = buildSide(root, level, true);
    SideParts blue = buildSide(root, level, false);

    level.RedInfoPanel = banner(root, "RedInfoPanel", "RED: PLACE YOUR FLEET", true, style::kRedLight);
    level.BlueInfoPanel = banner(root, "BlueInfoPanel", "BLUE: PLACE YOUR FLEET", false, style::kBlueLight);
    // Placed at red's end although it speaks of blue's fleet, since against the computer the
    // player who reads it is red.
    level.BluePlacementPanelUI_AI =
        banner(root, "BluePlacementPanelUI_AI", "THE COMPUTER PLACES ITS FLEET...", true, style::kBlueLight);

    GameObject& fight = child(root, "FightArea");
    Level_01_Cannon& redCannon = makeCannon(fight, level, true);
    Level_01_Cannon& blueCannon = makeCannon(fight, level, false);
    // A cannon gets the grid of its own side, not the one it fires at.
    redCannon.myGridSystem = Handle<Level_01_GridSystem>(red.grid);
    blueCannon.myGridSystem = Handle<Level_01_GridSystem>(blue.grid);
    level.redCannon = Handle<Level_01_Cannon>(&redCannon);
    level.blueCannon = Handle<Level_01_Cannon>(&blueCannon);
    fight.setActive(false);
    level.FightArea = fight.handle();

    GameObject& hud = child(root, "Hud");
    // The lists are crossed: red's counter shows blue's ships and blue's shows red's. This is why
    // both sides must be built before either counter.
    counter(hud, level, true, blue.ships);
    counter(hud, level, false, red.ships);
    hud.setActive(false);
    level.Hud = hud.handle();

    keys(root, level, true, red.ships);
    keys(root, level, false, blue.ships);

    GameObject& ai = child(root, "AI");
    Level_01_AI& computer = ai.addComponent<Level_01_AI>();
    computer.level = Handle<Level_01>(&level);
    level.aiController = Handle<Level_01_AI>(&computer);
}

// Draws the level's picture in a square from -1 to 1: five by five cells of 0.36 make 1.8, which
// leaves a margin of 0.1 all round.
SpriteRecipe drawLevel01() {
    SpriteRecipe r;
    r.add(SpriteRoundedRect{Rect{-1, -1, 2, 2}, 0.25f, kDeepSea});
    constexpr float c = 0.36f, gap = 0.04f;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j) {
            const float x = -0.9f + float(i) * c, y = -0.9f + float(j) * c;
            const bool burnt = j == 1 && (i == 1 || i == 2);
            r.add(SpriteRoundedRect{Rect{x + gap, y + gap, c - 2 * gap, c - 2 * gap}, 0.05f, burnt ? kCharred : kSea});
        }
    const SpriteRecipe ship = shipSprite(3, style::kBlueDeep, style::kBlue, style::kBlueLight, style::kBlueDeep);
    // Taken by copy, because the visitor changes each shape in place and the recipe it comes from
    // is const.
    for (SpriteShape s : ship.shapes) {
        // The three-cell ship on the fourth row, from the second column.
        std::visit(
            [](auto& shape) {
                using T = std::decay_t<decltype(shape)>;
                // The middle of a three-cell ship over columns 1 to 3 of row 3, counted from 0,
                // which comes to (0, 0.36). The scale below is 0.36 / 0.6 = 0.6, from the pitch of
                // the real grid to that of the picture.
                const Vec2 move{-0.9f + 0.36f * 2.5f, -0.9f + 0.36f * 3.5f};
                const float k = 0.36f / kPitch;
                auto at = [&](Vec2 p) { return p * k + move; };
                // A shape of a type without a branch here would pass through unscaled and unmoved,
                // so a new kind of shape in shipSprite needs a branch of its own.
                if constexpr (std::is_same_v<T, SpritePolygon>) {
                    for (Vec2& p : shape.points) p = at(p);
                } else if constexpr (std::is_same_v<T, SpriteCircle>) {
                    shape.center = at(shape.center);
                    shape.radius *= k;
                } else if constexpr (std::is_same_v<T, SpriteLine>) {
                    shape.a = at(shape.a);
                    shape.b = at(shape.b);
                    shape.width *= k;
                } else if constexpr (std::is_same_v<T, SpriteRoundedRect> || std::is_same_v<T, SpriteRect>) {
                    const Vec2 lo = at({shape.rect.x, shape.rect.y});
                    shape.rect = Rect{lo.x, lo.y, shape.rect.w * k, shape.rect.h * k};
                }
            },
            s);
        r.add(s);
    }
    // A flame on each burnt cell, and a miss.
    for (float x : {-0.9f + 0.36f * 1.5f, -0.9f + 0.36f * 2.5f}) {
        // The centre of row 1. With the two x values, -0.36 and 0, the flames fall on the cells
        // coloured as burnt above, and the two places must be changed together.
        const float y = -0.9f + 0.36f * 1.5f;
        r.add(SpritePolygon{{{x - 0.1f, y - 0.1f}, {x + 0.1f, y - 0.1f}, {x + 0.02f, y + 0.14f}}, kFlame});
        r.add(SpriteCircle{{x, y - 0.04f}, 0.05f, kFlameCore});
    }
    // The centre of column 3 in the bottom row, at (0.36, -0.72), clear of both the ship and the
    // burnt cells.
    const Vec2 m{-0.9f + 0.36f * 3.5f, -0.9f + 0.36f * 0.5f};
    r.add(SpriteLine{m + Vec2{-0.09f, -0.09f}, m + Vec2{0.09f, 0.09f}, 0.05f, kMiss});
    r.add(SpriteLine{m + Vec2{-0.09f, 0.09f}, m + Vec2{0.09f, -0.09f}, 0.05f, kMiss});
    return r;
}

}  // namespace fo::game
