#include "game/levels/26_ludo/ludo_board.hpp"

#include <algorithm>
#include <cstdlib>

namespace fo::game::ludo {

namespace {

void walk(std::vector<Cell>& out, Cell from, Cell to) {
    int dc = to.column > from.column ? 1 : (to.column < from.column ? -1 : 0);
    int dr = to.row > from.row ? 1 : (to.row < from.row ? -1 : 0);
    for (Cell c = from;; c = {c.column + dc, c.row + dr}) {
        out.push_back(c);
        if (c == to) break;
    }
}

// Red's half of the ring: up the left side of the bottom arm, round the left arm, up the
// left side of the top arm and across its end to the square before blue's entry.
std::vector<Cell> redHalf() {
    std::vector<Cell> out;
    walk(out, {-1, -7}, {-1, -2});
    walk(out, {-2, -1}, {-kHalfColumns, -1});
    out.push_back({-kHalfColumns, 0});
    walk(out, {-kHalfColumns, 1}, {-2, 1});
    walk(out, {-1, 2}, {-1, kHalfRows});
    out.push_back({0, kHalfRows});
    out.push_back({1, kHalfRows});
    return out;
}

std::vector<Cell> makeLoop() {
    std::vector<Cell> loop = redHalf();
    std::vector<Cell> blue;
    for (Cell c : loop) blue.push_back(Turned(c));
    loop.insert(loop.end(), blue.begin(), blue.end());
    return loop;
}

std::vector<Cell> makeRedPath() {
    const std::vector<Cell>& loop = LoopCells();
    std::vector<Cell> path(loop.begin(), loop.begin() + kLoopSquaresWalked);
    walk(path, {0, -kHalfRows + 1}, {0, -kHalfRows + kHomeColumnLength});
    path.push_back({0, -1});  // the goal, beside the centre
    return path;
}

}  // namespace

const std::vector<Cell>& LoopCells() {
    static const std::vector<Cell> loop = makeLoop();
    return loop;
}

const std::vector<Cell>& PathCells(bool red) {
    static const std::vector<Cell> redPath = makeRedPath();
    static const std::vector<Cell> bluePath = [] {
        std::vector<Cell> out;
        for (Cell c : redPath) out.push_back(Turned(c));
        return out;
    }();
    return red ? redPath : bluePath;
}

bool IsSafeCell(Cell cell) {
    for (bool red : {true, false})
        for (int i : kSafePathIndices)
            if (PathCells(red)[size_t(i)] == cell) return true;
    return false;
}

bool OnCross(Cell cell) {
    if (std::abs(cell.column) > kHalfColumns || std::abs(cell.row) > kHalfRows) return false;
    return std::abs(cell.column) <= 1 || std::abs(cell.row) <= 1;
}

}  // namespace fo::game::ludo
