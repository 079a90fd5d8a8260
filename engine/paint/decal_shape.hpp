// What a decal paints: a closed outline around its origin and any number of round drops,
// in shape units (a splat reaches about 1 from its centre). The outline must be
// star-shaped about the origin or simply closed; a point is inside by the even-odd rule.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.hpp"

namespace fo {

class DecalShape {
public:
    struct Drop {
        Vec2 centre;
        float radius = 0;
    };
    std::vector<Vec2> outline;
    std::vector<Drop> drops;

    // A plain disc.
    static DecalShape disc(float radius = 1);
    // A paint splat: a round blob with `lobes` bumps and a few drops flung beyond it,
    // reaching about 1 from the centre. The same seed always gives the same splat.
    static DecalShape splat(int lobes = 9, std::uint32_t seed = 1);

    bool contains(Vec2 p) const;
    // The farthest any part reaches from the origin.
    float reach() const;
};

}  // namespace fo
