// Node graphs laid over square tiles: one node per walkable tile, joined to its four side
// neighbours. The tile maps of the arena games are built this way.
#pragma once

#include <functional>
#include <vector>

#include "engine/pathfinding/node_graph.hpp"

namespace fo {

struct GridGraph {
    NodeGraph graph;
    // Node id of each tile (column + row * columns); -1 where the tile has no node.
    std::vector<int> nodeAt;
    int columns = 0, rows = 0;

    int node(int column, int row) const {
        return column >= 0 && row >= 0 && column < columns && row < rows ? nodeAt[size_t(column + row * columns)] : -1;
    }
};

// `walkable(column, row)` says whether a tile gets a node; `open(column, row)` whether that
// node starts open. Tile (c, r) sits at origin + (c * spacing, r * spacing). Throws
// std::invalid_argument for a non-positive size or spacing.
GridGraph buildGridGraph(int columns, int rows, Vec2 origin, float spacing,
                         const std::function<bool(int, int)>& walkable,
                         const std::function<bool(int, int)>& open = {});

}  // namespace fo
