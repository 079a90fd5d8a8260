/*
 * Keeps one flag per cell of a rectangle in a flat, row-by-row array and converts between world
 * points and cells. setBounds must come before SetTile, because the default bounds are empty and
 * refuse every cell. The conversions use the object's position alone, so they also answer for
 * cells outside the bounds; HasTile tells whether such a cell has floor.
 */
#include "game/levels/16_bomb_man/ground_tilemap.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"

namespace fo::game {

using bomber::TileCell;

void GroundTilemap::setBounds(TileCell minCell, TileCell maxCell) {
    min_ = minCell;
    max_ = maxCell;
    // Both ends count, so -3 to 3 gives 7 cells, and a max below min gives 0. The assign below
    // clears tiles set earlier.
    int w = std::max(0, max_.x - min_.x + 1), h = std::max(0, max_.y - min_.y + 1);
    tiles_.assign(size_t(w) * size_t(h), false);
}

bool GroundTilemap::inBounds(TileCell c) const {
    return c.x >= min_.x && c.x <= max_.x && c.y >= min_.y && c.y <= max_.y;
}

size_t GroundTilemap::index(TileCell c) const {
    return size_t(c.x - min_.x) + size_t(c.y - min_.y) * size_t(max_.x - min_.x + 1);
}

void GroundTilemap::SetTile(TileCell cell, bool present) {
    if (!inBounds(cell)) {
        log().debug("GroundTilemap: cell (" + std::to_string(cell.x) + ", " + std::to_string(cell.y) +
                    ") is outside the map");
        return;
    }
    tiles_[index(cell)] = present;
}

bool GroundTilemap::HasTile(TileCell cell) const { return inBounds(cell) && tiles_[index(cell)]; }

TileCell GroundTilemap::WorldToCell(Vec2 world) const {
    Vec2 local = world - transform().position2D();
    // Rounds to the nearest centre on both sides of zero: -0.6 becomes floor(-0.1) = -1, where a
    // plain cast would give 0.
    return {int(std::floor(local.x + 0.5f)), int(std::floor(local.y + 0.5f))};
}

Vec2 GroundTilemap::GetCellCenterWorld(TileCell cell) const {
    return transform().position2D() + Vec2{float(cell.x), float(cell.y)};
}

int GroundTilemap::tileCount() const {
    int n = 0;
    for (bool t : tiles_) n += t;
    return n;
}

void GroundTilemap::draw(Painter& painter) {
    for (int y = min_.y; y <= max_.y; ++y)
        for (int x = min_.x; x <= max_.x; ++x) {
            if (!tiles_[index({x, y})]) continue;
            // Slightly oversized tiles, so no seam of the background shows between them.
            Color c = ((x + y) & 1) ? tileColorAlt : tileColor;
            painter.fillRect({x - 0.51f, y - 0.51f, 1.02f, 1.02f}, c * color);
        }
}

void GroundTilemap::inspect(Inspector& out) const { out.field("tiles", tileCount()); }

}  // namespace fo::game
