// What each grid is dealt from: the pair ids of its cards in their slots before the deal.
// A grid is whole when every id on it occurs exactly twice, so every card has its match
// and the pairs to find are half the cards.
#pragma once

#include <array>
#include <map>
#include <span>

namespace fo::game {

inline constexpr std::array<int, 8> kCardDeck{0, 1, 2, 3, 0, 1, 2, 3};

inline bool everyIdTwice(std::span<const int> ids) {
    std::map<int, int> seen;
    for (int id : ids) ++seen[id];
    for (const auto& [id, n] : seen)
        if (n != 2) return false;
    return true;
}

}  // namespace fo::game
