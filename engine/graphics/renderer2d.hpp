// Things drawn in the world. Each renderer draws itself in its object's local units; the
// scene renderer sets the painter's transform to camera x object before calling draw, and
// draws in (sortingLayer, sortingOrder) order, scene order breaking ties.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/sprite.hpp"

namespace fo {

class Renderer2D : public Component {
public:
    int sortingLayer = 0;
    int sortingOrder = 0;
    Color color = Colors::white;

    Color getColor() const { return color; }
    void setColor(Color c) { color = c; }
    virtual void draw(Painter& painter) = 0;
};

// A flat shape: the building block of every piece in a game with no art files.
class ShapeRenderer : public Renderer2D {
public:
    enum class Shape { Rect, RoundedRect, Circle, Ring, Polygon, Polyline, Line, Arc };
    Shape shape = Shape::Rect;
    Vec2 size{1, 1};        // rect, rounded rect: full width and height, centred on `offset`
    Vec2 offset;
    float radius = 0.5f;     // circle, ring (outer), rounded rect corners
    float innerRadius = 0.4f;  // ring, arc
    float width = 0.05f;     // polyline, line, outline
    float startDeg = 90, sweepDeg = 360;  // arc
    std::vector<Vec2> points;  // polygon, polyline, line (first two)
    bool closed = false;       // polyline
    Color outlineColor = Colors::clear;  // drawn around rect / rounded rect / circle when not clear
    float outlineWidth = 0;

    void draw(Painter& painter) override;
};

// Text in the world, `fontSize` in world units. Blue-side labels are turned 180 degrees by
// their transform; the painter keeps them readable.
class TextRenderer : public Renderer2D {
public:
    std::string text;
    float fontSize = 0.5f;
    TextAlign align = TextAlign::centered();
    bool bold = true;
    Vec2 offset;

    void draw(Painter& painter) override;
    void inspect(Inspector& out) const override { out.field("text", text); }
};

// One picture made of several shapes (a sprite recipe, in the object's own units) drawn as
// one renderer: the shapes travel, sort, tint and fade together, and a piece changes its
// whole look by swapping `sprite`. `color` tints every shape; at alpha 0 nothing is drawn.
class RecipeRenderer : public Renderer2D {
public:
    SpriteRecipe sprite;

    void draw(Painter& painter) override;
    void inspect(Inspector& out) const override;
};

}  // namespace fo
