// The arena's own drawing pieces: a sprite recipe on an object (bombers, bombs, slimes,
// bricks, each one renderer whose colour tints and fades the whole picture), the walls in
// one pass, and a blast's fire cross sized to the arms it reached.
#pragma once

#include <vector>

#include "engine/graphics/renderer2d.hpp"
#include "engine/render/sprite.hpp"
#include "game/levels/16_bomb_man/arena_layout.hpp"

namespace fo::game {

// `recipe` drawn on `g` in the given order (the engine's RecipeRenderer).
RecipeRenderer& picture(GameObject& g, SpriteRecipe recipe, int order);

class WallTiles : public Renderer2D {
public:
    std::vector<bomber::TileCell> cells;
    Color face = Color::rgb(96, 104, 128);
    Color top = Color::rgb(140, 150, 178);
    Color edge = Color::rgb(62, 68, 88);
    void draw(Painter& painter) override;
    std::string typeName() const override { return "WallTiles"; }
};

// Arms in tiles from the bomb's own tile: right, up, left, down.
struct BlastArms {
    int right = 0, up = 0, left = 0, down = 0;
};

class BlastRenderer : public Renderer2D {
public:
    BlastArms arms;
    void draw(Painter& painter) override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "BlastRenderer"; }
};

}  // namespace fo::game
