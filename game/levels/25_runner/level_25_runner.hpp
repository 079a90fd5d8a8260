// A side's runner. It runs along the floor or the ceiling of its lane; its side's button
// (a finger on its touch zone, or its button key or pad button) flips it to the other
// surface in jumpTime, turning it over on the way. While it flips it takes no other flip.
// Its trigger collider meets the hurdles: a coin +1, an obstacle -5, each hurdle once, then
// 0.2 s with the collider off. Once the match is over nothing it meets counts, and a flip
// still on its way lands without letting the runner go again.
#pragma once

#include <string>
#include <utility>

#include "engine/core/component.hpp"
#include "engine/physics2d/collision_listener2d.hpp"
#include "game/kit/press_watcher.hpp"
#include "game/kit/side_keys.hpp"

namespace fo {
class Animator;
class Collider2D;
}  // namespace fo

namespace fo::game {

class Level_25;

class Level_25_Runner : public Component, public CollisionListener2D {
public:
    bool isRed = true;
    Handle<Level_25> level;
    // The figure takes the turn of the surface it runs on (upright or upside down); the
    // picture inside it turns about the depth axis during a flip and shows one look at a time.
    Handle<GameObject> figure;
    Handle<GameObject> _spriteRenderer;
    Handle<GameObject> idle, _role1, _role2;
    Handle<Collider2D> _collider;
    // Restarted (off and on) when the runner hits an obstacle.
    Handle<GameObject> _coinAnimator;
    Handle<GameObject> topPos, groundPos;
    // The running animation: on while the runner may flip.
    Handle<Animator> animator;
    bool isOnTop = true;
    float Height = 1.3f;
    float jumpTime = 0.4f;
    bool canJump = true;
    // The layer mask of the touch zones.
    uint32_t touchZoneMask = 0;
    // Flips made, and what met it.
    int flips = 0;
    int coins = 0, obstacles = 0;

    void SwitchSide();
    void SetEnabled(bool on);
    float RoofPosition() const;
    void EnableCollider();
    // On the floor at once (no sound, no animation), stopped and not yet free to flip.
    void PlaceOnFloor();
    // Where a flip from here ends: its y and its turn about x.
    std::pair<float, float> flipTarget() const;

    void update() override;
    void onTriggerEnter2D(Collider2D& other) override;
    void onDisable() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_25_Runner"; }

private:
    bool playing() const;
    bool takesInput() const;
    void readTouches();
    void land(uint64_t flip);
    void showLook(const Handle<GameObject>& look);

    SideKeys keys_;
    PressWatcher presses_;
    uint64_t flipId_ = 0;
};

}  // namespace fo::game
