// One cell of a grid. While the side places, it tells which ships lie on it (a point test
// at its centre against the ships' layer) and shows it: green under one ship being dragged,
// red under two, pale under a placed ship. In the fight a tap on it (its collider is on
// only while the other side fires) is that side's shot, and it keeps the marks of the shot
// that landed: a cross for a miss, a burnt tile on fire for a hit, a glow once its ship is
// revealed.
#pragma once

#include <string>

#include "engine/graphics/renderer2d.hpp"
#include "engine/physics2d/shape_colliders2d.hpp"
#include "game/kit/gated_input.hpp"

namespace fo::game {

class Level_01;
class Level_01_Item;

class Level_01_Cell : public GatedPointer {
public:
    // The tints of the cell picture.
    static constexpr Color kPlain = Colors::white;
    static constexpr Color kOneShip{0, 1, 0, 1};
    static constexpr Color kOverlap{1, 0, 0, 1};
    static constexpr Color kPlaced{1, 1, 1, 0.6f};

    uint32_t itemLayer = 0;
    Handle<ShapeRenderer> render;
    Handle<BoxCollider2D> collider;
    bool isUsed = false;
    bool isOverride = false;
    Handle<GameObject> crossHair, crossImg, Blacktile, firePar, hitPar, ringPar, findPar;
    bool isHit = false;
    Handle<Level_01_Item> myItem;

    // Set by the grid that makes it.
    Handle<Level_01> level;
    bool isRed = true;
    int column = 0, row = 0;
    // The picture's own colour; the tint multiplies it.
    Color baseColor = Colors::white;
    Color tint = kPlain;

    // While a ship is dragged: green under one ship, red under more.
    void CheckStatus(bool isAi);
    // After a drop or a layout: pale under one ship, red under more.
    void ChangeStatus(bool isAi);
    void ChangeForFight();
    void SetTint(Color c);
    // As before the first match: no ship known, nothing fired, no mark.
    void ResetCell();
    // The marks of a landed shot.
    void ShowLanding(bool hit);
    // A revealed ship's cell: the fire goes out and the glow shows.
    void ShowFound();

    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_01_Cell"; }

protected:
    void onPress(const PointerEventData&) override;

private:
    // Finds the ships on the centre; false when there is none.
    bool lookForShips();
};

}  // namespace fo::game
