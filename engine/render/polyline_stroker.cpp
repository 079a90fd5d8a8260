#include "engine/render/polyline_stroker.hpp"

#include "engine/render/tessellation.hpp"

namespace fo {

void PolylineStroker::stroke(MeshBuilder& mesh, std::span<const Vec2> points, float width, bool closed, LineCap cap,
                             SDL_Color color, float pixelScale) {
    const float hw = width * 0.5f;
    if (!(hw > 0)) return;
    // Points closer than a hundredth of a pixel have no direction between them.
    const float minGap = 0.01f / std::max(pixelScale, kEpsilon);
    points_.clear();
    for (Vec2 p : points) {
        if (points_.empty() || (p - points_.back()).sqrLength() > minGap * minGap) points_.push_back(p);
    }
    if (closed) {
        while (points_.size() > 1 && (points_.front() - points_.back()).sqrLength() <= minGap * minGap) {
            points_.pop_back();
        }
        if (points_.size() < 3) closed = false;  // there and back is just a line
    }
    const int n = int(points_.size());
    if (n == 0) return;
    if (n == 1) {
        if (cap == LineCap::Round) tess::circle(mesh, points_[0], hw, color, pixelScale);
        return;
    }

    const int segCount = closed ? n : n - 1;
    segments_.resize(segCount);
    for (int i = 0; i < segCount; ++i) {
        Segment& s = segments_[i];
        const Vec2 d = points_[(i + 1) % n] - points_[i];
        s.length = d.length();
        s.dir = d / s.length;
        s.normal = {-s.dir.y, s.dir.x};
        s.startL = s.startR = s.endL = s.endR = -1;
    }

    const int firstJoint = closed ? 0 : 1, lastJoint = closed ? n - 1 : n - 2;
    for (int j = firstJoint; j <= lastJoint; ++j) {
        join(mesh, points_[j], segments_[(j + segCount - 1) % segCount], segments_[j % segCount], hw, color,
             pixelScale);
    }

    if (!closed) {
        Segment& head = segments_.front();
        Segment& tail = segments_.back();
        const Vec2 p0 = points_.front(), p1 = points_.back();
        head.startL = mesh.vertex(p0 + head.normal * hw, color);
        head.startR = mesh.vertex(p0 - head.normal * hw, color);
        tail.endL = mesh.vertex(p1 + tail.normal * hw, color);
        tail.endR = mesh.vertex(p1 - tail.normal * hw, color);
        if (cap == LineCap::Round) {
            // Half turns round the back of the start and the front of the end, each fanned
            // from a corner of its segment's end rather than from the end point: a hub in the
            // middle of the segment's end edge would be a vertex on another triangle's edge,
            // and the software rasteriser, snapping each vertex to whole pixels on its own,
            // opens a pinhole there.
            const float a0 = std::atan2(head.normal.y, head.normal.x);
            fanAround(mesh, head.startL, p0, head.startL, head.startR, a0, kPi, hw, color, pixelScale);
            const float a1 = std::atan2(-tail.normal.y, -tail.normal.x);
            fanAround(mesh, tail.endR, p1, tail.endR, tail.endL, a1, kPi, hw, color, pixelScale);
        }
    }

    for (const Segment& s : segments_) mesh.longQuad(s.startL, s.endL, s.endR, s.startR);
}

void PolylineStroker::join(MeshBuilder& mesh, Vec2 p, Segment& in, Segment& out, float hw, SDL_Color color,
                           float pixelScale) {
    const float cr = Vec2::cross(in.dir, out.dir), dt = Vec2::dot(in.dir, out.dir);
    if (std::fabs(cr) < 1e-6f && dt > 0) {  // straight on: one shared pair
        in.endL = out.startL = mesh.vertex(p + in.normal * hw, color);
        in.endR = out.startR = mesh.vertex(p - in.normal * hw, color);
        return;
    }
    // The side the path turns towards is the inner side of the corner.
    const float innerSide = cr > 0 ? 1.0f : -1.0f;
    const Vec2 outerA = p - in.normal * (innerSide * hw), outerB = p - out.normal * (innerSide * hw);
    const int oa = mesh.vertex(outerA, color), ob = mesh.vertex(outerB, color);

    // The inner edges of the two segments cross at the miter point. Using it as the shared
    // inner corner avoids overlap, as long as it lies within both segments (half of each,
    // since the segment's other end has a corner of its own).
    const Vec2 bisector = (in.normal + out.normal).normalized();
    const float cosHalf = Vec2::dot(bisector, in.normal);
    const float reach = cosHalf > 1e-3f ? hw * std::sqrt(std::max(0.0f, 1 - cosHalf * cosHalf)) / cosHalf : 1e30f;
    int innerIn, innerOut, hub;
    if (reach <= 0.5f * std::min(in.length, out.length)) {
        innerIn = innerOut = hub = mesh.vertex(p + bisector * (innerSide * hw / cosHalf), color);
    } else {
        // Too sharp or too short for a shared inner point: the segments overlap on the inside
        // instead. The round part is fanned from the incoming segment's inner corner and
        // closed against the outgoing one's, so every edge it has is one a segment shares
        // whole (a hub at the joint would sit in the middle of both segments' end edges).
        innerIn = mesh.vertex(p + in.normal * (innerSide * hw), color);
        innerOut = mesh.vertex(p + out.normal * (innerSide * hw), color);
        hub = innerIn;
        mesh.triangle(innerIn, ob, innerOut);
    }
    if (innerSide > 0) {
        in.endL = innerIn;
        out.startL = innerOut;
        in.endR = oa;
        out.startR = ob;
    } else {
        in.endR = innerIn;
        out.startR = innerOut;
        in.endL = oa;
        out.startL = ob;
    }
    const Vec2 fromDir = (outerA - p) / hw;
    fanAround(mesh, hub, p, oa, ob, std::atan2(fromDir.y, fromDir.x), std::atan2(cr, dt), hw, color, pixelScale);
}

void PolylineStroker::fanAround(MeshBuilder& mesh, int hub, Vec2 center, int from, int to, float startRad,
                                float sweepRad, float radius, SDL_Color color, float pixelScale) {
    const int k = tess::arcSegments(radius * pixelScale, sweepRad);
    int prev = from;
    for (int i = 1; i < k; ++i) {
        const float t = startRad + sweepRad * float(i) / float(k);
        const int v = mesh.vertex(center + Vec2{std::cos(t), std::sin(t)} * radius, color);
        if (prev != hub) mesh.triangle(hub, prev, v);
        prev = v;
    }
    if (prev != hub) mesh.triangle(hub, prev, to);
}

}  // namespace fo
