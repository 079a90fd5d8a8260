// The two calls every mini-game's scene builder makes most: a child object placed in its
// parent, and a shape drawn on it in a given order.
#pragma once

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/scene.hpp"
#include "engine/graphics/renderer2d.hpp"

namespace fo::game {

inline GameObject& child(GameObject& parent, const std::string& name, Vec2 at = {}, float z = 0) {
    GameObject& g = parent.scene().createObject(name, &parent);
    g.transform().localPosition = {at, z};
    return g;
}

inline ShapeRenderer& shape(GameObject& g, ShapeRenderer::Shape kind, Color color, int order) {
    ShapeRenderer& r = g.addComponent<ShapeRenderer>();
    r.shape = kind;
    r.color = color;
    r.sortingOrder = order;
    return r;
}

}  // namespace fo::game
