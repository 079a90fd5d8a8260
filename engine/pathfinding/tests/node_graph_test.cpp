// The path finder on small tile maps drawn as text ('.' walkable, '#' no node, 'x' a closed
// node), checked against the walk a person would trace, and against a plain Dijkstra search
// on random graphs: the straight-line estimate must never cost a longer walk.
#include <gtest/gtest.h>

#include <limits>
#include <queue>
#include <random>
#include <string>
#include <vector>

#include "engine/pathfinding/grid_graph.hpp"

namespace fo {
namespace {

// Rows are given top first; row 0 of the grid is the bottom one, as in the world.
GridGraph gridFrom(const std::vector<std::string>& rowsTopFirst) {
    // Columns come from the first string, so the map needs at least one row and rows of equal
    // length.
    int rows = int(rowsTopFirst.size()), columns = int(rowsTopFirst.front().size());
    // Flips the rows: with three strings, r = 0 reads string 2 and r = 2 reads string 0.
    auto at = [&](int c, int r) { return rowsTopFirst[size_t(rows - 1 - r)][size_t(c)]; };
    // An 'x' passes the walkable test and fails the open one, so it becomes a node that can be
    // opened later, while '#' never gets an id.
    return buildGridGraph(
        columns, rows, {0, 0}, 1, [&](int c, int r) { return at(c, r) != '#'; },
        [&](int c, int r) { return at(c, r) != 'x'; });
}

struct Cell {
    int c, r;
};

// Places are cells rather than node ids, because ids depend on how many walkable tiles come before
// them.
struct PathCase {
    const char* name;
    std::vector<std::string> map;
    Cell from, to;
    std::vector<Cell> reopen;  // closed nodes opened before the query
    int expectedNodes;         // 0: no route
};

// googletest finds this by argument-dependent lookup and prints the case name instead of raw bytes
// in a failure.
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

class ShortestPathTable : public ::testing::TestWithParam<PathCase> {};

// Several shortest routes may tie, so the test checks the node count, both ends, and that the
// nodes are open and successive ones are one unit apart, not one exact route. A diagonal step
// would measure about 1.41 and fail.
TEST_P(ShortestPathTable, WalksTheShortestRouteThroughOpenNodesOnly) {
    const PathCase& t = GetParam();
    GridGraph g = gridFrom(t.map);
    for (Cell c : t.reopen) g.graph.enableNode(g.node(c.c, c.r), true);
    int start = g.node(t.from.c, t.from.r), end = g.node(t.to.c, t.to.r);
    // A cell without a node gives -1, which shortestPath would answer with an exception.
    ASSERT_GE(start, 0);
    ASSERT_GE(end, 0);
    std::optional<NodePath> path = g.graph.shortestPath(start, end);
    if (t.expectedNodes == 0) {
        EXPECT_FALSE(path.has_value());
        return;
    }
    ASSERT_TRUE(path.has_value());
    ASSERT_EQ(int(path->size()), t.expectedNodes);
    EXPECT_EQ(path->front(), start);
    EXPECT_EQ(path->back(), end);
    for (size_t i = 0; i < path->size(); ++i) {
        EXPECT_TRUE(g.graph.isOpen((*path)[i])) << "step " << i << " is closed";
        if (i > 0) {
            EXPECT_FLOAT_EQ(Vec2::distance(g.graph.node((*path)[i - 1]).position, g.graph.node((*path)[i]).position), 1)
                << "steps " << i - 1 << " and " << i << " are not side neighbours";
        }
    }
}

// Counts include both ends. OpenGrid needs 4 steps right and 2 up, so 7 nodes.
// WallInTheWayGoesAround runs (1, 0), (0, 0), (0, 1), (0, 2), (1, 2), which is 5.
// ClosedNodesAreWalls starts one column further in, adding a step at the bottom and one at the
// top, so 7.
INSTANTIATE_TEST_SUITE_P(
    Grids, ShortestPathTable,
    ::testing::Values(
        PathCase{"OpenGrid", {".....", ".....", "....."}, {0, 0}, {4, 2}, {}, 7},
        PathCase{"NeighboursAreTwoNodes", {"...", "..."}, {0, 0}, {1, 0}, {}, 2},
        PathCase{"SameNodeIsOneNode", {"..."}, {1, 0}, {1, 0}, {}, 1},
        PathCase{"WallInTheWayGoesAround", {".....", ".###.", "....."}, {1, 0}, {1, 2}, {}, 5},
        PathCase{"ClosedNodesAreWalls", {".....", ".xxx.", "....."}, {2, 0}, {2, 2}, {}, 7},
        PathCase{"ClosedNodeReopenedIsWalkedThrough", {".....", "xxxxx", "....."}, {2, 0}, {2, 2}, {{2, 1}}, 3},
        PathCase{"UnreachableTarget", {"..#..", "..#..", "..#.."}, {0, 0}, {4, 2}, {}, 0},
        PathCase{"ClosedTargetHasNoRoute", {"...", "..x"}, {0, 0}, {2, 0}, {}, 0},
        PathCase{"ClosedStartHasNoRoute", {"x..", "..."}, {0, 1}, {2, 0}, {}, 0}),
    [](const ::testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

TEST(NodeGraph, ClosingANodeTakesEffectForTheNextQuery) {
    GridGraph g = gridFrom({"...", "...", "..."});
    // The straight walk is 3 nodes along the middle row; with mid closed, the detour through the
    // row above or below takes 5.
    int a = g.node(0, 1), b = g.node(2, 1), mid = g.node(1, 1);
    EXPECT_EQ(g.graph.shortestPath(a, b)->size(), 3u);
    g.graph.enableNode(mid, false);
    std::optional<NodePath> around = g.graph.shortestPath(a, b);
    ASSERT_TRUE(around);
    EXPECT_EQ(around->size(), 5u);
    g.graph.enableNode(mid, true);
    EXPECT_EQ(g.graph.shortestPath(a, b)->size(), 3u);
}

TEST(NodeGraph, NearestNodeCountsClosedNodesAndPrefersTheFirstOnTies) {
    GridGraph g = gridFrom({".x."});
    EXPECT_EQ(g.graph.nearestNode({1.2f, 0.1f}), g.node(1, 0)) << "a closed node is still the nearest";
    // The point is 0.5 away from both node 0 and node 1.
    EXPECT_EQ(g.graph.nearestNode({0.5f, 0}), g.node(0, 0));
    EXPECT_EQ(NodeGraph{}.nearestNode({0, 0}), -1);
}

TEST(NodeGraph, FindPathTellsTheCallbackBeforeReturningAndNothingWithoutARoute) {
    GridGraph g = gridFrom({".#."});
    int calls = 0;
    // A walk from a node to itself still reports one node. The '#' leaves the two outer tiles
    // without a link, so the second query has no route and calls stays at 1.
    g.graph.findPath(g.node(0, 0), g.node(0, 0), NodeGraph::Execution::Synchronous, [&](const NodePath& p) {
        ++calls;
        EXPECT_EQ(p.size(), 1u);
    });
    EXPECT_EQ(calls, 1);
    g.graph.findPath(g.node(0, 0), g.node(2, 0), NodeGraph::Execution::Synchronous, [&](const NodePath&) { ++calls; });
    EXPECT_EQ(calls, 1);
}

TEST(NodeGraph, BadIdsAndBadInputNameThemselves) {
    NodeGraph g;
    int a = g.addNode({0, 0});
    // Turns a throw into its text; a call that does not throw yields a string that none of the
    // searches below can match.
    auto message = [](auto&& fn) {
        try {
            fn();
        } catch (const std::exception& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_NE(message([&] { (void)g.shortestPath(a, 5); }).find("end node 5 is not in the graph (ids run 0..0)"),
              std::string::npos);
    EXPECT_NE(message([&] { (void)g.shortestPath(-1, a); }).find("start node -1"), std::string::npos);
    EXPECT_NE(message([&] { g.enableNode(3, true); }).find("enableNode"), std::string::npos);
    EXPECT_NE(message([&] { g.connect(a, a); }).find("joined to itself"), std::string::npos);
    EXPECT_NE(message([&] { g.addNode({std::numeric_limits<float>::quiet_NaN(), 0}); }).find("not finite"),
              std::string::npos);
    EXPECT_NE(message([&] { buildGridGraph(0, 3, {}, 1, [](int, int) { return true; }); }).find("0 x 3"),
              std::string::npos);
}

// The reference: Dijkstra over the same edges, costs only.
float dijkstraCost(const NodeGraph& g, int start, int end) {
    std::vector<float> best(size_t(g.nodeCount()), std::numeric_limits<float>::infinity());
    using Entry = std::pair<float, int>;
    // std::greater puts the lowest cost on top; the default order would give the highest.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    best[size_t(start)] = 0;
    open.push({0, start});
    while (!open.empty()) {
        auto [cost, id] = open.top();
        open.pop();
        if (cost > best[size_t(id)]) continue;
        if (id == end) return cost;
        for (int next : g.node(id).neighbours) {
            if (!g.isOpen(next)) continue;
            float c = cost + Vec2::distance(g.node(id).position, g.node(next).position);
            if (c < best[size_t(next)]) {
                best[size_t(next)] = c;
                open.push({c, next});
            }
        }
    }
    // Costs are never negative, so -1 can stand for no route.
    return -1;
}

// The fixed seed makes a failure repeatable. Costs are compared rather than node lists, since
// equally short walks may differ.
TEST(NodeGraph, FindsWalksAsShortAsDijkstraOnRandomGraphs) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> coord(0, 20);
    for (int trial = 0; trial < 40; ++trial) {
        NodeGraph g;
        const int n = 60;
        for (int i = 0; i < n; ++i) g.addNode({coord(rng), coord(rng)}, rng() % 6 != 0);
        // Each node joins a few of its nearest others, so the graph has real detours.
        for (int i = 0; i < n; ++i)
            for (int k = 0; k < 3; ++k) {
                // j may be any node; a draw of i itself is skipped because connect throws on it,
                // and repeated pairs add nothing.
                int j = int(rng() % n);
                if (j != i) g.connect(i, j);
            }
        for (int q = 0; q < 20; ++q) {
            int a = int(rng() % n), b = int(rng() % n);
            // dijkstraCost does not test whether its start is open, while shortestPath gives no
            // route from a closed one.
            if (!g.isOpen(a) || !g.isOpen(b)) continue;
            float reference = dijkstraCost(g, a, b);
            std::optional<NodePath> path = g.shortestPath(a, b);
            if (reference < 0) {
                EXPECT_FALSE(path) << "trial " << trial << ": a route appeared from " << a << " to " << b;
                continue;
            }
            ASSERT_TRUE(path) << "trial " << trial << ": no route from " << a << " to " << b;
            // The tolerance covers float rounding in the summed distances.
            EXPECT_NEAR(g.pathLength(*path), reference, 1e-3f) << "trial " << trial << " " << a << " -> " << b;
        }
    }
}

}  // namespace
}  // namespace fo
