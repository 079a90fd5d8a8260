// Path query cost on a bomber-arena-sized grid (9 x 13 tiles, pillars on the even tiles, a
// third of the tiles closed like bricks) and on a larger open one: corner to corner and
// random pairs, microseconds per query. Run by hand; it times the machine.
#include <chrono>
#include <cstdio>
#include <random>

#include "engine/pathfinding/grid_graph.hpp"

namespace {

double microsPerQuery(const fo::GridGraph& g, int queries, unsigned seed, bool cornerToCorner) {
    std::mt19937 rng(seed);
    int n = g.graph.nodeCount();
    size_t found = 0;
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < queries; ++i) {
        int a = cornerToCorner ? 0 : int(rng() % unsigned(n));
        int b = cornerToCorner ? n - 1 : int(rng() % unsigned(n));
        if (auto p = g.graph.shortestPath(a, b)) found += p->size();
    }
    auto t1 = std::chrono::steady_clock::now();
    if (found == 0) std::printf("  (no route found)\n");
    return std::chrono::duration<double, std::micro>(t1 - t0).count() / queries;
}

}  // namespace

int main() {
    std::mt19937 rng(3);
    auto pillar = [](int c, int r) { return c % 2 == 1 && r % 2 == 1; };
    fo::GridGraph arena = fo::buildGridGraph(
        7, 11, {-3, -5}, 1, [&](int c, int r) { return !pillar(c, r); },
        [&](int c, int r) { return (c + r) < 2 || (c + r) > 14 || rng() % 3 != 0; });
    fo::GridGraph open = fo::buildGridGraph(7, 11, {-3, -5}, 1, [&](int c, int r) { return !pillar(c, r); });
    fo::GridGraph big = fo::buildGridGraph(64, 64, {0, 0}, 1, [](int, int) { return true; });
    std::printf("arena with bricks, random pairs: %.2f us\n", microsPerQuery(arena, 200000, 1, false));
    std::printf("arena without bricks, corner to corner: %.2f us\n", microsPerQuery(open, 200000, 1, true));
    std::printf("arena nearest node: ");
    auto t0 = std::chrono::steady_clock::now();
    int sum = 0;
    for (int i = 0; i < 200000; ++i) sum += open.graph.nearestNode({float(i % 7) - 3.2f, float(i % 11) - 5.1f});
    auto t1 = std::chrono::steady_clock::now();
    std::printf("%.3f us (%d)\n", std::chrono::duration<double, std::micro>(t1 - t0).count() / 200000, sum % 7);
    std::printf("64 x 64 open grid, corner to corner: %.2f us\n", microsPerQuery(big, 2000, 1, true));
    return 0;
}
