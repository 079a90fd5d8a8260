// The arena's floor: a tile on every cell where a bomb may lie. Bombs ask it which cell a
// point falls in and where that cell's centre is; it also draws the floor, one flat
// checkered tile per cell, in a single pass.
#pragma once

#include <vector>

#include "engine/graphics/renderer2d.hpp"
#include "game/levels/16_bomb_man/arena_layout.hpp"

namespace fo::game {

class GroundTilemap : public Renderer2D {
public:
    Color tileColor = Color::rgb(126, 200, 120);
    Color tileColorAlt = Color::rgb(114, 188, 108);

    // Cells run from minCell to maxCell on both axes; a tile outside them is refused.
    void setBounds(bomber::TileCell minCell, bomber::TileCell maxCell);
    void SetTile(bomber::TileCell cell, bool present = true);
    bool HasTile(bomber::TileCell cell) const;
    // The cell holding a world point: tile centres lie on whole coordinates.
    bomber::TileCell WorldToCell(Vec2 world) const;
    Vec2 GetCellCenterWorld(bomber::TileCell cell) const;
    int tileCount() const;

    void draw(Painter& painter) override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "GroundTilemap"; }

private:
    bool inBounds(bomber::TileCell c) const;
    size_t index(bomber::TileCell c) const;

    bomber::TileCell min_, max_{-1, -1};
    std::vector<bool> tiles_;
};

}  // namespace fo::game
