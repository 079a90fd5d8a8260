// A ship: a row of cell points (its direct children, one a cell, in order from its stern)
// that lies horizontally and is never turned. It is dragged from its side's ship panel
// onto the side's grid, where it snaps so that its first cell point sits on a cell from the
// moment the finger brings it over the cells; let go short of the grid it sails back to the
// panel in 0.25 s. Once it has entered the grid it stays on it. Before it goes onto the
// grid (a drag or a layout) it takes the grid's own frame: no scale, no turn, and a parent
// that stays shown.
//
// Only one ship of a grid is dragged at a time: a second finger on another ship of the same
// grid is refused, so a drop never turns off the cells under a ship still held. Keys carry
// a ship through the same calls a finger makes (Press, DragTo, Release).
#pragma once

#include <string>
#include <vector>

#include "engine/graphics/renderer2d.hpp"
#include "engine/physics2d/shape_colliders2d.hpp"
#include "engine/render/sprite.hpp"
#include "game/kit/gated_input.hpp"

namespace fo::game {

class Level_01_Cell;
class Level_01_GridSystem;

class Level_01_Item : public GatedPointer {
public:
    static constexpr float kReturnSeconds = 0.25f;
    static constexpr int kDragOrder = 100;
    static constexpr float kFleetAlpha = 0.25f;  // red's hidden fleet, as red sees it against the computer
    static constexpr float kDragAlpha = 0.6f;    // held: the cells' colours show through

    struct Size {
        int x = 1, y = 1;
    };
    Size size;
    Handle<Level_01_GridSystem> gridSystem;
    Vec3 startPos, startScale{1, 1, 1};
    Quat startRot;
    Handle<GameObject> myParent;
    Vec2 offset;
    bool isDrag = false;
    bool isReturning = false;
    bool isInGrid = false;
    bool isPlaced = false;
    // The ship's one picture (hull, deck and guns together): the fight swaps it for the
    // dark one and the reveal sets its opacity.
    Handle<RecipeRenderer> myRenderer;
    Handle<BoxCollider2D> collider;
    SpriteRecipe blackSprite;
    SpriteRecipe startSprite;  // its picture in the panel, taken at set-up
    int sortingOrderNum = 0;
    std::vector<Handle<GameObject>> myAllPoints;
    float leftVal = 0, rightVal = 0;
    std::vector<Handle<Level_01_Cell>> myCells;
    Handle<GameObject> myUIObj;
    bool isReveal = false;

    // --- What a finger (or a side's keys) does ------------------------------------------
    // Takes the ship if it may be dragged now; false when it is refused.
    bool Press(Vec2 world);
    void DragTo(Vec2 world);
    void Release();
    // Whether a press would take it now.
    bool mayBeDragged() const;

    // --- The grid's calls -----------------------------------------------------------------
    // No scale, no turn, under the grid's fleet: the frame the cell points are laid in.
    void PrepareForGrid();
    // Its first cell point onto the cell nearest `wanted` (clamped into the grid).
    void SnapInGrid(Vec2 wanted);
    void DetectMyCells();
    void CheckMyCellsToReavelMe();
    // Hidden for the fight: no collider, the dark picture, seen (faintly) only by its own
    // side against the computer.
    void ChangeForFight(bool faintlySeen);
    // Back in its panel place at once, as at the start of a match.
    void ResetItem();
    // The x range the ship's origin may take on its grid, and the y range.
    Vec2 xRange() const;
    Vec2 yRange() const;

    void awake() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_01_Item"; }

protected:
    void onPress(const PointerEventData& e) override;
    void onDragTo(const PointerEventData& e) override;
    void onRelease(const PointerEventData& e) override;

private:
    void setUp();
    void setOrder(int order);
    void returnToPanel();
    bool setUp_ = false;
    int finger_ = -1;  // the finger dragging it, -1 for keys or none
};

}  // namespace fo::game
