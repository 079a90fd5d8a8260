// One side's touch zone: the half of the table its paddle plays in. Every frame the first
// finger (by touch index) that lies on the zone's collider sets where the paddle goes,
// clamped to the paddle's reach; with no finger there the side's keys or pad move that
// point instead, and the paddle keeps easing toward it. Nothing moves once the match is
// decided, and blue's zone takes nothing while the computer plays blue.
#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "game/kit/side_keys.hpp"

namespace fo::game {

class Level_23;

class Level_23_Trigger : public Component {
public:
    static constexpr float kFollow = 15;       // of the way to the target a second
    static constexpr float kKeySpeed = 9;      // units a second the keys move the target

    Handle<Level_23> level;
    Handle<GameObject> target_Racket;  // the paddle it moves
    uint32_t trigger_Layer = 0;        // the layer mask of the zone's own collider
    Vec2 minPos, maxPos;               // the paddle's centre stays within these
    Vec3 targetPos;                    // where the paddle eases to
    int touchID = -1;                  // the touch driving the paddle; -1 for none
    bool isRedRacket = true;

    // Back to the paddle's start: no touch, the target where the paddle stands.
    void ResetTarget(Vec3 at);

    void start() override;
    void update() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_23_Trigger"; }

private:
    // The first touch on the zone, by index; -1 for none.
    int touchOnZone() const;
    bool lies(Vec2 world) const;

    SideKeys keys_;
};

}  // namespace fo::game
