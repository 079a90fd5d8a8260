/*
 * Redraws the rope from the two grips on each late update, so its look follows the bodies and
 * never moves them.
 */
#include "game/levels/05_pull_the_rope/level_05_rope.hpp"

#include "engine/core/game_object.hpp"

namespace fo::game {

Vec2 Level_05_Rope::middle() const {
    GameObject* r = redGrip.get();
    GameObject* b = blueGrip.get();
    if (!r || !b) return {};
    return (r->transform().position2D() + b->transform().position2D()) * 0.5f;
}

void Level_05_Rope::lateUpdate() {
    GameObject* r = redGrip.get();
    GameObject* b = blueGrip.get();
    // With a grip gone, the lines and ribbon stay where they were last put.
    if (!r || !b) return;
    Vec2 from = r->transform().position2D(), to = b->transform().position2D();
    // At the start the grips stand at y -1.38 and 1.38, so a tail of 1.1 puts the ends at -2.48
    // and 2.48.
    Vec2 along = (to - from).normalized();
    // The rope object sits at the origin unturned, so world points are its own.
    Vec2 a = from - along * tail, z = to + along * tail;
    for (const auto& line : {rope, strand}) {
        if (ShapeRenderer* s = line.get()) s->points = {a, z};
    }
    if (GameObject* g = ribbon.get()) g->transform().setPosition(middle());
}

void Level_05_Rope::inspect(Inspector& out) const { out.field("middle", middle()); }

}  // namespace fo::game
