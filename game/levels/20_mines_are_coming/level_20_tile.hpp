// One tile of the minefield. Idle it shows only its slab; armed it shows its mine and its box
// (a trigger, so arming shoves nobody) is on for the death test; at the warning the mine
// pulses; at the explosion the mine gives way to the blast, and both are hidden 0.6 s later.
// A safe tile's box stays off, and its centre is where the computer walks.
#pragma once

#include <string>

#include "engine/physics2d/physics2d.hpp"
#include "engine/graphics/renderer2d.hpp"

namespace fo::game {

class Level_20_Grid;

class Level_20_Tile : public Component {
public:
    // What the grid's event carries.
    static constexpr int kArm = 0, kExplode = 1, kPulse = 2;
    static constexpr float kBlastShown = 0.6f;
    static constexpr float kPulseGrowth = 0.15f, kPulseTime = 0.3f;

    // --- Scene values, set by the builder ---------------------------------------------------
    Handle<ShapeRenderer> _renderer;  // the slab
    Handle<GameObject> _mine;        // the mine picture (it pulses)
    Handle<GameObject> _explosion;   // the blast picture
    Handle<BoxCollider2D> _boxCollider;
    Handle<Level_20_Grid> m_Grid;
    int drawingOrder = 0;

    // Joins the grid's event and takes its drawing order (lower rows over upper ones).
    void Init(Level_20_Grid& grid, int order);
    void CallBack(int value);
    void ActivateMine();
    void AnimateMine();
    void Explode();
    void SetEnable();
    // The point the computer walks to when this tile is safe.
    Vec2 AIPosition() const;
    bool armed() const;
    bool pulsing() const;
    bool exploding() const;

    void onDisable() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_20_Tile"; }

private:
    void stopPulse();
};

}  // namespace fo::game
