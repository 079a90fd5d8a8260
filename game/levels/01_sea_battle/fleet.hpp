// The fleet each side lays out, and what it takes to sink one: six ships of 4, 4, 3, 3, 2
// and 2 cells, eighteen cells in all, so a side wins with its eighteenth hit.
#pragma once

#include <array>
#include <numeric>

namespace fo::game::fleet {

inline constexpr std::array<int, 6> kShipLengths{4, 4, 3, 3, 2, 2};
inline constexpr int kHitsToWin = 18;
static_assert(std::accumulate(kShipLengths.begin(), kShipLengths.end(), 0) == kHitsToWin,
              "the fleet must cover as many cells as the hits that win");

inline constexpr int kGridWidth = 10, kGridHeight = 10;

}  // namespace fo::game::fleet
