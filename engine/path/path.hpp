// A path through world points, open or closed, measured by arc length: where any distance
// along it lies. A closed path runs from its last point back to its first and wraps round;
// an open one holds at its ends. Repeated points (segments of no length) are allowed and
// take up no distance.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.hpp"

namespace fo {

class Path {
public:
    // An empty path: no length, and no point at any distance.
    Path() = default;
    // Throws std::invalid_argument when a point is not finite.
    explicit Path(std::vector<Vec2> points, bool closed = false);

    const std::vector<Vec2>& points() const { return points_; }
    bool closed() const { return closed_; }
    bool empty() const { return points_.empty(); }
    // First point to last, and on a closed path back to the first.
    float length() const { return cumulative_.empty() ? 0 : cumulative_.back(); }

    // `distance` as this path reads it: wrapped into [0, length) on a closed path, held to
    // [0, length] on an open one. A path of no length, or a distance that is not finite,
    // reads 0.
    float wrap(float distance) const;
    // The point at `distance` (read as wrap() reads it); none on an empty path.
    std::optional<Vec2> pointAt(float distance) const;
    // The unit direction of travel at `distance`; zero on a path of no length.
    Vec2 directionAt(float distance) const;

private:
    // The segment holding a wrapped distance: from point i to point i + 1 (modulo the
    // count on a closed path), of positive length.
    size_t segmentAt(float wrapped) const;
    Vec2 segmentEnd(size_t i) const { return points_[(i + 1) % points_.size()]; }

    std::vector<Vec2> points_;
    // The distance along the path at each point, and on a closed path once more at the
    // return to the first.
    std::vector<float> cumulative_;
    bool closed_ = false;
};

}  // namespace fo
