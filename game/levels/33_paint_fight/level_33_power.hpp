// One power-up on the floor: its kind, its picture and, for a Splash, the decal that paints
// the picker's colour where it lies. It grows in, then waits (wobbling) for the first roller
// to enter it; a pick is taken once, however many rollers reach it in the same step.
#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/paint/paint_decal.hpp"
#include "engine/physics2d/collider2d.hpp"

namespace fo::game {

enum class Level_33_PowerType { Size = 0, Speed = 1, Splash = 2 };

class Level_33_Power : public Component {
public:
    Level_33_PowerType powerType = Level_33_PowerType::Size;
    // The picture: hidden on a pick, so a Splash can still paint under it.
    Handle<GameObject> spriteRenderer;
    Handle<PaintDecal> _splash;
    Handle<Collider2D> _collider;

    // Grown in and not yet picked: a roller may take it.
    bool onFloor() const { return grownIn_ && !picked_; }
    bool picked() const { return picked_; }
    // The first roller in takes it; false for every later one.
    bool TakePick();
    // The pop-in is over: the collider goes on.
    void GrownIn();

    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_33_Power"; }

private:
    bool grownIn_ = false;
    bool picked_ = false;
};

const char* powerTypeName(Level_33_PowerType t);

}  // namespace fo::game
