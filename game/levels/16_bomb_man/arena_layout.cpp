/*
 * Turns a text map into a checked arena and answers questions about its tiles. The constructor
 * does all the validation and throws on the first breach, so a finished layout always has odd
 * sides, equal rows and one start for each bomber. Lookups go back to the stored text, so text
 * rows counted from the top and world y counted upward are converted in both directions here.
 */
#include "game/levels/16_bomb_man/arena_layout.hpp"

#include <stdexcept>

namespace fo::game::bomber {

ArenaLayout::ArenaLayout(std::vector<std::string> rowsTopFirst) : map_(std::move(rowsTopFirst)) {
    rows_ = int(map_.size());
    // The width comes from the first row, and only if there is one, since front() on an empty
    // vector is undefined.
    columns_ = rows_ > 0 ? int(map_.front().size()) : 0;
    if (rows_ == 0 || columns_ == 0) throw std::invalid_argument("ArenaLayout: the map is empty");
    if (rows_ % 2 == 0 || columns_ % 2 == 0)
        throw std::invalid_argument("ArenaLayout: the map is " + std::to_string(columns_) + " x " +
                                    std::to_string(rows_) + "; both sides must be odd so a tile sits in the middle");
    int reds = 0, blues = 0;
    for (int r = 0; r < rows_; ++r) {
        const std::string& row = map_[size_t(r)];
        if (int(row.size()) != columns_)
            throw std::invalid_argument("ArenaLayout: row " + std::to_string(r) + " has " +
                                        std::to_string(row.size()) + " tiles, the first has " +
                                        std::to_string(columns_));
        for (int c = 0; c < columns_; ++c) {
            // Shifts the middle tile to (0, 0) and flips y, because rows run downward in the text.
            // On a 9 x 13 map, row 0, column 0 becomes (-4, 6) and row 11, column 1 becomes (-3,
            // -5).
            TileCell cell{c - columns_ / 2, rows_ / 2 - r};
            switch (row[size_t(c)]) {
                case '#':
                case '.':
                case 'b': break;
                case 'R':
                    red_ = cell;
                    ++reds;
                    break;
                case 'B':
                    blue_ = cell;
                    ++blues;
                    break;
                case 'S': spawns_.push_back(cell); break;
                default:
                    throw std::invalid_argument("ArenaLayout: row " + std::to_string(r) + ", column " +
                                                std::to_string(c) + " holds '" + std::string(1, row[size_t(c)]) +
                                                "'; a tile is one of # . b R B S");
            }
        }
    }
    // A repeated R or B overwrites the stored cell during the scan, so the counts are what catches
    // it.
    if (reds != 1 || blues != 1)
        throw std::invalid_argument("ArenaLayout: the map needs exactly one R and one B, it has " +
                                    std::to_string(reds) + " and " + std::to_string(blues));
}

bool ArenaLayout::contains(TileCell c) const {
    return c.x >= -halfWidth() && c.x <= halfWidth() && c.y >= -halfHeight() && c.y <= halfHeight();
}

Tile ArenaLayout::at(TileCell c) const {
    // Must come before the lookup below, which indexes the map unchecked.
    if (!contains(c)) return Tile::Wall;
    // Undoes the constructor's shift: on the 9 x 13 map, (-3, -5) reads row 6 + 5 = 11, column -3
    // + 4 = 1.
    char ch = map_[size_t(halfHeight() - c.y)][size_t(c.x + halfWidth())];
    // R, B, S and '.' all read as floor, so a start or spawn point is never reported as a brick.
    return ch == '#' ? Tile::Wall : ch == 'b' ? Tile::Brick : Tile::Floor;
}

std::vector<TileCell> ArenaLayout::cellsOf(Tile kind) const {
    std::vector<TileCell> out;
    // Cells come out row by row from the top, left to right within a row.
    for (int y = halfHeight(); y >= -halfHeight(); --y)
        for (int x = -halfWidth(); x <= halfWidth(); ++x)
            if (at({x, y}) == kind) out.push_back({x, y});
    return out;
}

// To keep the half-turn symmetry, change tiles in pairs, (x, y) with (-x, -y): R at (-3, -5)
// answers B at (3, 5), and the slime spawns sit at (-1, 1) and (1, -1).
ArenaLayout bomberArena() {
    return ArenaLayout({
        "#########",
        "#.b.bb.B#",
        "#b#.#b#.#",
        "#.bbb.b.#",
        "#b#.#b#b#",
        "#.bS..b.#",
        "#b#.#.#b#",
        "#.b..Sb.#",
        "#b#b#.#b#",
        "#.b.bbb.#",
        "#.#b#.#b#",
        "#R.bb.b.#",
        "#########",
    });
}

}  // namespace fo::game::bomber
