/*
 * Turns touches and keys into one target point and lets the paddle chase it. Each update reads the
 * keys, leaves if this side may not play, moves the target by finger or else by keys, and then
 * eases the paddle. ResetTarget has to be given the paddle's place, or the paddle would glide off
 * to the old target.
 */
#include "game/levels/23_happy_to_meet/level_23_trigger.hpp"

#include <algorithm>

#include "engine/core/runtime.hpp"
#include "engine/core/time.hpp"
#include "engine/graphics/camera_component.hpp"
#include "engine/input/input_system.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "game/kit/gated_input.hpp"
#include "game/levels/23_happy_to_meet/air_hockey_math.hpp"
#include "game/levels/23_happy_to_meet/level_23.hpp"

namespace fo::game {

void Level_23_Trigger::start() {
    keys_.setRed(isRedRacket);
    if (GameObject* p = target_Racket.get()) targetPos = p->transform().position();
}

void Level_23_Trigger::ResetTarget(Vec3 at) {
    touchID = -1;
    targetPos = at;
    keys_.forget();
}

bool Level_23_Trigger::lies(Vec2 world) const {
    auto* physics = runtime().findSystem<PhysicsWorld2D>();
    if (!physics) return false;
    // The zone's own collider, not whatever lies under the finger first.
    return physics->overlapPoint(world, {trigger_Layer, true}) != nullptr;
}

int Level_23_Trigger::touchOnZone() const {
    auto* input = runtime().findSystem<InputSystem>();
    Camera* cam = Camera::main(scene());
    if (!input || !cam) return -1;
    const auto& touches = input->pointers();
    for (size_t i = 0; i < touches.size(); ++i) {
        if (touches[i].cancelled) continue;
        if (lies(cam->screenToWorld(touches[i].position))) return int(i);
    }
    return -1;
}

void Level_23_Trigger::update() {
    Level_23* g = level.get();
    // Asked every frame, so a key held through a decided match or the computer's turn
    // counts only once pressed again.
    Vec2 keyMove = keys_.direction(runtime());
    if (!g || g->currentState == GameState::GameOver) return;
    if (!isRedRacket && g->playsComputer()) return;
    GameObject* paddle = target_Racket.get();
    if (!paddle) return;

    // A closed gate only freezes the target; the paddle still finishes its way there.
    if (inputGateOpen(runtime())) {
        touchID = touchOnZone();
        // An index of 0 or more means touchOnZone found both input and camera, so neither is
        // tested again.
        if (touchID >= 0) {
            const auto& touches = runtime().findSystem<InputSystem>()->pointers();
            Vec2 world = Camera::main(scene())->screenToWorld(touches[size_t(touchID)].position);
            targetPos = Vec3{air_hockey::clampTo(world, minPos, maxPos), 0};
        } else if (keyMove != Vec2{}) {
            // At 60 frames a second this is 0.15 units a frame.
            Vec2 moved = targetPos.xy() + keyMove * (kKeySpeed * time().deltaTime);
            targetPos = Vec3{air_hockey::clampTo(moved, minPos, maxPos), 0};
        }
    }
    Vec3 at = paddle->transform().position();
    if (at == targetPos) return;
    // At 60 frames a second the paddle covers a quarter of the remaining way each frame. The clamp
    // stops a frame longer than 1/15 second from overshooting the target.
    float t = std::clamp(kFollow * time().deltaTime, 0.0f, 1.0f);
    paddle->transform().setPosition(at + (targetPos - at) * t);
}

void Level_23_Trigger::inspect(Inspector& out) const {
    out.field("isRedRacket", isRedRacket).field("touchID", touchID).field("targetPos", targetPos);
}

}  // namespace fo::game
