// One bomber: steered by its joystick (or keys) in the physics step, pulled onto the tile
// lines across its walking direction, laying bombs on the ground cell under it, killed by
// a blast or a slime's touch. Against the computer the blue bomber's steering is left to
// Level_16_AI, which uses DeployBomb(callback) to lay its bombs.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/effects/animator.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/joystick.hpp"
#include "game/base/enums.hpp"
#include "game/kit/gated_input.hpp"
#include "game/kit/side_keys.hpp"
#include "game/levels/16_bomb_man/arena_layout.hpp"

namespace fo::game {

class Level_16;
class Level_16_Bomb;

// Builds a fresh bomb under `parent` at a world point and returns it (the scene's bomb
// template: the engine has no object copying, so the template is the builder itself).
using BombTemplate = std::function<Level_16_Bomb*(GameObject& parent, Vec2 at)>;

class Level_16_BombMan : public Component, public CollisionListener2D {
public:
    // Below this share of the stronger axis a joystick axis reads 0: a finger is never
    // exactly straight, and the maze is walked along its lines.
    static constexpr float kAxisSnap = 0.42f;

    Handle<Level_16> level;
    float moveSpeed = 8;
    PlayerState playerState = PlayerState::Idle;
    bool isRedBomber = true;
    Handle<Rigidbody2D> _rb;
    Handle<Animator> _animator;
    Handle<Joystick> _joystick;
    Handle<Button> _bombBtn;
    Handle<GameObject> _base;
    Handle<GameObject> bombParent;
    BombTemplate _bomb;
    std::vector<Handle<Level_16_Bomb>> deployedBombs;
    float _snapError = 0.5f;
    Vec2 _moveDir{0, 0};
    float rotationAngle = 0;
    float _lerpSpeed = 8;
    Vec2 lastPosition{0, 0};
    // Raised by the red bomber each time it has moved more than a unit since the last time.
    UiEvent<> PlayerMoved;

    void Init();
    void HandleInput();
    // The bomb button.
    void DeployBomb();
    // Lays a bomb on the ground cell under the bomber. Refused (the callback told false)
    // where the ground has no tile or a live bomb lies; once laid, the callback is told true
    // when the bomb explodes. True when a bomb was laid.
    bool DeployBomb(std::function<void(bool)> callback);
    void Snap(bool immediate);
    void SetAnimation(PlayerState state);
    void Die();

    bool initialised() const { return initialised_; }
    bool isDead() const { return dead_; }
    Vec2 position() const;
    // The axes as the bomber reads them: the joystick with its near-zero axis snapped off.
    static Vec2 readAxes(Vec2 raw);
    int liveBombs() const;

    void awake() override;
    void fixedUpdate() override;
    void update() override;
    void onTriggerEnter2D(Collider2D& other) override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_16_BombMan"; }

private:
    Level_16* game() const;
    bool controlledByComputer() const;
    bool initialised_ = false;
    bool dead_ = false;
    int movedEvents_ = 0;
    // The side's keys and pad: read every frame, walked on in the next physics steps.
    SideKeys keys_;
    Vec2 keyDir_{0, 0};
};

}  // namespace fo::game
