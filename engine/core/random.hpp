// Seeded random numbers: a headless run with the same seed plays the same way.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace fo {

class Random {
public:
    explicit Random(uint64_t seed = 1) : engine_(seed) {}
    void seed(uint64_t s) { engine_.seed(s); }

    // 0 <= value < 1.
    float value() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(engine_); }
    // Floats: min <= v <= max. Order of the bounds does not matter.
    float range(float min, float max) {
        if (max < min) std::swap(min, max);
        return min + (max - min) * value();
    }
    // Integers: min <= v < max (max exclusive, as game engines do). An empty range gives min.
    int range(int min, int max) {
        if (max <= min) return min;
        return std::uniform_int_distribution<int>(min, max - 1)(engine_);
    }
    bool chance(float probability) { return value() < probability; }

    // A random element; none from an empty list.
    template <class T>
    std::optional<T> pick(const std::vector<T>& items) {
        if (items.empty()) return std::nullopt;
        return items[static_cast<size_t>(range(0, static_cast<int>(items.size())))];
    }
    template <class T>
    void shuffle(std::vector<T>& items) { std::shuffle(items.begin(), items.end(), engine_); }

    std::mt19937_64& engine() { return engine_; }

private:
    std::mt19937_64 engine_;
};

}  // namespace fo
