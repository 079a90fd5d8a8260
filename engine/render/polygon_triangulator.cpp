#include "engine/render/polygon_triangulator.hpp"

namespace fo {

namespace {

float signedArea(const std::vector<Vec2>& p) {
    float twice = 0;
    for (std::size_t i = 0, n = p.size(); i < n; ++i) twice += Vec2::cross(p[i], p[(i + 1) % n]);
    return twice * 0.5f;
}

// Turn at b going a -> b -> c, positive when counter-clockwise in a y-up frame.
float turn(Vec2 a, Vec2 b, Vec2 c) { return Vec2::cross(b - a, c - b); }

}  // namespace

void PolygonTriangulator::fill(MeshBuilder& mesh, std::span<const Vec2> points, SDL_Color color) {
    points_.clear();
    for (Vec2 p : points) {
        if (points_.empty() || (p - points_.back()).sqrLength() > 1e-12f) points_.push_back(p);
    }
    while (points_.size() > 1 && (points_.front() - points_.back()).sqrLength() <= 1e-12f) points_.pop_back();
    const int n = int(points_.size());
    if (n < 3) return;
    const float area = signedArea(points_);
    if (std::fabs(area) < 1e-12f) return;
    winding_ = area > 0 ? 1.0f : -1.0f;

    const int first = mesh.vertexCount();
    for (Vec2 p : points_) mesh.vertex(p, color);

    bool convex = true;
    for (int i = 0; i < n && convex; ++i) {
        convex = turn(points_[i], points_[(i + 1) % n], points_[(i + 2) % n]) * winding_ >= 0;
    }
    if (convex) {
        mesh.convexPolygon(first, n);
        return;
    }

    remaining_.resize(n);
    for (int i = 0; i < n; ++i) remaining_[i] = i;
    int cur = 0, sinceLastEar = 0;
    while (remaining_.size() > 3) {
        const int m = int(remaining_.size());
        const int prev = (cur + m - 1) % m, next = (cur + 1) % m;
        // A full lap without an ear means the outline crosses itself or is degenerate: cut
        // the corner anyway so the loop always ends.
        if (isEar(remaining_[prev], remaining_[cur], remaining_[next]) || sinceLastEar >= m) {
            mesh.triangle(first + remaining_[prev], first + remaining_[cur], first + remaining_[next]);
            remaining_.erase(remaining_.begin() + cur);
            if (cur >= int(remaining_.size())) cur = 0;
            sinceLastEar = 0;
        } else {
            cur = next;
            ++sinceLastEar;
        }
    }
    mesh.triangle(first + remaining_[0], first + remaining_[1], first + remaining_[2]);
}

bool PolygonTriangulator::isEar(int prev, int cur, int next) const {
    const Vec2 a = points_[prev], b = points_[cur], c = points_[next];
    if (turn(a, b, c) * winding_ <= 0) return false;  // reflex or flat corner
    for (int idx : remaining_) {
        if (idx == prev || idx == cur || idx == next) continue;
        const Vec2 p = points_[idx];
        if (p == a || p == b || p == c) continue;
        // Inside or on the edge of the candidate triangle blocks the ear.
        const float d1 = turn(a, b, p) * winding_, d2 = turn(b, c, p) * winding_, d3 = turn(c, a, p) * winding_;
        if (d1 >= 0 && d2 >= 0 && d3 >= 0) return false;
    }
    return true;
}

}  // namespace fo
