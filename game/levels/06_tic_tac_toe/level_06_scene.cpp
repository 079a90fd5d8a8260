#include "game/levels/06_tic_tac_toe/level_06_scene.hpp"

#include <cmath>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/graphics/renderer2d.hpp"
#include "engine/physics2d/shape_colliders2d.hpp"
#include "game/common/ui_style.hpp"
#include "game/levels/06_tic_tac_toe/level_06.hpp"
#include "game/levels/06_tic_tac_toe/level_06_trigger.hpp"

namespace fo::game {

namespace {

// The board fills most of a 9:16 phone's width but leaves the right edge, where the
// restart and exit buttons sit on the middle line, free of cells.
constexpr float kCell = 1.4f;
constexpr float kBoard = kCell * 3;
constexpr float kPadding = 0.2f;

constexpr Color kBoardFace = Color::rgb(34, 38, 56);
constexpr Color kGridLine = Color::rgb(92, 100, 132);
constexpr Color kEmptyDot = Color::rgb(58, 64, 88);
constexpr Color kLine = Color::rgb(255, 196, 61);
constexpr Color kLineHalo = Color::rgb(34, 38, 56, 200);

// Drawing order, back to front.
enum Layer { kBackground = -100, kFace = 0, kGrid = 1, kEmpty = 2, kMark = 3, kLineBelow = 4, kLineAbove = 5 };

GameObject& child(GameObject& parent, const std::string& name, Vec2 at = {}) {
    GameObject& g = parent.scene().createObject(name, &parent);
    g.transform().localPosition = {at, 0};
    return g;
}

ShapeRenderer& shape(GameObject& g, ShapeRenderer::Shape kind, Color color, int order) {
    ShapeRenderer& r = g.addComponent<ShapeRenderer>();
    r.shape = kind;
    r.color = color;
    r.sortingOrder = order;
    return r;
}

void line(GameObject& g, Vec2 a, Vec2 b, float width, Color color, int order) {
    ShapeRenderer& r = shape(g, ShapeRenderer::Shape::Line, color, order);
    r.points = {a, b};
    r.width = width;
}

Vec2 cellCentre(int x, int y) { return {(x - 1) * kCell, (y - 1) * kCell}; }

// A bold cross in red: the same from both ends of the table.
Handle<GameObject> crossMark(GameObject& cell) {
    GameObject& g = child(cell, "player1Sprite");
    constexpr float arm = 0.43f;
    GameObject& a = child(g, "Stroke A");
    line(a, {-arm, -arm}, {arm, arm}, 0.22f, Colors::red, kMark);
    GameObject& b = child(g, "Stroke B");
    line(b, {-arm, arm}, {arm, -arm}, 0.22f, Colors::red, kMark);
    return g.handle();
}

// A bold ring in blue.
Handle<GameObject> noughtMark(GameObject& cell) {
    GameObject& g = child(cell, "player2Sprite");
    ShapeRenderer& r = shape(g, ShapeRenderer::Shape::Ring, Colors::blue, kMark);
    r.radius = 0.47f;
    r.innerRadius = 0.27f;
    return g.handle();
}

// A faint dot: the cell is there to be tapped.
Handle<GameObject> emptyLook(GameObject& cell) {
    GameObject& g = child(cell, "defaultSprite");
    shape(g, ShapeRenderer::Shape::Circle, kEmptyDot, kEmpty).radius = 0.07f;
    return g.handle();
}

void buildCells(GameObject& board, Level_06& level) {
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            GameObject& g = child(board, "Cell " + std::to_string(x) + " " + std::to_string(y), cellCentre(x, y));
            auto& collider = g.addComponent<BoxCollider2D>();
            collider.setSize({kCell, kCell});
            collider.setTrigger(true);  // tapped, never bumped into
            Level_06_Trigger& t = g.addComponent<Level_06_Trigger>();
            t.x = x;
            t.y = y;
            t.player1Sprite = crossMark(g);
            t.player2Sprite = noughtMark(g);
            t.defaultSprite = emptyLook(g);
            level.cells[size_t(x * 3 + y)] = g.handle();
        }
    }
}

void buildGrid(GameObject& board) {
    GameObject& grid = child(board, "Grid");
    constexpr float half = kBoard / 2 - 0.18f;  // the lines stop short of the board's edge
    for (int i = 0; i < 2; ++i) {
        float at = (i == 0 ? -0.5f : 0.5f) * kCell;
        line(child(grid, "Column " + std::to_string(i)), {at, -half}, {at, half}, 0.09f, kGridLine, kGrid);
        line(child(grid, "Row " + std::to_string(i)), {-half, at}, {half, at}, 0.09f, kGridLine, kGrid);
    }
}

// Each win line lies along its own x axis from its first cell to its last, so a scale in
// x draws it across; it runs a little past both end cells' centres.
void buildWinLines(GameObject& board, Level_06& level) {
    GameObject& lines = child(board, "WinLines");
    constexpr float overhang = 0.5f;
    for (int i = 0; i < kWinLineCount; ++i) {
        const auto& cells = winLineCells(i);
        Vec2 a = cellCentre(cells[0].x, cells[0].y), b = cellCentre(cells[2].x, cells[2].y);
        Vec2 dir = (b - a).normalized();
        Vec2 start = a - dir * overhang;
        float length = Vec2::distance(a, b) + 2 * overhang;
        GameObject& g = child(lines, "winLine " + std::to_string(i), start);
        g.transform().setLocalRotationZ(std::atan2(dir.y, dir.x) * kRad2Deg);
        line(child(g, "Halo"), {0, 0}, {length, 0}, 0.34f, kLineHalo, kLineBelow);
        line(child(g, "Stroke"), {0, 0}, {length, 0}, 0.2f, kLine, kLineAbove);
        g.setActive(false);
        level.winLines[size_t(i)] = g.handle();
    }
}

// Which mark is whose, at each end of the table; the blue end reads upside down.
void buildSideBadge(GameObject& root, const char* name, const char* text, Color color, bool top) {
    GameObject& g = child(root, name, {0, top ? 3.55f : -3.55f});
    if (top) g.transform().setLocalRotationZ(180);
    ShapeRenderer& plate = shape(g, ShapeRenderer::Shape::RoundedRect, color, kFace);
    plate.size = {2.6f, 0.8f};
    plate.radius = 0.4f;
    GameObject& label = child(g, "Label");
    TextRenderer& t = label.addComponent<TextRenderer>();
    t.text = text;
    t.fontSize = 0.42f;
    t.color = Colors::white;
    t.sortingOrder = kGrid;
}

}  // namespace

void buildLevel06(GameObject& root) {
    Level_06& level = root.addComponent<Level_06>();
    level.camSize = 5;
    level.bgColorDefault = Color::rgb(236, 236, 241);
    level.bgColorPlayer_1 = Color::rgb(250, 205, 208);
    level.bgColorPlayer_2 = Color::rgb(200, 219, 252);
    level.popClips = {{"pop", 1, 1}, {"pop", 1, 1.12f}, {"place", 1, 1}};
    level.lineClips = {"line", 1, 1};

    GameObject& bg = child(root, "Background");
    ShapeRenderer& bgShape = shape(bg, ShapeRenderer::Shape::Rect, level.bgColorDefault, kBackground);
    bgShape.size = {40, 60};  // the whole view, whatever the screen's shape
    level.bgSprite = Handle<ShapeRenderer>(&bgShape);

    buildSideBadge(root, "RedBadge", "RED  X", style::kRed, false);
    buildSideBadge(root, "BlueBadge", "BLUE  O", style::kBlue, true);

    GameObject& board = child(root, "Board");
    ShapeRenderer& face = shape(board, ShapeRenderer::Shape::RoundedRect, kBoardFace, kFace);
    face.size = {kBoard + 2 * kPadding, kBoard + 2 * kPadding};
    face.radius = 0.35f;
    buildGrid(board);
    buildCells(board, level);
    buildWinLines(board, level);

    GameObject& ai = child(root, "AI");
    Level_06_AI& computer = ai.addComponent<Level_06_AI>();
    computer.gameController = Handle<Level_06>(&level);
    level.aiController = Handle<Level_06_AI>(&computer);
}

SpriteRecipe drawLevel06() {
    SpriteRecipe r;
    r.add(SpriteRoundedRect{Rect{-1, -1, 2, 2}, 0.25f, kBoardFace});
    for (float at : {-0.3f, 0.3f}) {
        r.add(SpriteLine{{at, -0.82f}, {at, 0.82f}, 0.05f, kGridLine});
        r.add(SpriteLine{{-0.82f, at}, {0.82f, at}, 0.05f, kGridLine});
    }
    auto cross = [&](Vec2 c) {
        r.add(SpriteLine{c + Vec2{-0.17f, -0.17f}, c + Vec2{0.17f, 0.17f}, 0.09f, Colors::red});
        r.add(SpriteLine{c + Vec2{-0.17f, 0.17f}, c + Vec2{0.17f, -0.17f}, 0.09f, Colors::red});
    };
    auto nought = [&](Vec2 c) { r.add(SpriteRing{c, 0.11f, 0.2f, Colors::blue}); };
    cross({-0.6f, -0.6f});
    cross({0, 0});
    cross({0.6f, 0.6f});
    nought({0.6f, -0.6f});
    nought({-0.6f, 0});
    r.add(SpriteLine{{-0.8f, -0.8f}, {0.8f, 0.8f}, 0.1f, kLine});
    return r;
}

}  // namespace fo::game
