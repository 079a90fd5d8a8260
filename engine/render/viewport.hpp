// Where the game draws on the output: the portrait 9:16 play area, letterboxed on wide outputs.
#pragma once

#include "engine/core/math.hpp"

namespace fo {

// An output size in real pixels (HiDPI outputs report more pixels than window points).
struct PixelSize {
    int w = 0, h = 0;
    constexpr bool operator==(const PixelSize&) const = default;
};

// The game is laid out for a portrait phone held between two players. Outputs that are 9:16
// or taller give the game everything (layouts stretch vertically); wider outputs get a
// centred 9:16 column with bars either side. Sizes of zero or below count as 9:16, so a
// minimised window yields an empty rect instead of a division by zero.
Rect letterboxViewport(PixelSize output);

}  // namespace fo
