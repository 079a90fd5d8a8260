// The bomber arena as a map of tiles: walls around the edge and pillars on every second
// tile inside, floor elsewhere, bricks on part of the floor, the two bombers' corners and
// the slimes' spawn points. One unit per tile; tile centres lie on whole world coordinates
// with the arena's middle at the origin.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace fo::game::bomber {

enum class Tile { Wall, Floor, Brick };

// A tile by its world coordinates (the centre of tile (x, y) is the point (x, y)).
struct TileCell {
    int x = 0, y = 0;
    constexpr bool operator==(const TileCell&) const = default;
};

class ArenaLayout {
public:
    // Rows top first: '#' wall, '.' floor, 'b' brick, 'R' and 'B' the red and blue bombers'
    // start (floor), 'S' a slime spawn point (floor). Throws std::invalid_argument naming the
    // row and column of a bad character, rows of unequal length, an even size (the arena
    // needs a middle tile), or a missing or doubled bomber start.
    explicit ArenaLayout(std::vector<std::string> rowsTopFirst);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    // Half the arena's extent in whole tiles: x runs -halfWidth()..halfWidth().
    int halfWidth() const { return columns_ / 2; }
    int halfHeight() const { return rows_ / 2; }
    bool contains(TileCell c) const;
    // Outside the arena reads as wall.
    Tile at(TileCell c) const;
    bool walkable(TileCell c) const { return at(c) != Tile::Wall; }

    TileCell redStart() const { return red_; }
    TileCell blueStart() const { return blue_; }
    const std::vector<TileCell>& slimeSpawns() const { return spawns_; }
    std::vector<TileCell> cellsOf(Tile kind) const;

    static Vec2 centre(TileCell c) { return {float(c.x), float(c.y)}; }

private:
    std::vector<std::string> map_;
    int columns_ = 0, rows_ = 0;
    TileCell red_, blue_;
    std::vector<TileCell> spawns_;
};

// The arena we play: 9 x 13 tiles, the same when turned half round, so neither end of the
// table has the better start. Each bomber starts in a free corner of three tiles; bricks
// part the two corners and the slimes' pen in the middle until the bombs open ways.
ArenaLayout bomberArena();

}  // namespace fo::game::bomber
