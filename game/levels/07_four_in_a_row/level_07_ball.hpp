// The ball in play, and later the ball standing in its slot. While it is the side's to
// drop, the finger that first touched the screen drags it along the top of the board (other
// fingers are ignored until that one lifts) and the column under the finger lights; a lift
// over a column drops it there, a lift elsewhere leaves it to be dragged again, a cancelled
// touch drops nothing. Dropped, it flies to the column, turns dynamic and falls; its first
// contact is its landing, which hands the turn on. A ball that lands on a full column holds
// no slot: it stops where it first touches, on top of its own column.
#pragma once

#include <array>
#include <string>

#include "engine/effects/particle_system.hpp"
#include "engine/physics2d/collision_listener2d.hpp"
#include "engine/physics2d/rigidbody2d.hpp"
#include "game/levels/07_four_in_a_row/four_board.hpp"

namespace fo::game {

class Level_07;

class Level_07_Ball : public Component, public CollisionListener2D {
public:
    static constexpr float kFlySpeed = 10.0f;      // units per second, to its column
    static constexpr float kDragLimit = 3.225f;    // the outer columns' centres
    static constexpr float kLandingFallback = 3.0f;  // a ball that never touches lands anyway
    static constexpr int kNoPointer = -1;

    // Released over a column, or taken by the computer.
    bool isPlaced = false;
    // Its slot; row -1 while it holds none (in play, or dropped on a full column).
    Slot row_col{-1, -1};
    // Handed over by the controller when the ball is made.
    Handle<Level_07> level;
    Handle<ParticleSystem> hitParticles;
    Handle<Rigidbody2D> body;
    // Child line pictures: 0 row, 1 column, 2 rising diagonal, 3 falling diagonal.
    std::array<Handle<GameObject>, 4> lines;
    bool isDrag = false;
    // The column whose highlight the drag has lit, or -1.
    int splash = -1;
    // It has landed.
    bool isHit = false;

    // --- The drag, from the touch pad ----------------------------------------------------
    void BeginDrag(int pointer, Vec2 world);
    void DragTo(int pointer, Vec2 world);
    void EndDrag(int pointer, Vec2 world, bool cancelled);
    int dragPointer() const { return dragPointer_; }

    // --- Keys: the same drop a finger makes -------------------------------------------------
    // Over column `col`, lit. False when the ball cannot be aimed now.
    bool AimAt(int col);
    // Dropped into `col` as a lift over it would.
    void DropAt(int col);
    // The side may move or drop this ball now.
    bool Playable() const;

    // --- The flight and the fall ---------------------------------------------------------
    // Flies to x at kFlySpeed, then turns dynamic and calls `onArrive`.
    void FlyTo(float x, std::function<void()> onArrive);
    void Fall();
    void Land();
    bool falling() const { return falling_; }

    void ShowLine(int kind);
    int lineShown() const;

    void onCollisionEnter2D(const Collision2D&) override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_07_Ball"; }

private:
    void followFinger(Vec2 world);
    void light(int col);
    int dragPointer_ = kNoPointer;
    bool falling_ = false;
};

}  // namespace fo::game
