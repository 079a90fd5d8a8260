/*
 * Turns tile tests into a node graph in two passes: the first adds nodes and records their ids in
 * nodeAt, the second joins side neighbours through that table.
 */
#include "engine/pathfinding/grid_graph.hpp"

#include <stdexcept>
#include <string>

namespace fo {

GridGraph buildGridGraph(int columns, int rows, Vec2 origin, float spacing,
                         const std::function<bool(int, int)>& walkable, const std::function<bool(int, int)>& open) {
    if (columns <= 0 || rows <= 0)
        throw std::invalid_argument("buildGridGraph: the grid must have at least one column and one row, got " +
                                    std::to_string(columns) + " x " + std::to_string(rows));
    // Written as a negation so that NaN is rejected too.
    if (!(spacing > 0)) throw std::invalid_argument("buildGridGraph: the spacing must be positive");
    if (!walkable) throw std::invalid_argument("buildGridGraph: no walkable test was given");
    GridGraph g;
    g.columns = columns;
    g.rows = rows;
    g.nodeAt.assign(size_t(columns) * size_t(rows), -1);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            if (walkable(c, r))
                g.nodeAt[size_t(c + r * columns)] =
                    g.graph.addNode(origin + Vec2{c * spacing, r * spacing}, !open || open(c, r));
    // Linking waits until all nodes exist. Looking right and up is enough, as connect joins both
    // ways and node gives -1 past the edge.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            int here = g.node(c, r);
            if (here < 0) continue;
            if (int right = g.node(c + 1, r); right >= 0) g.graph.connect(here, right);
            if (int up = g.node(c, r + 1); up >= 0) g.graph.connect(here, up);
        }
    return g;
}

}  // namespace fo
