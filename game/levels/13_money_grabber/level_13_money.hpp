// A coin or a banknote on the table. Its lines pull it: every physics step the pulls of the
// lines still held are summed into its velocity, and a piece nobody pulls coasts to a stop.
// A banknote that more than one line has held for over 0.6 s tears when their summed pull is
// weak (a coin never does); a piece that enters a safe is banked for that safe's side, stops
// dead and flies into the slot.
#pragma once

#include <string>
#include <vector>

#include "engine/effects/animator.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "game/levels/13_money_grabber/money_rules.hpp"

namespace fo::game {

class Level_13;
class Level_13_DragController;
class Level_13_Line;

class Level_13_Money : public Component, public CollisionListener2D {
public:
    // --- Set by the builder ---------------------------------------------------------------
    Handle<Rigidbody2D> rb;
    Handle<Collider2D> _collider;
    Handle<GameObject> _renderer;  // the picture
    Handle<GameObject> _shadow;
    Handle<Animator> _animator;  // the torn note, on an object shown only when it tears
    float dragSpeed = money::kDragSpeed;
    float nullVelocity = money::kNullVelocity;
    int scoreValue = money::kCoinValue;

    // --- Play -----------------------------------------------------------------------------
    bool canMove = true;
    Handle<GameObject> targetSafe;
    // Set by the spawner as the piece appears, so a piece nobody grabbed can still be banked.
    Handle<Level_13> level;
    Handle<Level_13_DragController> dragController;
    // Every line attached since the list was last cleared, held or let go (a line let go is
    // gone, and its entry reads as null).
    std::vector<Handle<Level_13_Line>> draggingLines;
    float tearTime = 0;

    bool isCash() const { return scoreValue != money::kCoinValue; }
    // Lines attached and still held.
    int activeLines() const;
    bool banked() const { return static_cast<bool>(targetSafe); }

    void fixedUpdate() override;
    void onTriggerEnter2D(Collider2D& other) override;

    void TearMoney();
    // Every line lets go and the list starts empty.
    void EndLines();
    void ToSafe();

    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_13_Money"; }

private:
    void OnPickMoney();
    void stopDead();
};

}  // namespace fo::game
