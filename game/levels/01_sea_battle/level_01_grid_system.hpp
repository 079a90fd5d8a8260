// One side's grid: its 10 x 10 cells, its ships and the buttons that lay them out. While
// the side places, its ships are dragged from `shipsPanel` onto the cells (or laid out at
// random) and Save confirms the layout; in the fight the other side's cannon fires at these
// cells. The grid is unturned for both sides: column 0 at the screen's left, row 0 at the
// bottom of the grid.
//
// Save is refused while two ships cover one cell (the fleet would cover fewer than the
// eighteen cells the win counts), while a ship is dragged or on its way back, and while a
// layout is being made; Random is refused while a layout runs, while a ship is dragged or
// returning, and once the layout is saved. Either is refused after Save.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"
#include "engine/graphics/renderer2d.hpp"

namespace fo::game {

class Level_01;
class Level_01_Button;
class Level_01_Cell;
class Level_01_Item;

// Makes one cell under `parent` (the grid's origin); the grid places it.
using CellTemplate = std::function<Level_01_Cell&(GameObject& parent)>;

class Level_01_GridSystem : public Component {
public:
    static constexpr float kSettleDelay = 0.1f;  // after the layout's last ship, the cells' status
    static constexpr float kBotSaveDelay = 0.5f;
    static constexpr float kBotStartDelay = 1.0f;
    static constexpr float kHintSeconds = 2.0f;

    Handle<Level_01> level;
    bool isRed = true;
    int gridWidth = 10, gridHeight = 10;
    float cellSize = 1;
    CellTemplate tileTemplate;
    Handle<GameObject> gridParent;
    std::vector<Handle<GameObject>> tiles;  // column by column: column 0 rows 0.., then column 1
    std::vector<std::vector<Handle<GameObject>>> tilesArray;  // [column][row]
    std::vector<Handle<Level_01_Item>> myItems;
    Handle<GameObject> shipsPanel;
    Handle<Level_01_Button> RandomButton, SaveButton;
    bool isItemPlaced = false;
    // Where ships lie once on the grid: shown through every phase, so a ship placed there
    // stays in sight when the panels and the grid's area are hidden.
    Handle<GameObject> fleetParent;
    // The panel's line to its player: what to do, or why Save was refused.
    Handle<TextRenderer> statusText;
    std::string placeHint = "Drag your ships onto your grid", saveHint = "Press SAVE to confirm your fleet",
                overlapHint = "Two ships overlap: move the red cells apart";
    bool layingOut = false;

    // --- Building and asking ------------------------------------------------------------
    // Makes the cells once, when the game wakes (a second call does nothing), and writes
    // the side's min and max points into the controller; the cells' colliders end disabled.
    void GenerateGrid();
    void TrigggersOnOff(bool on);
    // The position of the cell nearest to `point`; the first in `tiles` order on a tie.
    Vec3 FindNearestVector(Vec3 point) const;
    Level_01_Cell* cellAt(int column, int row) const;
    std::vector<Level_01_Cell*> cells() const;
    Vec3 minPos() const;
    Vec3 maxPos() const;
    // The computer lays out and plays this grid.
    bool isComputers() const;

    // --- The cells' status ----------------------------------------------------------------
    void CheckStatus(bool isAi);
    void ChangeStatus(bool isAi);
    bool CheckAnyThingIsOverrided() const;
    // Once every ship is on the grid, the panel goes and Save shows.
    void ChangeItemsStatus();

    // --- Laying out -----------------------------------------------------------------------
    void OnRandomButton();
    void ShuffleArray();
    void BotRandom();
    void OnSaveButton();
    void ChangeForFight();
    // The ship being dragged (or carried by keys) on this grid, if any.
    Level_01_Item* dragging() const;
    bool anyShipReturning() const;
    bool allShipsPlaced() const;
    // Whether a press on Random would lay out the fleet now.
    bool randomAllowed() const;
    bool saveAllowed() const;

    // --- A match -------------------------------------------------------------------------
    // Every cell untouched, every ship back in the panel, nothing saved.
    void ResetGrid();

    void awake() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_01_GridSystem"; }

private:
    Routine RandomLayout();
    Routine BotLayout();
    void showStatus(const std::string& text, Color color);
    void hintOverlap();
    void restoreHint();
};

}  // namespace fo::game
