// A bomb: laid on a ground cell, it counts down 3, 2, 1 and explodes explodeTime seconds
// after it was laid, or on the frame after another blast touched it. The blast is a cross
// reaching blastReach tiles each way, stopped by walls and by the first brick on each arm.
//
// Everything the blast overlaps at the explosion is handled in that same moment, and only
// then is the blast switched off: whether a bomber standing in it dies never depends on
// the order in which the physics reports its contacts.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/physics2d/physics2d.hpp"
#include "engine/tween/tweens.hpp"
#include "game/levels/16_bomb_man/arena_layout.hpp"
#include "game/levels/16_bomb_man/arena_renderers.hpp"

namespace fo::game {

class Level_16;
class Level_16_BombMan;

class Level_16_Bomb : public Component, public CollisionListener2D {
public:
    static constexpr float explosionTime = 0.7f;  // the blast picture's time on screen
    static constexpr float kColliderOffDelay = 0.2f;
    // A fresh bomb's fuse and reach, which the computer bomber weighs before it lays one.
    static constexpr float kFuseSeconds = 3.2f;
    static constexpr int kReach = 2;

    Handle<GameObject> bomb;  // the picture (pulses while ticking)
    Handle<BoxCollider2D> bombCollider;
    Handle<GameObject> fire;
    Handle<BlastRenderer> fireRenderer;
    Handle<ShapeRenderer> timerRing;  // the fuse left, all round the bomb
    float explodeTime = kFuseSeconds;
    int blastReach = kReach;
    Handle<GameObject> timerOb, _3, _2, _1;
    Handle<Level_16> level;
    TweenHandle bombTween;
    bomber::TileCell tile;
    Handle<Level_16_BombMan> bombman;
    std::function<void(bool)> onExplodeCallback;
    bool canTrigger = false;
    bool isActive = true;
    float bombTimer = 0;

    void Init(Level_16* game, bomber::TileCell cell, Level_16_BombMan* layer, std::function<void(bool)> callback);
    // Seconds until the blast picture is gone.
    float remainingTime() const { return explodeTime - bombTimer + explosionTime; }
    bool initialised() const { return initialised_; }
    bool exploded() const { return exploded_; }
    // Another blast touched it: it explodes on its own next frame.
    void ChainFrom();
    // The arms this bomb's blast reached (zero until it exploded).
    const BlastArms& arms() const { return arms_; }

    void onEnable() override;
    void update() override;
    void onTriggerEnter2D(Collider2D& other) override;
    void onTriggerExit2D(Collider2D& other) override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_16_Bomb"; }

private:
    void Explode();
    BlastArms measureArms() const;
    // Every collider under the cross, each once, in the order the queries found them.
    std::vector<Collider2D*> underBlast() const;
    void HandleBlast();
    void DisableCollider();
    void DisableBomb();
    void showDigits();

    bool initialised_ = false;
    bool exploded_ = false;
    // The frame another blast touched this bomb in: it goes off on the frame after.
    uint64_t chainedAt_ = ~uint64_t{0};
    BlastArms arms_;
};

}  // namespace fo::game
