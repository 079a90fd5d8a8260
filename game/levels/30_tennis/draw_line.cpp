#include "game/levels/30_tennis/draw_line.hpp"

#include "engine/core/runtime.hpp"
#include "engine/physics2d/physics_world2d.hpp"
#include "game/levels/30_tennis/level_30_ball.hpp"
#include "game/levels/30_tennis/tennis_rules.hpp"

namespace fo::game {

void Draw_Line::update() { Look(); }

void Draw_Line::Look() {
    lastHitPoint = {};
    const Level_30_Ball* b = ball.get();
    auto* physics = runtime().findSystem<PhysicsWorld2D>();
    // Between a point and its serve the ball has no heading: a ray without one would be a
    // probe of the spot it sits on, not a look ahead.
    if (!b || !physics || b->direction == Vec2{}) return;
    const RaycastHit2D hit = physics->raycast(b->transform().position2D(), b->direction, tennis::kLookoutReach,
                                              {triggerLayer, true});
    if (hit) lastHitPoint = hit.point;
}

void Draw_Line::inspect(Inspector& out) const { out.field("lastHitPoint", lastHitPoint); }

}  // namespace fo::game
