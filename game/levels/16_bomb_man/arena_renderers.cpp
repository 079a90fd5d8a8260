#include "game/levels/16_bomb_man/arena_renderers.hpp"

#include <utility>

#include "engine/core/game_object.hpp"

namespace fo::game {

RecipeRenderer& picture(GameObject& g, SpriteRecipe recipe, int order) {
    RecipeRenderer& r = g.addComponent<RecipeRenderer>();
    r.sprite = std::move(recipe);
    r.sortingOrder = order;
    return r;
}

void WallTiles::draw(Painter& painter) {
    // A raised block: dark edge all round, the face, and a lighter top band catching the
    // light from the red end; oversized by a hair so neighbours join without a seam.
    for (bomber::TileCell c : cells) {
        float x = float(c.x), y = float(c.y);
        painter.fillRect({x - 0.51f, y - 0.51f, 1.02f, 1.02f}, edge * color);
        painter.fillRect({x - 0.44f, y - 0.44f, 0.88f, 0.88f}, face * color);
        painter.fillRect({x - 0.44f, y + 0.12f, 0.88f, 0.32f}, top * color);
    }
}

void BlastRenderer::draw(Painter& painter) {
    // Two crossing bars in three layers, hot at the core: red-orange, orange, pale yellow.
    struct Layer {
        float half;
        Color c;
    };
    const Layer layers[] = {{0.42f, Color::rgb(240, 90, 40)}, {0.3f, Color::rgb(255, 160, 40)},
                            {0.16f, Color::rgb(255, 240, 170)}};
    for (const Layer& l : layers) {
        float reachIn = 0.5f - (0.42f - l.half);  // inner layers stop short of the arm's end
        Rect across{-arms.left - reachIn, -l.half, float(arms.left + arms.right) + 2 * reachIn, 2 * l.half};
        Rect along{-l.half, -arms.down - reachIn, 2 * l.half, float(arms.down + arms.up) + 2 * reachIn};
        painter.fillRect(across, l.c * color);
        painter.fillRect(along, l.c * color);
        painter.fillCircle({0, 0}, l.half + 0.08f, l.c * color);
    }
}

void BlastRenderer::inspect(Inspector& out) const {
    out.field("arms", std::vector<int>{arms.right, arms.up, arms.left, arms.down});
}

}  // namespace fo::game
