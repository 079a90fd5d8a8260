#include "game/levels/16_bomb_man/slime_reach.hpp"

#include <algorithm>
#include <limits>
#include <queue>

namespace fo::game::bomber {

namespace {
constexpr TileCell kSteps[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
constexpr float kNever = std::numeric_limits<float>::infinity();
}  // namespace

namespace {
std::vector<SlimeStart> startingNow(const std::vector<TileCell>& slimes) {
    std::vector<SlimeStart> out;
    for (TileCell c : slimes) out.push_back({c, 0});
    return out;
}
}  // namespace

SlimeReach::SlimeReach(const std::vector<TileCell>& slimes, const TileQuery& tileAt, const BlastForecast& blasts,
                       float secondsPerTile, float touchTiles)
    : SlimeReach(startingNow(slimes), tileAt, blasts, secondsPerTile, touchTiles) {}

SlimeReach::SlimeReach(const std::vector<SlimeStart>& slimes, const TileQuery& tileAt, const BlastForecast& blasts,
                       float secondsPerTile, float touchTiles)
    : touchSeconds_(touchTiles * secondsPerTile) {
    // From when a slime may step onto a tile: floor at once, a ticking bomb's tile once it
    // has gone off, a brick once a blast has broken it, a wall never.
    auto opensAt = [&](TileCell c) {
        Tile t = tileAt(c);
        if (t == Tile::Wall) return kNever;
        if (t == Tile::Brick) return blasts.blastAt(c).value_or(kNever);
        if (blasts.bombOn(c)) return blasts.blastAt(c).value_or(kNever);
        return 0.0f;
    };
    // Earliest arrival first; waiting at a shut tile is allowed, so the first arrival at a
    // tile is never bettered by a later one.
    using Entry = std::pair<float, TileCell>;
    auto later = [](const Entry& a, const Entry& b) {
        return a.first != b.first ? a.first > b.first : std::tie(a.second.x, a.second.y) > std::tie(b.second.x, b.second.y);
    };
    std::priority_queue<Entry, std::vector<Entry>, decltype(later)> open(later);
    for (const SlimeStart& s : slimes) open.emplace(s.from, s.at);
    // The arena is small; the cap only guards a map with a gap in its border.
    constexpr size_t kMaxTiles = 4096;
    while (!open.empty() && arrival_.size() < kMaxTiles) {
        auto [t, here] = open.top();
        open.pop();
        if (arrival_.count(here)) continue;
        arrival_[here] = t;
        for (TileCell s : kSteps) {
            TileCell next{here.x + s.x, here.y + s.y};
            if (arrival_.count(next)) continue;
            float from = opensAt(next);
            if (from == kNever) continue;
            open.emplace(std::max(t + secondsPerTile, from), next);
        }
    }
}

std::optional<float> SlimeReach::touchAt(TileCell c) const {
    auto it = arrival_.find(c);
    if (it == arrival_.end()) return std::nullopt;
    return std::max(0.0f, it->second - touchSeconds_);
}

}  // namespace fo::game::bomber
