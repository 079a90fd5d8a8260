/*
 * Lets one side play by keys, by making the calls a finger would make. Each frame update reads the
 * keys and passes them to place while the side lays out its fleet, or to fire while it shoots. In
 * placing, choice walks over the ships and buttons, and a taken ship is held in carried until it
 * is dropped; in firing, column and row walk over the other side's grid. Both end by framing the
 * current target, which stays hidden until a key has been used in the match.
 */
#include "game/levels/01_sea_battle/level_01_key_cursor.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/input/input_system.hpp"
#include "game/levels/01_sea_battle/level_01.hpp"
#include "game/levels/01_sea_battle/level_01_button.hpp"
#include "game/levels/01_sea_battle/level_01_cell.hpp"
#include "game/levels/01_sea_battle/level_01_grid_system.hpp"
#include "game/levels/01_sea_battle/level_01_item.hpp"

namespace fo::game {

namespace {
// Added to the frame's whole width and height, so a centred frame stands out 0.06 on each side.
constexpr float kFrameMargin = 0.12f;
}

Level_01_GridSystem* Level_01_KeyCursor::ownGrid() const {
    const Level_01* l = level.get();
    return l ? l->grid(red) : nullptr;
}

Level_01_KeyCursor::Mode Level_01_KeyCursor::mode() const {
    const Level_01* l = level.get();
    if (!l || !l->InputAllowed() || !l->playedByHand(red)) return Mode::Idle;
    if (l->placing(red)) return Mode::Placing;
    if (l->firing(red)) return Mode::Firing;
    return Mode::Idle;
}

int Level_01_KeyCursor::choiceCount() const {
    const Level_01_GridSystem* g = ownGrid();
    const Level_01_Button* save = g ? g->SaveButton.get() : nullptr;
    const bool saveShown = save && save->gameObject().activeInHierarchy();
    // Ships come first, then Random, then Save while it is shown: with five ships, Random is
    // choice 5 and Save is 6.
    return int(ships.size()) + 1 + (saveShown ? 1 : 0);
}

void Level_01_KeyCursor::update() {
    keys_.setRed(red);
    // A new match starts with nothing carried and nothing held from the last.
    if (const Level_01* l = level.get(); l && l->matchGeneration() != generation_) {
        generation_ = l->matchGeneration();
        column = 4;
        row = 5;
        choice = 0;
        // Let go without Release, which would run a drop on the grid of the new match.
        carried = {};
        used_ = false;
        keys_.forget();
    }
    const Mode m = mode();
    if (m == Mode::Idle) {
        keys_.forget();
        setActive(highlight, false);
        return;
    }
    Runtime& rt = runtime();
    auto step = [&](SideControl c) { return keys_.pressed(rt, c) ? 1 : 0; };
    // Opposite keys pressed in the same frame cancel out.
    const int dx = step(SideControl::Right) - step(SideControl::Left);
    const int dy = step(SideControl::Up) - step(SideControl::Down);
    const bool button = keys_.pressed(rt, SideControl::Button);
    const bool second = keys_.pressed(rt, SideControl::Second);
    if (dx || dy || button || second) used_ = true;
    if (m == Mode::Placing) place(dx, dy, button, second);
    else fire(dx, dy, button);
    // What the keys did may have ended the side's part (a Save, the last shot).
    if (!used_ || mode() == Mode::Idle) setActive(highlight, false);
}

void Level_01_KeyCursor::place(int dx, int dy, bool button, bool second) {
    Level_01_GridSystem* grid = ownGrid();
    if (!grid) return;
    Level_01_Item* ship = carried.get();
    // The ship can be put down by something other than these keys, such as a reset. The stale
    // handle is dropped and this frame's keys go to choosing instead.
    if (ship && !ship->isDrag) {
        carried = {};
        ship = nullptr;
    }
    if (ship) {
        // Press was given the ship's own position, so its offset is zero and this point is where
        // the origin should go. One press moves one cell; at the grid's edge the clamp in
        // SnapInGrid holds the ship still.
        if (dx || dy) ship->DragTo(ship->transform().position2D() + Vec2{float(dx), float(dy)} * grid->cellSize);
        if (button || second) drop();
        const float mid = (ship->leftVal + ship->rightVal) / 2;
        // The end points are cell centres, so half a cell is added at each end: offsets of -1 and
        // 1 with cells of size 1 give a length of 3.
        const float length = ship->rightVal - ship->leftVal + grid->cellSize;
        showFrame(ship->transform().position2D() + Vec2{mid, 0}, {length, grid->cellSize});
        return;
    }
    const int n = choiceCount();
    const int move = dx != 0 ? dx : dy;
    // Wraps both ways. The remainder of a negative number is negative in C++, hence the second
    // step: from 0, a move of -1 among 7 choices gives -1, then 6.
    if (move) choice = ((choice + move) % n + n) % n;
    // Save may have been hidden since the last frame, leaving choice past the end even with no
    // move.
    choice = std::clamp(choice, 0, n - 1);
    const int shipCount = int(ships.size());
    if (second)
        if (Level_01_Button* b = grid->RandomButton.get()) b->Press();
    if (button) {
        if (choice < shipCount) {
            if (Level_01_Item* s = ships[size_t(choice)].get(); s && s->Press(s->transform().position2D())) {
                carried = Handle<Level_01_Item>(s);
                if (!s->isInGrid) {
                    // Onto the grid where it overlaps nothing, if there is such a place:
                    // it follows the "finger" there, then snaps as it enters.
                    Vec2 to = ((grid->minPos() + grid->maxPos()) * 0.5f).xy();
                    bool found = false;
                    // Searches from the bottom row up and from the left, and takes the first run
                    // of unused cells as long as the ship. A ship of 4 on 10 columns tries first
                    // columns 0 to 6. With no free run, the grid's middle is used.
                    for (int r = 0; r < grid->gridHeight && !found; ++r)
                        for (int c = 0; c + s->size.x <= grid->gridWidth && !found; ++c) {
                            bool free = true;
                            for (int k = 0; k < s->size.x && free; ++k) {
                                const Level_01_Cell* cell = grid->cellAt(c + k, r);
                                free = cell && !cell->isUsed;
                            }
                            if (const Level_01_Cell* first = grid->cellAt(c, r); free && first) {
                                to = first->transform().position2D() - Vec2{s->leftVal, 0};
                                found = true;
                            }
                        }
                    // The first call brings the ship onto the grid; the second finds isInGrid set
                    // and so goes through SnapInGrid.
                    s->DragTo(to);
                    s->DragTo(to);
                }
            }
        } else if (choice == shipCount) {
            if (Level_01_Button* b = grid->RandomButton.get()) b->Press();
        } else if (Level_01_Button* b = grid->SaveButton.get()) {
            b->Press();
        }
    }
    // Read again, because the press above may just have taken a ship.
    if (const Level_01_Item* s = carried.get()) {
        const float mid = (s->leftVal + s->rightVal) / 2;
        showFrame(s->transform().position2D() + Vec2{mid, 0},
                  {s->rightVal - s->leftVal + grid->cellSize, grid->cellSize});
        return;
    }
    // The button press above may have changed whether Save is shown.
    choice = std::clamp(choice, 0, choiceCount() - 1);
    if (choice < shipCount) {
        const Level_01_Item* s = ships[size_t(choice)].get();
        if (!s) return;
        const Transform& t = s->transform();
        // A ship in the panel can be scaled, unlike one on the grid, so the frame follows its
        // world scale: three cells of size 1 at 0.5 give 1.5. The absolute value keeps the size
        // positive under a mirrored scale.
        const Vec3 scale = t.lossyScale();
        const float mid = (s->leftVal + s->rightVal) / 2;
        const Vec2 at = t.transformPoint(Vec3{mid, 0, 0}).xy();
        const float length = s->rightVal - s->leftVal + grid->cellSize;
        showFrame(at, Vec2{length * std::fabs(scale.x), grid->cellSize * std::fabs(scale.y)});
        return;
    }
    const Level_01_Button* b = (choice == shipCount ? grid->RandomButton : grid->SaveButton).get();
    const PointerTarget2D* target = b ? b->target.get() : nullptr;
    if (!b || !target) return;
    showFrame(b->transform().position2D(), target->size);
}

void Level_01_KeyCursor::drop() {
    // Release does nothing if the ship is no longer held, so the handle can be cleared either way.
    if (Level_01_Item* s = carried.get()) s->Release();
    carried = {};
}

void Level_01_KeyCursor::fire(int dx, int dy, bool button) {
    Level_01* l = level.get();
    Level_01_GridSystem* target = l ? l->grid(!red) : nullptr;
    if (!target) return;
    // The aim stops at the edges rather than wrapping, and it moves before the shot, so a
    // direction and the button in one frame fire at the new cell.
    column = std::clamp(column + dx, 0, target->gridWidth - 1);
    row = std::clamp(row + dy, 0, target->gridHeight - 1);
    Level_01_Cell* cell = target->cellAt(column, row);
    if (!cell) return;
    if (button) l->CellTapped(*cell);
    showFrame(cell->transform().position2D(), {target->cellSize, target->cellSize});
}

void Level_01_KeyCursor::showFrame(Vec2 at, Vec2 size) {
    GameObject* h = highlight.get();
    if (!h) return;
    h->setActive(used_);
    // Keeps the highlight's own depth and moves it only in the plane.
    h->transform().setPosition(Vec3{at, h->transform().position().z});
    if (ShapeRenderer* f = frame.get()) f->size = size + Vec2{kFrameMargin, kFrameMargin};
}

void Level_01_KeyCursor::inspect(Inspector& out) const {
    out.field("red", red)
        .field("column", column)
        .field("row", row)
        .field("choice", choice)
        .field("carrying", carried.get() != nullptr)
        .field("shown", highlight.get() && highlight.get()->activeSelf());
}

}  // namespace fo::game
