/*
 * Builds a repeatable benchmark frame from eleven shape groups and a grid of labels. Each group
 * function draws a fixed number of shapes and steps a running number, which spot turns into a
 * position and tone into a colour. The table behind shapeGroups pairs each function with its
 * count, and drawShapes adds those counts up to number the next group. A loop bound changed in a
 * group function therefore has to be changed in the table too, and the sum has to stay equal to
 * kShapes.
 */
#include "engine/render/tools/bench_scene.hpp"

#include <array>
#include <cstdio>

namespace fo::bench {

namespace {

constexpr float kW = 540, kH = 960;

// Deterministic scatter over the screen: the same layout every run.
Vec2 spot(int i, int frame) {
    // The wrap keeps x from 20 up to 520 and y from 20 up to 940 for numbers and frames of zero or
    // more. Shape 20 at frame 0 gives 740 mod 500 + 20 = 260 and 1060 mod 920 + 20 = 160.
    const float x = std::fmod(37.0f * float(i) + 1.5f * float(frame), kW - 40) + 20;
    const float y = std::fmod(53.0f * float(i) + 0.7f * float(frame), kH - 40) + 20;
    return {x, y};
}

// The palette repeats every 5 numbers and the translucency every 4, so red is translucent at 0 but
// opaque at 5, and the pairing repeats after 20.
Color tone(int i) {
    static constexpr Color palette[] = {Colors::red, Colors::blue, Colors::green, Colors::yellow, Colors::white};
    const Color c = palette[i % 5];
    // Every fourth shape is translucent, as glows, shadows and fades are.
    return i % 4 == 0 ? c.withAlpha(0.55f) : c;
}

}  // namespace

namespace {

void particles(Painter& p, int frame, int n) {
    for (int i = 0; i < 60; ++i, ++n) p.fillCircle(spot(n, frame), 3.0f + float(i % 6), tone(n));
}
void pucks(Painter& p, int frame, int n) {
    for (int i = 0; i < 30; ++i, ++n) p.fillCircle(spot(n, frame), 12.0f + float(i % 19), tone(n));
}
void rings(Painter& p, int frame, int n) {
    for (int i = 0; i < 30; ++i, ++n) p.ring(spot(n, frame), 14.0f + float(i % 20), 18.0f + float(i % 20), tone(n));
}
void timers(Painter& p, int frame, int n) {
    // The last angle grows by 3 degrees a frame and wraps to zero at 360: arc 5 at frame 100 gets
    // (300 + 85) % 360 = 25.
    for (int i = 0; i < 20; ++i, ++n) p.arc(spot(n, frame), 20, 26, -90, float((frame * 3 + i * 17) % 360), tone(n));
}
void rects(Painter& p, int frame, int n) {
    for (int i = 0; i < 40; ++i, ++n) {
        const Vec2 s = spot(n, frame);
        p.fillRect({s.x, s.y, 10.0f + float(i % 50), 8.0f + float(i % 30)}, tone(n));
    }
}
void buttons(Painter& p, int frame, int n) {
    for (int i = 0; i < 30; ++i, ++n) {
        const Vec2 s = spot(n, frame);
        p.fillRoundedRect({s.x - 40, s.y - 15, 80.0f + float(i % 4) * 25, 30.0f + float(i % 3) * 10}, 10, tone(n));
    }
}
void outlines(Painter& p, int frame, int n) {
    for (int i = 0; i < 15; ++i, ++n) {
        const Vec2 s = spot(n, frame);
        p.strokeRoundedRect({s.x - 60, s.y - 20, 120, 40}, 12, 3, tone(n));
    }
}
void polygons(Painter& p, int frame, int n) {
    for (int i = 0; i < 25; ++i, ++n) {
        const Vec2 c = spot(n, frame);
        std::array<Vec2, 10> star;
        const int points = i % 2 ? 10 : 6;  // stars (concave) and hexagons (convex)
        for (int k = 0; k < points; ++k) {
            // Odd corners of a star are pulled in to radius 9, which makes it concave; a hexagon
            // keeps 20 throughout.
            const float r = (points == 10 && k % 2) ? 9.0f : 20.0f;
            star[k] = c + Vec2{0, -r}.rotated(360.0f * float(k) / float(points) + float(frame));
        }
        // The array has room for ten corners, so the span must stop at six for a hexagon.
        p.fillPolygon(std::span<const Vec2>(star.data(), points), tone(n));
    }
}
void lines(Painter& p, int frame, int n) {
    for (int i = 0; i < 25; ++i, ++n) {
        const Vec2 a = spot(n, frame);
        p.line(a, a + Vec2{60, 0}.rotated(float(i * 29 + frame)), 4.0f + float(i % 5), tone(n),
               i % 2 ? LineCap::Round : LineCap::Butt);
    }
}
void polylines(Painter& p, int frame, int n) {
    for (int i = 0; i < 15; ++i, ++n) {
        const Vec2 a = spot(n, frame);
        const Vec2 path[] = {a, a + Vec2{30, 20}, a + Vec2{60, -10}, a + Vec2{90, 25}, a + Vec2{120, 0}};
        p.strokePolyline(path, 6, false, tone(n), LineCap::Round);
    }
}
void trails(Painter& p, int frame, int n) {
    for (int i = 0; i < 10; ++i, ++n) {
        // A fading trail: ten triangles, bright at the head, clear at the tail.
        const Vec2 head = spot(n, frame);
        std::array<Vec2, 30> v;
        std::array<Color, 30> c;
        for (int k = 0; k < 10; ++k) {
            // Each step covers 8 units leftwards from a to b, and its end values match the next
            // step's start. Half-width falls from 8 to 1 over the ten steps, while the alpha
            // passed goes from 1 to 0.
            const Vec2 a = head + Vec2{-8.0f * float(k), 0}, b = head + Vec2{-8.0f * float(k + 1), 0};
            const float w0 = 8.0f - 0.7f * float(k), w1 = 8.0f - 0.7f * float(k + 1);
            const Color c0 = tone(n).withAlpha(1.0f - 0.1f * float(k)), c1 = tone(n).withAlpha(0.9f - 0.1f * float(k));
            v[k * 3] = a + Vec2{0, -w0};
            v[k * 3 + 1] = b + Vec2{0, w1};
            v[k * 3 + 2] = a + Vec2{0, w0};
            c[k * 3] = c0;
            c[k * 3 + 1] = c1;
            c[k * 3 + 2] = c0;
        }
        p.fillTriangles(v, c);
    }
}

}  // namespace

const std::array<ShapeGroup, 11>& shapeGroups() {
    static const std::array<ShapeGroup, 11> groups{{
        {"particles r3-8", 60, particles},
        {"pucks r12-30", 30, pucks},
        {"rings", 30, rings},
        {"timer arcs", 20, timers},
        {"rects", 40, rects},
        {"rounded buttons", 30, buttons},
        {"button outlines", 15, outlines},
        {"stars and hexagons", 25, polygons},
        {"lines", 25, lines},
        {"polylines", 15, polylines},
        {"trails", 10, trails},
    }};
    return groups;
}

void drawShapes(Painter& p, int frame) {
    int first = 0;
    for (const ShapeGroup& g : shapeGroups()) {
        // Particles take numbers 0 to 59, pucks 60 to 89, and rings start at 90, so no two shapes
        // in the scene share a number.
        g.draw(p, frame, first);
        first += g.count;
    }
    if (first != kShapes) std::fprintf(stderr, "bench scene drew %d shapes, not %d\n", first, kShapes);
}

void drawLabels(Painter& p, int frame) {
    static const char* const words[] = {"Score", "Round 3", "Red wins!", "Tap to start", "Best of five", "Pause",
                                        "Blue", "Red", "Ready?", "Go!"};
    for (int i = 0; i < kLabels; ++i) {
        // Three columns 170 apart and rows 90 apart: label 29 lands in column 2, row 9, at (360,
        // 840).
        const Vec2 at{float(20 + (i % 3) * 170), float(30 + (i / 3) * 90)};
        const float px = 16.0f + float(i % 4) * 8;
        if (i == 0) {
            // One label changes once a second, like a countdown: a fresh raster every 60 frames.
            char timer[16];
            // Frames 0 to 59 show 0:59, frame 60 shows 0:58, and frame 3600 wraps back to 0:59.
            std::snprintf(timer, sizeof timer, "0:%02d", 59 - (frame / 60) % 60);
            p.text(timer, 28, Colors::white, TextAlign::centered(), {270, 480}, true);
        } else if (i % 5 == 0) {
            // The top player's copy, turned to face them.
            p.pushTransform(Affine2::trs(at, 180, {1, 1}));
            // Drawn at the origin because the pushed transform already carries the position.
            p.text(words[i % 10], px, Colors::blue, TextAlign::centered(), {0, 0}, true);
            p.popTransform();
        } else {
            p.text(words[i % 10], px, tone(i), {HAlign::Left, VAlign::Top}, at, i % 3 == 0);
        }
    }
}

}  // namespace fo::bench
