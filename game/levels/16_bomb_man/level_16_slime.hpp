// A slime: hunts one bomber along the arena's path graph, walking to where that bomber was
// when it planned and planning again at the end of its walk; flees 2.5 to 3 tiles from a
// ticking bomb it touched and hunts again once that bomb's blast is over; dies in a blast.
// A slime's touch kills a bomber (the bomber hears it). Every delayed step of a slime
// checks that the slime still lives, so nothing acts for a dead one.
#pragma once

#include <string>
#include <vector>

#include "engine/pathfinding/node_graph.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/render/sprite.hpp"

namespace fo {
class RecipeRenderer;
}  // namespace fo

namespace fo::game {

class Level_16;
class Level_16_BombMan;

class Level_16_Slime : public Component {
public:
    static constexpr float kArriveDistance = 0.1f;
    static constexpr float kNearTarget = 1.1f;
    static constexpr float kRecheckSeconds = 1.0f;
    static constexpr float kRetrySeconds = 1.0f;
    static constexpr float kDieSeconds = 0.4f;

    Handle<GameObject> _base;  // the picture, turned toward the walking direction
    Handle<Rigidbody2D> rb;
    Handle<BoxCollider2D> _collider;
    Handle<RecipeRenderer> _renderer;
    SpriteRecipe dieSp;
    Handle<Level_16_BombMan> targetBomber;
    Handle<Level_16_BombMan> currTarget;
    Handle<Level_16> level;
    float _speed = 1.5f;
    int currentTargetIndex = 0;
    NodePath pathPoints;
    bool towardsSafPos = false;

    void Init(Level_16* game, Level_16_BombMan* target, float speed);
    void ChangeTarget(Vec2 point);
    void OnPathFound(const NodePath& path);
    void OnReachDestination();
    // Flee from a ticking bomb: `direction` points from the bomb to the slime, `time` is the
    // bomb's time until its blast picture is gone.
    void GetSafe(Vec2 direction, float time);
    bool IsBlocked(Vec2 direction) const;
    // The first of up, down, left, right that is not blocked; zero when all are.
    Vec2 GetAvailableDirection() const;
    void SetRandomPosition(Vec2 pos, Vec2 direction, float minDist, float maxDist, float angle);
    void Die();
    bool isDead() const { return dead_; }

    void fixedUpdate() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_16_Slime"; }

private:
    // Plans a new hunt of its own bomber.
    void Hunt();
    // Runs `step` after `seconds` unless the slime has died by then.
    void later(const char* name, float seconds, void (Level_16_Slime::*step)());
    bool dead_ = false;
};

}  // namespace fo::game
