#include "game/levels/16_bomb_man/opponent_route.hpp"

#include <algorithm>
#include <functional>
#include <map>
#include <queue>
#include <tuple>

namespace fo::game::bomber {

namespace {
constexpr TileCell kSteps[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};

struct CellOrder {
    bool operator()(TileCell a, TileCell b) const { return std::tie(a.x, a.y) < std::tie(b.x, b.y); }
};
}  // namespace

std::optional<OpponentRoute> routeThroughBricks(TileCell from, TileCell to, const RouteRules& rules) {
    const TileQuery& tileAt = rules.tileAt;
    // Walls bound the arena; the cap only guards a map with a gap in its border.
    constexpr int kMaxTiles = 4096;
    using Entry = std::tuple<int, int, TileCell>;  // cost, order of discovery, tile
    auto later = [](const Entry& a, const Entry& b) {
        return std::tie(std::get<0>(a), std::get<1>(a)) > std::tie(std::get<0>(b), std::get<1>(b));
    };
    std::priority_queue<Entry, std::vector<Entry>, decltype(later)> open(later);
    std::map<TileCell, int, CellOrder> cost{{from, 0}};
    std::map<TileCell, TileCell, CellOrder> cameFrom;
    std::map<TileCell, bool, CellOrder> pastBrick;  // the best way here crosses a brick
    std::map<TileCell, bool, CellOrder> bombSpot;  // canBombFrom, asked once a tile
    auto canBombFrom = [&](TileCell c) {
        auto it = bombSpot.find(c);
        return it != bombSpot.end() ? it->second : (bombSpot[c] = rules.canBombFrom(c));
    };
    int order = 0;
    open.emplace(0, order++, from);
    while (!open.empty()) {
        auto [c, _, here] = open.top();
        open.pop();
        if (c > cost[here]) continue;
        if (order > kMaxTiles) break;
        if (here == to) {
            OpponentRoute route{{here}, std::nullopt};
            while (!(route.tiles.back() == from)) route.tiles.push_back(cameFrom[route.tiles.back()]);
            std::reverse(route.tiles.begin(), route.tiles.end());
            for (size_t i = 1; i < route.tiles.size() && !route.firstBrick; ++i)
                if (tileAt(route.tiles[i]) == Tile::Brick) route.firstBrick = i;
            return route;
        }
        for (TileCell s : kSteps) {
            TileCell next{here.x + s.x, here.y + s.y};
            Tile t = tileAt(next);
            if (t == Tile::Wall || rules.keepOff(next)) continue;
            // The first brick only where it can be bombed from the tile before it; the ones
            // after it are judged when the way to them is open.
            bool crossed = pastBrick[here];
            if (t == Tile::Brick && !crossed && !canBombFrom(here)) continue;
            int nc = c + (t == Tile::Brick ? rules.brickCost : 1) + rules.extraCost(next);
            auto it = cost.find(next);
            if (it != cost.end() && it->second <= nc) continue;
            cost[next] = nc;
            cameFrom[next] = here;
            pastBrick[next] = crossed || t == Tile::Brick;
            open.emplace(nc, order++, next);
        }
    }
    return std::nullopt;
}

}  // namespace fo::game::bomber
