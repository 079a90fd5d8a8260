/*
 * Builds scene objects in small layers: one helper places a child, another adds a renderer with
 * its kind, colour and order, and the named shapes fill in the geometry on top. Each shape call
 * adds one more renderer, so a single object can carry several, stacked by sorting order. The
 * returned references let the caller go on adjusting a piece after it is made.
 */
#include "game/kit/scene_pieces.hpp"

#include <cmath>
#include <utility>

#include "engine/ui/rect_transform.hpp"
#include "game/base/multi_rez.hpp"

namespace fo::game {

GameObject& child(GameObject& parent, const std::string& name, Vec2 at, float z) {
    GameObject& g = parent.scene().createObject(name, &parent);
    g.transform().localPosition = {at, z};
    return g;
}

ShapeRenderer& shape(GameObject& g, ShapeRenderer::Shape kind, Color color, int order) {
    ShapeRenderer& r = g.addComponent<ShapeRenderer>();
    r.shape = kind;
    r.color = color;
    r.sortingOrder = order;
    return r;
}

namespace {

// For kinds positioned by an offset. Polygons and bars go straight to shape(), because their
// points already carry the position.
ShapeRenderer& placed(GameObject& g, ShapeRenderer::Shape kind, Vec2 at, Color color, int order) {
    ShapeRenderer& r = shape(g, kind, color, order);
    r.offset = at;
    return r;
}

}  // namespace

ShapeRenderer& disc(GameObject& g, Vec2 at, float radius, Color color, int order) {
    ShapeRenderer& r = placed(g, ShapeRenderer::Shape::Circle, at, color, order);
    r.radius = radius;
    return r;
}

ShapeRenderer& ring(GameObject& g, Vec2 at, float inner, float outer, Color color, int order) {
    ShapeRenderer& r = disc(g, at, outer, color, order);
    // Starts as a disc of the outer radius; changing the kind keeps that radius as the outside
    // edge, so only the inner one is left to set.
    r.shape = ShapeRenderer::Shape::Ring;
    r.innerRadius = inner;
    return r;
}

ShapeRenderer& polygon(GameObject& g, std::vector<Vec2> points, Color color, int order) {
    ShapeRenderer& r = shape(g, ShapeRenderer::Shape::Polygon, color, order);
    r.points = std::move(points);
    return r;
}

ShapeRenderer& box(GameObject& g, Vec2 at, Vec2 size, Color color, int order) {
    ShapeRenderer& r = placed(g, ShapeRenderer::Shape::Rect, at, color, order);
    r.size = size;
    return r;
}

ShapeRenderer& roundedBox(GameObject& g, Vec2 at, Vec2 size, float radius, Color color, int order) {
    ShapeRenderer& r = box(g, at, size, color, order);
    if (radius > 0) {
        r.shape = ShapeRenderer::Shape::RoundedRect;
        r.radius = radius;
    }
    return r;
}

ShapeRenderer& bar(GameObject& g, Vec2 a, Vec2 b, float width, Color color, int order) {
    ShapeRenderer& r = shape(g, ShapeRenderer::Shape::Line, color, order);
    r.points = {a, b};
    r.width = width;
    return r;
}

GameObject& stroke(GameObject& parent, const std::string& name, Vec2 a, Vec2 b, float width, Color color,
                   int order) {
    // From a = (1, 1) to b = (1, 3), d is (0, 2): the object sits at (1, 1), turned 90 degrees,
    // with a bar from (0, 0) to (2, 0) in its own units. If a equals b, the angle is 0 and the bar
    // has no length.
    const Vec2 d = b - a;
    GameObject& g = child(parent, name, a);
    g.transform().setLocalRotationZ(std::atan2(d.y, d.x) * kRad2Deg);
    // Drawn from the object's origin along its own x axis, so a stretch in x leaves the end at a
    // in place and moves only b.
    bar(g, {}, {d.length(), 0}, width, color, order);
    return g;
}

TextRenderer& text(GameObject& g, const std::string& s, float size, Color color, int order) {
    TextRenderer& t = g.addComponent<TextRenderer>();
    t.text = s;
    t.fontSize = size;
    t.color = color;
    t.sortingOrder = order;
    return t;
}

Animator& zoomsOnTrigger(GameObject& g, AnimationClip pop) {
    AnimatorController zoom;
    zoom.addState("Idle");
    zoom.addTriggeredClip("Zoom", std::move(pop));
    Animator& a = g.addComponent<Animator>();
    // The controller is moved away here, so every state and clip must be added before this call.
    a.setController(std::move(zoom));
    return a;
}

AudioSource& loopingSound(GameObject& parent, const std::string& name, const std::string& clip, float pitch) {
    AudioSource& a = child(parent, name).addComponent<AudioSource>();
    a.clip = clip;
    a.loop = true;
    a.volume = 0;
    a.pitch = pitch;
    return a;
}

Canvas& controlsCanvas(GameObject& root, const std::string& name) {
    GameObject& g = child(root, name);
    g.addComponent<RectTransform>();
    Canvas& canvas = g.addComponent<Canvas>();
    // The shared canvas of the game scene is built with order 0, so -1 puts this one beneath it.
    canvas.sortingOrder = -1;
    g.addComponent<MultiRez>();
    return canvas;
}

}  // namespace fo::game
