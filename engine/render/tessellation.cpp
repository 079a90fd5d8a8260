#include "engine/render/tessellation.hpp"

namespace fo::tess {

namespace {
constexpr float kTwoPi = 2.0f * kPi;

bool isEmpty(Rect r) { return !(r.w > 0) || !(r.h > 0); }
}  // namespace

int arcSegments(float radiusPx, float sweepRad) {
    const float sweep = std::min(std::fabs(sweepRad), kTwoPi);
    if (!(sweep > 0)) return 1;
    const int minimum = std::max(1, int(std::ceil(6.0f * sweep / kTwoPi)));
    if (!(radiusPx > kCurveTolerancePx)) return minimum;
    // A chord spanning angle t sits r * (1 - cos(t / 2)) inside the circle at its middle.
    const float step = 2.0f * std::acos(1.0f - kCurveTolerancePx / radiusPx);
    const int n = int(std::ceil(sweep / step));
    return std::clamp(n, minimum, kMaxCurveSegments);
}

float maxScale(const Affine2& m) {
    return std::max(std::sqrt(m.a * m.a + m.b * m.b), std::sqrt(m.c * m.c + m.d * m.d));
}

void rect(MeshBuilder& mesh, Rect r, SDL_Color color) {
    if (isEmpty(r)) return;
    const int a = mesh.vertex({r.x, r.y}, color), b = mesh.vertex({r.x + r.w, r.y}, color);
    const int c = mesh.vertex({r.x + r.w, r.y + r.h}, color), d = mesh.vertex({r.x, r.y + r.h}, color);
    // Named from a long side so a thin rect turned on screen can be sliced along its length.
    if (r.w >= r.h) {
        mesh.longQuad(a, b, c, d);
    } else {
        mesh.longQuad(b, c, d, a);
    }
}

void circle(MeshBuilder& mesh, Vec2 center, float radius, SDL_Color color, float pixelScale) {
    if (!(radius > 0)) return;
    const int n = arcSegments(radius * pixelScale, kTwoPi);
    const int first = mesh.vertexCount();
    for (int i = 0; i < n; ++i) {
        const float t = kTwoPi * float(i) / float(n);
        mesh.vertex(center + Vec2{std::cos(t), std::sin(t)} * radius, color);
    }
    mesh.convexPolygon(first, n);
}

void ringSector(MeshBuilder& mesh, Vec2 center, float rInner, float rOuter, float startRad, float sweepRad,
                SDL_Color color, float pixelScale) {
    if (rInner > rOuter) std::swap(rInner, rOuter);
    if (!(rOuter > 0) || !(std::fabs(sweepRad) > 0)) return;
    sweepRad = std::clamp(sweepRad, -kTwoPi, kTwoPi);
    const bool full = std::fabs(sweepRad) >= kTwoPi - 1e-4f;
    if (rInner <= 0 && full) {
        circle(mesh, center, rOuter, color, pixelScale);
        return;
    }
    const int n = arcSegments(rOuter * pixelScale, sweepRad);
    // A full ring reuses its first spoke as its last, so no seam is drawn twice.
    const int spokes = full ? n : n + 1;
    auto rim = [&](int i) {
        const float t = startRad + sweepRad * float(i) / float(n);
        return Vec2{std::cos(t), std::sin(t)};
    };
    if (rInner <= 0) {
        const int hub = mesh.vertex(center, color);
        const int first = mesh.vertexCount();
        for (int i = 0; i < spokes; ++i) mesh.vertex(center + rim(i) * rOuter, color);
        for (int i = 0; i < n; ++i) mesh.triangle(hub, first + i, first + i + 1);
        return;
    }
    const int first = mesh.vertexCount();
    for (int i = 0; i < spokes; ++i) {
        const Vec2 d = rim(i);
        mesh.vertex(center + d * rOuter, color);
        mesh.vertex(center + d * rInner, color);
    }
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % spokes;
        mesh.quad(first + 2 * i, first + 2 * j, first + 2 * j + 1, first + 2 * i + 1);
    }
}

void roundedRect(MeshBuilder& mesh, Rect r, float radius, SDL_Color color, float pixelScale) {
    if (isEmpty(r)) return;
    radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) * 0.5f);
    if (radius * pixelScale < 0.5f) {
        rect(mesh, r, color);
        return;
    }
    // Horizontal bands, each spanning the full width between a left and a right corner point
    // at the same height: wide flat triangles waste less of their bounding boxes than a fan
    // from the centre, which is what the software rasteriser pays for.
    const int k = arcSegments(radius * pixelScale, kPi * 0.5f);
    const float left = r.x + radius, right = r.x + r.w - radius;
    const float top = r.y + radius, bottom = r.y + r.h - radius;
    int prevL = -1, prevR = -1;
    auto level = [&](float y, float inset) {
        const int l = mesh.vertex({left - inset, y}, color), rr = mesh.vertex({right + inset, y}, color);
        if (prevL >= 0) mesh.quad(prevL, prevR, rr, l);
        prevL = l;
        prevR = rr;
    };
    for (int i = 0; i <= k; ++i) {
        const float t = kPi * 0.5f * float(i) / float(k);
        level(top - radius * std::cos(t), radius * std::sin(t));
    }
    for (int i = k; i >= 0; --i) {
        const float t = kPi * 0.5f * float(i) / float(k);
        if (i == k && bottom <= top) continue;  // the middle band has no height
        level(bottom + radius * std::cos(t), radius * std::sin(t));
    }
}

void roundedRectStroke(MeshBuilder& mesh, Rect r, float radius, float width, SDL_Color color, float pixelScale) {
    if (isEmpty(r) || !(width > 0)) return;
    const float hw = width * 0.5f;
    radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) * 0.5f);
    const Rect outer{r.x - hw, r.y - hw, r.w + width, r.h + width};
    const Rect inner{r.x + hw, r.y + hw, r.w - width, r.h - width};
    const float rOut = radius + hw;
    if (isEmpty(inner)) {
        roundedRect(mesh, outer, rOut, color, pixelScale);
        return;
    }
    const float rIn = std::max(radius - hw, 0.0f);
    const int k = arcSegments(rOut * pixelScale, kPi * 0.5f);
    // Corner arc centres, clockwise on screen from top-left; both outlines walk the same
    // angles so their points pair up into a quad strip.
    const Vec2 outC[4] = {{outer.x + rOut, outer.y + rOut},
                          {outer.x + outer.w - rOut, outer.y + rOut},
                          {outer.x + outer.w - rOut, outer.y + outer.h - rOut},
                          {outer.x + rOut, outer.y + outer.h - rOut}};
    const Vec2 inC[4] = {{inner.x + rIn, inner.y + rIn},
                         {inner.x + inner.w - rIn, inner.y + rIn},
                         {inner.x + inner.w - rIn, inner.y + inner.h - rIn},
                         {inner.x + rIn, inner.y + inner.h - rIn}};
    const int first = mesh.vertexCount();
    for (int corner = 0; corner < 4; ++corner) {
        const float start = kPi + kPi * 0.5f * float(corner);
        for (int i = 0; i <= k; ++i) {
            const float t = start + kPi * 0.5f * float(i) / float(k);
            const Vec2 d{std::cos(t), std::sin(t)};
            mesh.vertex(outC[corner] + d * rOut, color);
            mesh.vertex(inC[corner] + d * rIn, color);
        }
    }
    const int pairs = 4 * (k + 1);
    for (int i = 0; i < pairs; ++i) {
        const int j = (i + 1) % pairs;
        mesh.quad(first + 2 * i, first + 2 * j, first + 2 * j + 1, first + 2 * i + 1);
    }
}

}  // namespace fo::tess
