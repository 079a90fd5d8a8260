#include "engine/path/path.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace fo {

Path::Path(std::vector<Vec2> points, bool closed) : points_(std::move(points)), closed_(closed) {
    for (size_t i = 0; i < points_.size(); ++i)
        if (!std::isfinite(points_[i].x) || !std::isfinite(points_[i].y))
            throw std::invalid_argument("Path: point " + std::to_string(i) + " is not finite");
    if (points_.empty()) return;
    cumulative_.reserve(points_.size() + 1);
    cumulative_.push_back(0);
    for (size_t i = 1; i < points_.size(); ++i)
        cumulative_.push_back(cumulative_.back() + Vec2::distance(points_[i - 1], points_[i]));
    if (closed_) cumulative_.push_back(cumulative_.back() + Vec2::distance(points_.back(), points_.front()));
}

float Path::wrap(float distance) const {
    const float total = length();
    if (!(total > 0) || !std::isfinite(distance)) return 0;
    if (!closed_) return std::clamp(distance, 0.0f, total);
    float d = std::fmod(distance, total);
    if (d < 0) d += total;
    // fmod of a tiny negative distance can round up to the length itself.
    return d >= total ? 0 : d;
}

size_t Path::segmentAt(float wrapped) const {
    // The last point whose distance is not past `wrapped`: the segment after it has length,
    // since a segment of no length ends where the next begins.
    auto after = std::upper_bound(cumulative_.begin(), cumulative_.end(), wrapped);
    size_t i = after == cumulative_.begin() ? 0 : size_t(after - cumulative_.begin()) - 1;
    // At the very end of an open path, the last segment of length.
    const size_t segments = cumulative_.size() - 1;
    if (i >= segments) i = segments - 1;
    while (i > 0 && cumulative_[i + 1] - cumulative_[i] <= 0) --i;
    return i;
}

std::optional<Vec2> Path::pointAt(float distance) const {
    if (points_.empty()) return std::nullopt;
    if (!(length() > 0)) return points_.front();
    const float d = wrap(distance);
    const size_t i = segmentAt(d);
    const float span = cumulative_[i + 1] - cumulative_[i];
    const float t = span > 0 ? std::clamp((d - cumulative_[i]) / span, 0.0f, 1.0f) : 0.0f;
    return Vec2::lerp(points_[i], segmentEnd(i), t);
}

Vec2 Path::directionAt(float distance) const {
    if (!(length() > 0)) return {};
    const size_t i = segmentAt(wrap(distance));
    return (segmentEnd(i) - points_[i]).normalized();
}

}  // namespace fo
