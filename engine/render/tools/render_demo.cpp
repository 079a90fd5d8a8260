// Draws one of everything the painter can do into a PNG, to check by eye that joins meet,
// curves are smooth, text is sharp and faces the right way. Usage: render_demo [out.png]
#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/render/camera.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/internal/painter_parts.hpp"
#include "engine/render/sprite.hpp"

using namespace fo;

namespace {

// The die is a cube spanning -1 to 1 on each axis, turned by yawDeg about the vertical and drawn
// as flat polygons: faces turned away are dropped, the rest sorted by depth, and each corner and
// pip projected to the screen by hand.
void drawDie(Painter& p, Rect viewport, float yawDeg) {
    PerspectiveCamera cam;
    cam.position = {2.2f, 2.6f, 3.4f};
    cam.target = {0, 0, 0};
    cam.fovYDeg = 40;
    cam.viewport = viewport;
    const Quat spin = Quat::axisAngle({0, 1, 0}, yawDeg);
    struct Face {
        Vec3 normal, u, v;
        int pips;
    };
    // The normal doubles as the face's centre. In each row u cross v gives the normal, so pip
    // layouts are not mirrored, and opposite faces add up to seven.
    const Face faces[6] = {{{0, 0, 1}, {1, 0, 0}, {0, 1, 0}, 1},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}, 6},
                           {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}, 2}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}, 5},
                           {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}, 3}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}, 4}};
    struct Drawn {
        float depth;
        int face;
    };
    std::vector<Drawn> order;
    for (int i = 0; i < 6; ++i) {
        // On this cube the turned normal is also the face centre, so cam.position - n runs from
        // the face to the eye. The top face gives 2.6 - 1 = 1.6 and is kept; the bottom gives -2.6
        // - 1 = -3.6 and is skipped.
        const Vec3 n = spin.rotate(faces[i].normal);
        // Back faces point away from the eye.
        if (Vec3::dot(n, cam.position - n) <= 0) continue;
        order.push_back({cam.depthOf(n), i});
    }
    // Larger depths are painted first, so a nearer face's outline lands over its neighbour's along
    // a shared edge.
    std::sort(order.begin(), order.end(), [](Drawn a, Drawn b) { return a.depth > b.depth; });
    const Affine2 saved = p.transform();
    // Points from cam.project are already screen positions, so the caller's transform must not be
    // applied again; it is put back at the end.
    p.setTransform({});
    for (const Drawn& d : order) {
        const Face& f = faces[d.face];
        // Maps face coordinates, -1 to 1 along u and v, to the screen. Outline and pips both go
        // through it, so they share one perspective.
        auto at = [&](float s, float t) {
            return cam.project(spin.rotate(f.normal + f.u * s + f.v * t)).screen;
        };
        const Vec2 quad[4] = {at(-1, -1), at(1, -1), at(1, 1), at(-1, 1)};
        // The normal is turned but the light direction is not, so shading changes as the die
        // spins. Brightness stays within 0.55 to 1; the top face gets about 0.55 + 0.45 * 0.87 =
        // 0.94.
        const float light = 0.55f + 0.45f * std::max(0.0f, Vec3::dot(spin.rotate(f.normal), Vec3{0.3f, 0.9f, 0.4f}.normalized()));
        p.fillPolygon(quad, Color{light, light, light * 0.97f, 1});
        p.strokePolyline(quad, 2.0f, true, Color::rgb(60, 60, 70));
        // Indexed directly by pip count, hence the empty row 0. Centres are in face coordinates
        // and reach 0.55, so a pip of radius 0.16 ends at 0.71, inside the edge.
        static const Vec2 layouts[7][6] = {{},
                                           {{0, 0}},
                                           {{-0.5f, -0.5f}, {0.5f, 0.5f}},
                                           {{-0.5f, -0.5f}, {0, 0}, {0.5f, 0.5f}},
                                           {{-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}},
                                           {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0}, {-0.5f, 0.5f}, {0.5f, 0.5f}},
                                           {{-0.5f, -0.55f}, {0.5f, -0.55f}, {-0.5f, 0}, {0.5f, 0}, {-0.5f, 0.55f}, {0.5f, 0.55f}}};
        for (int k = 0; k < f.pips; ++k) {
            const Vec2 c = layouts[f.pips][k];
            Vec2 pip[12];
            // Each pip is a twelve-sided polygon projected point by point, so it flattens with its
            // face, which a screen-space circle would not do.
            for (int j = 0; j < 12; ++j) {
                const float t = float(j) / 12.0f * 2 * kPi;
                pip[j] = at(c.x + 0.16f * std::cos(t), c.y + 0.16f * std::sin(t));
            }
            p.fillPolygon(pip, f.pips == 1 ? Colors::red : Color::rgb(30, 30, 40));
        }
    }
    p.setTransform(saved);
}

}  // namespace

int main(int argc, char** argv) {
    const char* out = argc > 1 ? argv[1] : "/tmp/render_demo.png";
    std::string error;
    auto g = Graphics::createHeadless(540, 960, &error);
    if (!g) {
        std::fprintf(stderr, "render_demo: %s\n", error.c_str());
        return 1;
    }
    Painter& p = g->painter();
    g->beginFrame(Color::rgb(24, 26, 36));

    // Row 1: circles from a dot to large, rings, a pie and a timer arc.
    for (int i = 0; i < 6; ++i) p.fillCircle({20.0f + i * 14.0f + i * i * 3.0f, 30}, 1.5f + i * i * 1.2f, Colors::yellow);
    p.ring({250, 40}, 22, 30, Colors::blue);
    p.ring({320, 40}, 27, 30, Colors::white);
    p.arc({390, 40}, 0, 30, -90, 250, Colors::green);
    // The red arc sweeps 300 degrees from -90 and ends at 210, where the grey one takes over for
    // the last 60 and closes the circle.
    p.arc({460, 40}, 20, 30, -90, 300, Colors::red);
    p.arc({460, 40}, 20, 30, 210, 60, Colors::grey);

    // Row 2: rects, rounded rects, outline.
    p.fillRect({20, 90, 80, 50}, Colors::red);
    p.fillRoundedRect({120, 90, 110, 50}, 14, Colors::blue);
    p.strokeRoundedRect({250, 90, 110, 50}, 14, 4, Colors::yellow);
    // A radius of 25 is half the height of 50, so the ends become half circles.
    p.strokeRoundedRect({380, 90, 140, 50}, 25, 8, Colors::green.withAlpha(0.6f));

    // Row 3: concave star, L shape, thick zig-zag with sharp and shallow joins.
    Vec2 star[10];
    // Points sit 36 degrees apart, with odd ones pulled in from radius 45 to 20.25, which makes
    // the outline concave.
    for (int i = 0; i < 10; ++i) star[i] = Vec2{70, 210} + Vec2{0, -45}.rotated(i * 36.0f) * (i % 2 ? 0.45f : 1.0f);
    p.fillPolygon(star, Colors::yellow);
    // The inward corner is at (180, 220); a fill that assumed a convex outline would spill across
    // it.
    const Vec2 ell[] = {{140, 170}, {180, 170}, {180, 220}, {230, 220}, {230, 250}, {140, 250}};
    p.fillPolygon(ell, Colors::blue);
    const Vec2 zig[] = {{260, 250}, {290, 175}, {320, 245}, {360, 180}, {420, 200}, {450, 175}, {480, 250}, {505, 175}};
    // Being translucent, the stroke would show any place where its segments or joins cover a pixel
    // twice.
    p.strokePolyline(zig, 12, false, Colors::white.withAlpha(0.7f));

    // Row 4: closed outline, line caps, translucent overlaps, gradient triangles.
    const Vec2 tri[] = {{40, 280}, {110, 300}, {60, 350}};
    p.strokePolyline(tri, 8, true, Colors::green);
    p.line({140, 290}, {220, 340}, 14, Colors::red, LineCap::Round);
    p.line({140, 340}, {220, 290}, 14, Colors::blue.withAlpha(0.8f), LineCap::Butt);
    p.fillCircle({270, 315}, 30, Colors::red.withAlpha(0.6f));
    p.fillCircle({300, 315}, 30, Colors::blue.withAlpha(0.6f));
    // Two triangles share the edge from (520, 280) to (350, 350). Both give its ends the same
    // colours, yellow and red, so no seam should show.
    const Vec2 grad[] = {{350, 280}, {520, 280}, {350, 350}, {520, 280}, {520, 350}, {350, 350}};
    const Color gradC[] = {Colors::red, Colors::yellow, Colors::red, Colors::yellow, Colors::blue, Colors::red};
    p.fillTriangles(grad, gradC);

    // Row 5: text, upright, bold, multi-line centred, rotated for the top player and at 30 degrees.
    p.text("Faceoff 123", 28, Colors::white, {HAlign::Left, VAlign::Top}, {20, 380});
    p.text("Bold, tinted", 22, Colors::yellow, {HAlign::Right, VAlign::Top}, {520, 380}, true);
    p.text("Zwei Spieler\nein Bildschirm – Ünïcödé", 18, Colors::green, TextAlign::centered(), {270, 450});
    p.pushTransform(Affine2::trs({270, 520}, 180, {1, 1}));
    p.text("Blue reads this", 26, Colors::blue, TextAlign::centered(), {0, 0}, true);
    p.popTransform();
    p.pushTransform(Affine2::trs({120, 580}, 30, {1, 1}));
    p.text("tilted 30", 24, Colors::white, TextAlign::centered(), {0, 0});
    p.popTransform();
    // Size 12 under a scale of 3 comes out 36 pixels high, which shows whether text stays sharp
    // when the transform enlarges it.
    p.pushTransform(Affine2::trs({400, 580}, 0, {3, 3}));
    p.text("x3", 12, Colors::red, TextAlign::centered(), {0, 0}, true);
    p.popTransform();

    // Row 6: a world camera view (y up) with a sprite, flipped, and a world-space label.
    OrthoCamera cam;
    cam.viewport = {20, 630, 250, 140};
    cam.size = 3.5f;
    // The viewport is in pixels, so the clip and the background fill come before the switch to
    // world units.
    p.pushClip(cam.viewport);
    p.fillRect(cam.viewport, Color::rgb(40, 70, 50));
    p.setTransform(cam.worldToPixels());
    SpriteRecipe ship;
    // The nose at x = 1.2 and the letter L make the shape lopsided, so a flip is easy to see; the
    // notch at (-0.5, 0) makes it concave.
    ship.add(SpritePolygon{{{-1, -0.6f}, {1.2f, 0}, {-1, 0.6f}, {-0.5f, 0}}, Colors::white})
        .add(SpriteCircle{{-0.4f, 0}, 0.22f, Colors::red})
        .add(SpriteText{"L", 0.6f, Colors::black, {HAlign::Left, VAlign::Middle}, {0.1f, 0}, true});
    drawSprite(p, ship, Affine2::trs({-2, 0.5f}, 20, {1, 1}), Colors::white);
    drawSprite(p, ship, Affine2::trs({2, 0.5f}, 0, {1, 1}), Colors::yellow, true, false);
    p.text("world up", 0.5f, Colors::white, {HAlign::Center, VAlign::Bottom}, {0, -1.0f});
    // setTransform replaced the transform without saving it, so it is reset here for the pixel
    // coordinates that follow.
    p.setTransform({});
    p.popClip();

    // The die.
    drawDie(p, Rect{290, 630, 230, 150}, 25);

    // Row 7: a procedural texture drawn onto a rotated quad.
    std::vector<std::uint8_t> checker(32 * 32 * 4);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // Squares are 8 texels wide, four to a side: texel (0, 0) gives 0 and is light, (8, 0)
            // gives 1 and is dark.
            const bool on = ((x / 8) + (y / 8)) % 2 == 0;
            std::uint8_t* px = &checker[(y * 32 + x) * 4];
            px[0] = on ? 240 : 60;
            px[1] = on ? 240 : 60;
            px[2] = on ? 240 : 90;
            px[3] = 255;
        }
    // Declared after g, so it is destroyed before g, as a texture must go before its renderer.
    Texture tex = Texture::fromRgba(rendererOf(p), 32, 32, checker, &error);
    p.pushTransform(Affine2::trs({100, 860}, 15, {1, 1}));
    // The quad is centred on the origin, so the rotation turns it about its own middle at (100,
    // 860).
    p.drawTexture(tex, tex.bounds(), Quad::fromRect({-50, -50, 100, 100}));
    p.popTransform();
    // Only the top left quarter is sampled: 16 texels over 80 pixels, so each square shows 40
    // pixels wide.
    p.drawTexture(tex, {0, 0, 16, 16}, Quad::fromRect({200, 820, 80, 80}), Colors::red);
    // Huge and tiny circles for smoothness at both ends.
    p.pushClip({300, 800, 220, 140});
    // The centre lies outside the clip, so only a shallow piece of the ring shows, passing near
    // (360, 849).
    p.ring({700, 1300}, 560, 570, Colors::white);
    p.popClip();
    p.fillCircle({340, 900}, 2, Colors::white);
    p.fillCircle({360, 900}, 4, Colors::white);

    // Taken while the frame is still open, before endFrame.
    if (!g->saveScreenshot(out, &error)) {
        std::fprintf(stderr, "render_demo: %s\n", error.c_str());
        return 1;
    }
    g->endFrame();
    std::printf("wrote %s\n", out);
    return 0;
}
