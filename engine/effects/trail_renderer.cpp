#include "engine/effects/trail_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/game_object.hpp"
#include "engine/core/runtime.hpp"

namespace fo {

void TrailRenderer::onEnable() {
    // Switched back on somewhere else, the old trail would streak from where it was.
    points_.clear();
}

void TrailRenderer::forgetOld(float now) {
    auto firstKept = std::find_if(points_.begin(), points_.end(), [&](const Point& p) { return now - p.time <= time; });
    points_.erase(points_.begin(), firstKept);
}

void TrailRenderer::lateUpdate() {
    if (!std::isfinite(time) || time < 0) {
        throw std::invalid_argument("TrailRenderer on '" + gameObject().path() + "': time " + std::to_string(time) +
                                    " must be zero or more");
    }
    // A trail given no time shows nothing and keeps nothing: switched back on, it starts
    // where the object is then, never from where it was hidden.
    if (time == 0) {
        points_.clear();
        return;
    }
    const float now = Component::time().time;
    forgetOld(now);
    if (!emitting) return;
    const Vec2 here = transform().position2D();
    if (points_.empty() || Vec2::distance(points_.back().position, here) >= minVertexDistance)
        points_.push_back({here, now});
}

void TrailRenderer::draw(Painter& painter) {
    if (points_.empty() || time <= 0) return;
    const float now = Component::time().time;
    scratchPoints_.clear();
    scratchWidths_.clear();
    scratchColors_.clear();
    auto add = [&](Vec2 p, float age) {
        float t = mathf::clamp01(age / time);  // 0 at the object, 1 where points are forgotten
        scratchPoints_.push_back(p);
        scratchWidths_.push_back(mathf::lerp(startWidth, endWidth, t));
        scratchColors_.push_back(Color::lerp(startColor, endColor, t) * color);
    };
    for (const Point& p : points_) add(p.position, now - p.time);
    // The head follows the object between recorded points, so the trail never lags it.
    if (emitting) add(transform().position2D(), 0);
    ribbon_.build(scratchPoints_, scratchWidths_, scratchColors_, false);
    if (ribbon_.empty()) return;
    // Points are in world units: undo the object part of camera x object.
    const Affine2 saved = painter.transform();
    painter.setTransform(saved * transform().worldMatrix().toAffine2().inverse());
    painter.fillTriangles(ribbon_.vertices(), ribbon_.colors());
    painter.setTransform(saved);
}

}  // namespace fo
