#include "game/levels/09_slap/hand_drawing.hpp"

#include <cmath>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/graphics/renderer2d.hpp"
#include "game/kit/scene_pieces.hpp"

namespace fo::game {

namespace {

constexpr Color kSkin = Color::rgb(255, 208, 164);
constexpr Color kNail = Color::rgb(255, 234, 220);
constexpr Color kCuff = Color::rgb(250, 250, 252);
constexpr Color kOutline = Color::rgb(92, 52, 40);
constexpr float kOutlineWidth = 0.45f;

Color fillOf(const HandPart& p, const HandColours& c) {
    switch (p.kind) {
        case HandPart::Sleeve: return c.sleeve;
        case HandPart::Cuff: return kCuff;
        case HandPart::Skin: return kSkin;
        case HandPart::Nail: return kNail;
    }
    return kSkin;
}

// A rounded rectangle as a polygon, for pictures (whose rounded rects cannot turn).
std::vector<Vec2> roundedOutline(const HandPart& p, float grow, const Affine2& at) {
    std::vector<Vec2> pts;
    Vec2 half = p.size * 0.5f + Vec2{grow, grow};
    float r = std::fmin(p.radius + grow, std::fmin(half.x, half.y));
    Affine2 place = at * Affine2::trs(p.centre, p.turnDegrees, {1, 1});
    const Vec2 corners[4] = {{half.x - r, half.y - r}, {-half.x + r, half.y - r}, {-half.x + r, -half.y + r},
                             {half.x - r, -half.y + r}};
    for (int c = 0; c < 4; ++c) {
        for (int s = 0; s <= 4; ++s) {
            float a = (90.0f * c + 22.5f * s) * kDeg2Rad;
            pts.push_back(place.apply(corners[c] + Vec2{std::cos(a), std::sin(a)} * r));
        }
    }
    return pts;
}

}  // namespace

const std::vector<HandPart>& handParts() {
    static const std::vector<HandPart> parts = {
        {{0.9f, -25.0f}, {6.0f, 40.0f}, 1.0f, 0, HandPart::Sleeve},  // long enough to leave the view
        {{0.9f, -4.9f}, {6.8f, 1.7f}, 0.8f, 0, HandPart::Cuff},
        {{5.0f, -0.9f}, {1.9f, 4.8f}, 0.95f, -32, HandPart::Skin},  // thumb
        {{0.9f, -1.3f}, {6.9f, 6.6f}, 2.3f, 0, HandPart::Skin},     // palm
        {{-1.55f, 2.5f}, {1.5f, 4.0f}, 0.75f, 6, HandPart::Skin},   // little finger
        {{0.2f, 3.1f}, {1.6f, 5.0f}, 0.8f, 2, HandPart::Skin},      // ring finger
        {{1.95f, 3.35f}, {1.65f, 5.4f}, 0.82f, 0, HandPart::Skin},  // middle finger
        {{3.65f, 2.95f}, {1.6f, 4.8f}, 0.8f, -3, HandPart::Skin},   // index finger
        {{5.95f, 1.05f}, {1.1f, 1.1f}, 0.5f, -32, HandPart::Nail},
        {{-1.45f, 3.75f}, {1.0f, 1.1f}, 0.45f, 6, HandPart::Nail},
        {{0.24f, 4.85f}, {1.05f, 1.15f}, 0.48f, 2, HandPart::Nail},
        {{1.95f, 5.3f}, {1.1f, 1.2f}, 0.5f, 0, HandPart::Nail},
        {{3.6f, 4.6f}, {1.05f, 1.15f}, 0.48f, -3, HandPart::Nail},
    };
    return parts;
}

void buildHandDrawing(GameObject& sprite, const HandColours& colours) {
    auto part = [&](const HandPart& p, const std::string& name, Color color, float grow) {
        GameObject& g = child(sprite, name, p.centre);
        g.transform().setLocalRotationZ(p.turnDegrees);
        roundedBox(g, {}, p.size + Vec2{grow, grow} * 2, p.radius + grow, color, 0);
    };
    // One outline around the whole hand: every part a size larger in the outline colour
    // first, then the parts themselves on top. Nails carry no outline of their own.
    int i = 0;
    for (const HandPart& p : handParts())
        if (p.kind != HandPart::Nail) part(p, "Outline " + std::to_string(i++), kOutline, kOutlineWidth);
    i = 0;
    for (const HandPart& p : handParts()) part(p, "Part " + std::to_string(i++), fillOf(p, colours), 0);
}

void addHandToPicture(SpriteRecipe& picture, const Affine2& at, const HandColours& colours) {
    // A picture has edges of its own: the sleeve stops short instead of running off the view.
    std::vector<HandPart> parts = handParts();
    for (HandPart& p : parts)
        if (p.kind == HandPart::Sleeve) p = {{0.9f, -7.4f}, {6.0f, 4.6f}, 1.0f, 0, HandPart::Sleeve};
    for (const HandPart& p : parts)
        if (p.kind != HandPart::Nail) picture.add(SpritePolygon{roundedOutline(p, kOutlineWidth, at), kOutline});
    for (const HandPart& p : parts) picture.add(SpritePolygon{roundedOutline(p, 0, at), fillOf(p, colours)});
}

}  // namespace fo::game
