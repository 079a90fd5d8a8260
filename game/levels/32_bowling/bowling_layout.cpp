#include "game/levels/32_bowling/bowling_layout.hpp"

#include <cmath>

namespace fo::game::bowling {

Vec3 pinSpot(int i) {
    // Rows of 1, 2, 3 and 4 pins.
    int row = 0, first = 0;
    while (row < 3 && i >= first + row + 1) {
        first += row + 1;
        ++row;
    }
    const int place = i - first;
    return {(float(place) - float(row) * 0.5f) * kPinSpacing, 0, kHeadPinZ + float(row) * kRowDepth};
}

std::vector<LatheRing> pinProfile(Color body, Color stripe) {
    // Heights from the pin's middle; the belly is the pin's radius.
    return {{0.06f, -0.5f, body},  {0.095f, -0.38f, body}, {0.12f, -0.2f, body},  {0.108f, -0.02f, body},
            {0.074f, 0.12f, stripe}, {0.058f, 0.2f, body},   {0.062f, 0.26f, stripe}, {0.075f, 0.36f, body},
            {0.062f, 0.45f, body}, {0.03f, 0.49f, body},   {0.0f, 0.5f, body}};
}

std::vector<Vec3> pinHullPoints() {
    std::vector<Vec3> out;
    constexpr int kAround = 8;
    for (const LatheRing& r : pinProfile(Colors::white, Colors::white)) {
        // The neck lies inside the hull of the rest.
        if (r.y > 0.05f && r.y < 0.3f) continue;
        if (r.radius <= 0) {
            out.push_back({0, r.y, 0});
            continue;
        }
        for (int s = 0; s < kAround; ++s) {
            const float a = 2 * kPi * float(s) / kAround;
            out.push_back({r.radius * std::cos(a), r.y, r.radius * std::sin(a)});
        }
    }
    return out;
}

}  // namespace fo::game::bowling
