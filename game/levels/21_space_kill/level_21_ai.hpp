// The computer flying the blue rider. Its look-ahead zone covers the blue lane in front of
// the rider; every collider of a hurdle group or rocket that enters it queues that thing
// (so a group of five coins is queued five times). Each physics step it looks at the oldest
// thing queued and at its first collider still ahead, and thrusts or not by how far above the
// rider (in the rider's own frame) that collider lies:
//   - less than groundDist: only to clear an obstacle, and only when it reads it right;
//   - more than ceilingDist: to go for coins, or when it reads an obstacle wrong;
//   - in between: one step in two, at random.
// Once that collider has passed the rider (or was taken), it is struck from the thing's list,
// the thing leaves the queue when its list is empty, and whether it reads what comes next
// right is chosen afresh: at Easy right two times in three, at Medium seven in nine, at Hard
// always. Its thrust shows no flame and makes no sound. It stops with the decision.
#pragma once

#include <deque>
#include <string>

#include "engine/physics2d/collision_listener2d.hpp"
#include "engine/physics2d/shape_colliders2d.hpp"
#include "game/match/computer_player.hpp"

namespace fo::game {

class Level_21;
class Level_21_JoyRider;
class Level_21_SpawnOb;

class Level_21_AI : public ComputerPlayer, public CollisionListener2D {
public:
    Handle<Level_21> level;
    Handle<BoxCollider2D> _collider;
    Handle<Level_21_JoyRider> myRunner;
    std::deque<Handle<Level_21_SpawnOb>> targetSpawnOb;
    float groundDist = 0.5f;
    float ceilingDist = 2;
    int a = 0;
    bool isExact = false;

    // The look-ahead zone on (against the computer) or off; off also forgets the queue.
    void SetEnable(bool on);
    // Queues a thing that entered the zone.
    void MakeMove(Level_21_SpawnOb& ob);
    // Chooses isExact for what comes next, by the difficulty.
    void MakeRandomMove();
    void MakeMediumMove();
    void MakeHardMove();
    void MakeRandomTarget();
    void MakeExactTarget();
    // The queue empty and nothing counted, for a new match.
    void ResetForMatch();

    bool enabledZone() const;

    void fixedUpdate() override;
    void onTriggerEnter2D(Collider2D& other) override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_21_AI"; }

private:
    void ChooseExactness();
    bool playing() const;
};

}  // namespace fo::game
