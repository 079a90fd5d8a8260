// The arithmetic of paint-roller territory, apart from the scene: the clock counted in
// whole tenths of a second, the shares in whole percent, the order power-ups come in and
// the direction the computer wanders off in.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/random.hpp"

namespace fo::game::paint_fight {

// The clock ticks ten times a second.
inline constexpr int kTicksPerSecond = 10;
inline constexpr float kTickSeconds = 1.0f / kTicksPerSecond;

// The seconds the timer shows with `ticksLeft` tenths to go: the nearest whole second,
// halves to the even one (59.5 shows 60, 58.5 shows 58, 0.5 shows 0).
int secondsShown(int ticksLeft);
// A share of the floor (0..1) in whole percent, halves to the even one.
int wholePercent(double share);

// The three kinds in a new order: for i from 1 to n - 1, entry i - 1 swaps with an entry
// drawn from [i - 1, n).
template <class T>
void shuffleKinds(std::vector<T>& kinds, Random& random) {
    const int n = static_cast<int>(kinds.size());
    for (int i = 1; i < n; ++i) std::swap(kinds[size_t(i - 1)], kinds[size_t(random.range(i - 1, n))]);
}

// Shorter than this, a direction has none.
inline constexpr float kNoDirection = 1e-4f;
// `v` as a unit vector; when it is too short to say where it points (the roller sits on
// the power-up), a wandering direction instead.
Vec2 unitOr(Vec2 v, const std::function<Vec2()>& drawInDisc);
// A direction from points drawn in the unit disc, drawn again while one lands on the centre.
Vec2 wanderDirection(const std::function<Vec2()>& drawInDisc);
// A uniformly random point of the unit disc.
Vec2 pointInUnitDisc(Random& random);

}  // namespace fo::game::paint_fight
