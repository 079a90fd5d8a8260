// One side's zone: a finger on it, or the side's keys, give its bat a place to ease toward,
// always inside the zone's bounds. A touch counts only where it lies on this zone's own
// collider, so two zones on one layer never steer each other's bat. Against the computer
// the blue zone takes nothing and leaves its bat to the computer.
#pragma once

#include <string>

#include "game/kit/gated_input.hpp"
#include "game/levels/02_ping_pong/bat_home.hpp"
#include "game/kit/side_keys.hpp"

namespace fo::game {

class Level_02;

class Level_02_Trigger : public GatedPointer {
public:
    // Share of the way to the finger a bat covers in a second.
    static constexpr float kFollowRate = 15;
    // How fast the keys move the bat's aim, in units a second.
    static constexpr float kKeySpeed = 14;

    Handle<Level_02> level;
    Handle<GameObject> target_Racket;
    uint32_t trigger_Layer = 0;  // the layer of the zone's own collider
    Vec2 minPos, maxPos;         // the bat's centre stays within these
    Vec3 targetPos;
    int touchID = -1;
    bool isRedRacket = true;

    // Whether fingers may move this bat (not the computer's).
    void SetTouchable(bool touchable);
    // The bat back at its starting place, no finger on it.
    void GoHome();
    // Whether `world` lies on this zone itself.
    bool OnZone(Vec2 world) const;

    void start() override;
    void update() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_02_Trigger"; }

protected:
    void onPress(const PointerEventData& e) override;
    void onDragTo(const PointerEventData& e) override;
    void onRelease(const PointerEventData& e) override;

private:
    bool playing() const;
    void aimAt(Vec2 world);
    void followKeys(float dt);

    SideKeys keys_;
    BatHome home_;
};

}  // namespace fo::game
