#include "game/levels/10_pool_ball/level_10_rack.hpp"

#include <array>
#include <cmath>

namespace fo::game {

std::vector<RackSpot> standardRack(Vec2 apex, Vec2 away, float radius, float gap) {
    constexpr BallKind R = BallKind::Red, B = BallKind::Blue, K = BallKind::Black;
    // Row by row from the apex, left to right as the breaker sees it: seven of each colour,
    // one red and one blue in the back corners.
    static const std::array<std::vector<BallKind>, 5> rows = {{
        {R},
        {B, R},
        {R, K, B},
        {B, R, B, R},
        {R, B, R, B, B},
    }};
    Vec2 dir = away.normalized();
    if (dir == Vec2{}) dir = {0, 1};
    Vec2 side{dir.y, -dir.x};  // to the breaker's right
    float across = 2 * radius + gap;
    float along = across * std::sqrt(3.0f) / 2;
    std::vector<RackSpot> out;
    for (size_t row = 0; row < rows.size(); ++row) {
        const auto& kinds = rows[row];
        for (size_t i = 0; i < kinds.size(); ++i) {
            float offset = (float(i) - float(kinds.size() - 1) / 2) * across;
            out.push_back({kinds[i], apex + dir * (float(row) * along) + side * offset});
        }
    }
    return out;
}

}  // namespace fo::game
