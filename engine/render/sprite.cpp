/*
 * Measures and paints sprite recipes by visiting the shapes in a recipe one after another. Both
 * bounds functions feed each shape into an Extent, a running min/max box, and read the finished
 * Rect from it. drawSprite walks the same list and hands each shape to the painter under a pushed
 * transform. The two visitors name every shape type and have no catch-all, so a new alternative
 * has to be handled in measuring and in drawing before the code compiles.
 */
#include "engine/render/sprite.hpp"

namespace fo {

namespace {

// Starts inside out, with lo far above hi, so the first point replaces both: adding (2, 3) gives
// lo = hi = (2, 3).
struct Extent {
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    void add(Vec2 p) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    void add(Rect r) {
        add(r.min());
        add(r.max());
    }
    void addDisc(Vec2 c, float r) { add(Rect{c.x - r, c.y - r, 2 * r, 2 * r}); }
    // lo.x stays above hi.x only while nothing has been added; that case yields a default Rect
    // instead of a huge negative size.
    Rect rect() const { return lo.x > hi.x ? Rect{} : Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }
};

// Inherits the call operator of each lambda, so std::visit picks the branch by ordinary overload
// resolution on the shape's type.
template <class... Fs>
struct Overloaded : Fs... {
    using Fs::operator()...;
};
// Lets Overloaded{...} deduce its base types from the lambdas, whose types cannot be written out.
template <class... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

void addGeometry(Extent& e, const SpriteShape& shape) {
    std::visit(Overloaded{
                   [&](const SpriteCircle& s) { e.addDisc(s.center, s.radius); },
                   [&](const SpriteRing& s) { e.addDisc(s.center, std::max(s.rInner, s.rOuter)); },
                   [&](const SpriteRect& s) { e.add(s.rect); },
                   [&](const SpriteRoundedRect& s) {
                       // The outline straddles the edge, so half its width lies outside: a 10-wide
                       // rect stroked 4 wide measures 14. A width of 0, the filled case, adds
                       // nothing.
                       const float hw = s.strokeWidth * 0.5f;
                       e.add(Rect{s.rect.x - hw, s.rect.y - hw, s.rect.w + 2 * hw, s.rect.h + 2 * hw});
                   },
                   [&](const SpritePolygon& s) {
                       for (Vec2 p : s.points) e.add(p);
                   },
                   [&](const SpriteLine& s) {
                       // Round caps and butt ends both stay within half the width of the ends.
                       e.addDisc(s.a, s.width * 0.5f);
                       // A box that holds the discs at both ends also holds everything between
                       // them, so the line's body needs no step of its own.
                       e.addDisc(s.b, s.width * 0.5f);
                   },
                   [&](const SpriteText&) {},
               },
               shape);
}

HAlign mirrored(HAlign a) { return a == HAlign::Left ? HAlign::Right : a == HAlign::Right ? HAlign::Left : a; }
VAlign mirrored(VAlign a) { return a == VAlign::Top ? VAlign::Bottom : a == VAlign::Bottom ? VAlign::Top : a; }

}  // namespace

SpriteRecipe SpriteRecipe::circle(float radius, Color color) {
    // add() returns a reference to the temporary recipe, so the return value is copied out before
    // the temporary dies.
    return SpriteRecipe{}.add(SpriteCircle{{}, radius, color});
}

SpriteRecipe SpriteRecipe::box(Vec2 size, Color color) {
    return SpriteRecipe{}.add(SpriteRect{Rect{-size.x * 0.5f, -size.y * 0.5f, size.x, size.y}, color});
}

SpriteRecipe SpriteRecipe::roundedBox(Vec2 size, float radius, Color color) {
    // strokeWidth keeps its default of 0, which makes drawSprite fill the shape.
    return SpriteRecipe{}.add(SpriteRoundedRect{Rect{-size.x * 0.5f, -size.y * 0.5f, size.x, size.y}, radius, color});
}

SpriteRecipe SpriteRecipe::ring(float rInner, float rOuter, Color color) {
    return SpriteRecipe{}.add(SpriteRing{{}, rInner, rOuter, color});
}

Rect SpriteRecipe::geometryBounds() const {
    Extent e;
    for (const SpriteShape& s : shapes) addGeometry(e, s);
    return e.rect();
}

Rect SpriteRecipe::bounds(Painter& painter) const {
    Extent e;
    for (const SpriteShape& s : shapes) {
        addGeometry(e, s);
        if (const auto* t = std::get_if<SpriteText>(&s)) {
            const Vec2 size = painter.measureText(t->text, t->fontPx, t->bold);
            // Fractions of the measured size that lie before the anchor. Right-aligned text 40
            // wide, anchored at x = 10, has hf = 1 and so spans -30 to 10.
            const float hf = t->align.h == HAlign::Left ? 0.0f : t->align.h == HAlign::Center ? 0.5f : 1.0f;
            const float vf = t->align.v == VAlign::Top ? 0.0f : t->align.v == VAlign::Middle ? 0.5f : 1.0f;
            e.add(Rect{t->anchor.x - hf * size.x, t->anchor.y - vf * size.y, size.x, size.y});
        }
    }
    return e.rect();
}

void drawSprite(Painter& painter, const SpriteRecipe& recipe, const Affine2& placement, Color tint, bool flipX,
                bool flipY) {
    const Vec2 flip{flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f};
    // The flip is the right-hand factor, so it acts first, in sprite units. In the other order a
    // rotated sprite would mirror about the surrounding axes, not its own.
    painter.pushTransform(placement * Affine2::scale(flip));
    for (const SpriteShape& shape : recipe.shapes) {
        std::visit(Overloaded{
                       [&](const SpriteCircle& s) { painter.fillCircle(s.center, s.radius, s.color * tint); },
                       [&](const SpriteRing& s) { painter.ring(s.center, s.rInner, s.rOuter, s.color * tint); },
                       [&](const SpriteRect& s) { painter.fillRect(s.rect, s.color * tint); },
                       [&](const SpriteRoundedRect& s) {
                           if (s.strokeWidth > 0) {
                               painter.strokeRoundedRect(s.rect, s.radius, s.strokeWidth, s.color * tint);
                           } else {
                               painter.fillRoundedRect(s.rect, s.radius, s.color * tint);
                           }
                       },
                       [&](const SpritePolygon& s) { painter.fillPolygon(s.points, s.color * tint); },
                       [&](const SpriteLine& s) { painter.line(s.a, s.b, s.width, s.color * tint, s.cap); },
                       [&](const SpriteText& s) {
                           // Undo the flip for the glyphs themselves: the anchor moves to its
                           // mirrored place and the alignment mirrors with it.
                           painter.pushTransform(Affine2::scale(flip));
                           // The second flip cancels the outer one, since -1 * -1 = 1, leaving
                           // placement alone in force. With flipX, a left-aligned label 40 wide at
                           // x = 10 covered 10 to 50; right-aligned at -10 it covers -50 to -10,
                           // the exact mirror image.
                           const TextAlign align{flipX ? mirrored(s.align.h) : s.align.h,
                                                 flipY ? mirrored(s.align.v) : s.align.v};
                           painter.text(s.text, s.fontPx, s.color * tint, align,
                                        {s.anchor.x * flip.x, s.anchor.y * flip.y}, s.bold);
                           // Brings the outer flip back for the shapes that follow in the recipe.
                           painter.popTransform();
                       },
                   },
                   shape);
    }
    painter.popTransform();
}

}  // namespace fo
