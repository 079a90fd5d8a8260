// Which level buttons carry a lock badge in the product. A game with a badge starts locked
// on a fresh install and opens after one rewarded ad; every other game is always open,
// whatever its stored lock key says. One game in five, from the fourth on, so most of the
// list is free. Installs other than the product's (tests, tools) choose their own set,
// none by default, so a run that opens games from the list is never stopped by an ad.
#pragma once

#include <vector>

namespace fo::game {

inline std::vector<int> productLockBadges() { return {3, 8, 13, 18, 23, 28}; }

}  // namespace fo::game
