#include "game/levels/06_tic_tac_toe/level_06_scene.hpp"

#include <cmath>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/scene.hpp"
#include "engine/graphics/renderer2d.hpp"
#include "engine/physics2d/shape_colliders2d.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/kit/scene_pieces.hpp"
#include "game/match/ui_manager.hpp"
#include "game/base/ui_style.hpp"
#include "game/levels/06_tic_tac_toe/level_06.hpp"
#include "game/levels/06_tic_tac_toe/level_06_key_cursor.hpp"
#include "game/levels/06_tic_tac_toe/level_06_trigger.hpp"

namespace fo::game {

namespace {

// The board fills most of a 9:16 phone's width but keeps its cells clear of the restart
// and exit buttons at the right edge, so a tap on a cell never leaves the match.
constexpr float kCell = 1.2f;
constexpr float kBoard = kCell * 3;
constexpr float kPadding = 0.15f;
// The shared "your turn" texts, as fractions of the screen's height from the bottom:
// between the board and each end's badge, where they cover no cell.
constexpr float kRedMarkerAt = 0.2f, kBlueMarkerAt = 0.8f;

constexpr Color kBoardFace = Color::rgb(34, 38, 56);
constexpr Color kGridLine = Color::rgb(92, 100, 132);
constexpr Color kEmptyDot = Color::rgb(58, 64, 88);
constexpr Color kLine = Color::rgb(255, 196, 61);
constexpr Color kCursorFrame = Color::rgb(236, 236, 241);
constexpr Color kLineHalo = kBoardFace;  // a dark edge that parts the line from the marks under it

// Drawing order, back to front.
enum Layer { kBackground = -100, kFace = 0, kGrid = 1, kEmpty = 2, kCursor = 3, kMark = 4, kLineBelow = 5, kLineAbove = 6 };

void cross(GameObject& g, float arm, float width, Color color, int order) {
    stroke(g, "Stroke A", {-arm, -arm}, {arm, arm}, width, color, order);
    stroke(g, "Stroke B", {-arm, arm}, {arm, -arm}, width, color, order);
}

Vec2 cellCentre(int x, int y) { return {(x - 1) * kCell, (y - 1) * kCell}; }

// A bold cross in red: the same from both ends of the table.
Handle<GameObject> crossMark(GameObject& cell) {
    GameObject& g = child(cell, "player1Sprite");
    cross(g, 0.31f * kCell, 0.16f * kCell, style::kRed, kMark);
    return g.handle();
}

// A bold ring in blue.
Handle<GameObject> noughtMark(GameObject& cell) {
    GameObject& g = child(cell, "player2Sprite");
    ring(g, {}, 0.21f * kCell, 0.36f * kCell, style::kBlue, kMark);
    return g.handle();
}

// A faint dot: the cell is there to be tapped.
Handle<GameObject> emptyLook(GameObject& cell) {
    GameObject& g = child(cell, "defaultSprite");
    disc(g, {}, 0.07f, kEmptyDot, kEmpty);
    return g.handle();
}

// The cell the keys play: a light frame just inside the cell, under the marks.
void buildKeyCursor(GameObject& board, Level_06& level) {
    GameObject& frame = child(board, "KeyCursor");
    const float h = 0.44f * kCell, w = 0.07f * kCell;
    const Vec2 corners[] = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
    for (int i = 0; i < 4; ++i) bar(frame, corners[i], corners[(i + 1) % 4], w, kCursorFrame, kCursor);
    frame.setActive(false);
    Level_06_KeyCursor& cursor = board.addComponent<Level_06_KeyCursor>();
    cursor.gameController = Handle<Level_06>(&level);
    cursor.highlight = frame.handle();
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
        stroke(grid, "Column " + std::to_string(i), {at, -half}, {at, half}, 0.09f, kGridLine, kGrid);
        stroke(grid, "Row " + std::to_string(i), {-half, at}, {half, at}, 0.09f, kGridLine, kGrid);
    }
}

// Each win line lies along its own x axis from its first cell to its last, so a scale in
// x draws it across; it runs past both end cells' marks (further along a diagonal, where
// a cross's arm points the same way).
void buildWinLines(GameObject& board, Level_06& level) {
    GameObject& lines = child(board, "WinLines");
    for (int i = 0; i < kWinLineCount; ++i) {
        const auto& cells = winLineCells(i);
        Vec2 a = cellCentre(cells[0].x, cells[0].y), b = cellCentre(cells[2].x, cells[2].y);
        Vec2 dir = (b - a).normalized();
        float overhang = 0.42f * kCell * (std::fabs(dir.x) + std::fabs(dir.y));
        Vec2 start = a - dir * overhang;
        float length = Vec2::distance(a, b) + 2 * overhang;
        GameObject& g = child(lines, "winLine " + std::to_string(i), start);
        g.transform().setLocalRotationZ(std::atan2(dir.y, dir.x) * kRad2Deg);
        bar(child(g, "Halo"), {}, {length, 0}, 0.34f, kLineHalo, kLineBelow);
        bar(child(g, "Stroke"), {}, {length, 0}, 0.2f, kLine, kLineAbove);
        g.setActive(false);
        level.winLines[size_t(i)] = g.handle();
    }
}

// Which mark is whose, at each end of the table: the side's name and its mark in white on
// the side's colour. The blue end's badge is turned to read from the top.
Handle<GameObject> sideBadge(GameObject& root, const char* name, const char* label, Color color, bool top) {
    GameObject& g = child(root, name);
    if (top) g.transform().setLocalRotationZ(180);
    roundedBox(g, {}, {2.5f, 0.8f}, 0.4f, color, kFace);
    text(child(g, "Label", {-0.3f, 0}), label, 0.4f, Colors::white, kGrid);
    GameObject& mark = child(g, "Mark", {0.8f, 0});
    if (top) {
        ring(mark, {}, 0.11f, 0.2f, Colors::white, kGrid);
    } else {
        cross(mark, 0.17f, 0.09f, Colors::white, kGrid);
    }
    return g.handle();
}

// The shared markers stand by default where this board lies; move them clear of it. They
// belong to this scene, which a reload replaces after the match.
void placeTurnMarkers(Runtime& rt) {
    UIManager* ui = UIManager::Instance(rt);
    if (!ui) return;
    auto place = [](const Handle<GameObject>& marker, float at) {
        RectTransform* r = marker.get() ? marker.get()->getComponent<RectTransform>() : nullptr;
        if (r) r->anchorMin.y = r->anchorMax.y = at;
    };
    place(ui->yourTurn_Red_Text, kRedMarkerAt);
    place(ui->yourTurn_Blue_Text, kBlueMarkerAt);
}

}  // namespace

void buildLevel06(GameObject& root) {
    Level_06& level = root.addComponent<Level_06>();
    level.camSize = 5;
    level.bgColorDefault = Color::rgb(236, 236, 241);
    level.bgColorPlayer_1 = style::kRedTint;
    level.bgColorPlayer_2 = style::kBlueTint;
    level.popClips = {{"pop", 1, 1}, {"pop", 1, 1.12f}, {"place", 1, 1}};
    level.lineClips = {"line", 1, 1};

    GameObject& bg = child(root, "Background");
    // The whole view, whatever the screen's shape.
    ShapeRenderer& bgShape = box(bg, {}, {40, 60}, level.bgColorDefault, kBackground);
    level.bgSprite = Handle<ShapeRenderer>(&bgShape);

    level.redBadge = sideBadge(root, "RedBadge", "RED", style::kRed, false);
    level.blueBadge = sideBadge(root, "BlueBadge", "BLUE", style::kBlue, true);
    placeTurnMarkers(root.scene().runtime());

    GameObject& board = child(root, "Board");
    roundedBox(board, {}, {kBoard + 2 * kPadding, kBoard + 2 * kPadding}, 0.35f, kBoardFace, kFace);
    buildGrid(board);
    buildCells(board, level);
    buildWinLines(board, level);
    buildKeyCursor(board, level);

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
        r.add(SpriteLine{c + Vec2{-0.17f, -0.17f}, c + Vec2{0.17f, 0.17f}, 0.09f, style::kRed});
        r.add(SpriteLine{c + Vec2{-0.17f, 0.17f}, c + Vec2{0.17f, -0.17f}, 0.09f, style::kRed});
    };
    auto nought = [&](Vec2 c) { r.add(SpriteRing{c, 0.11f, 0.2f, style::kBlue}); };
    cross({-0.6f, -0.6f});
    cross({0, 0});
    cross({0.6f, 0.6f});
    nought({0.6f, -0.6f});
    nought({-0.6f, 0});
    r.add(SpriteLine{{-0.8f, -0.8f}, {0.8f, 0.8f}, 0.1f, kLine});
    return r;
}

}  // namespace fo::game
