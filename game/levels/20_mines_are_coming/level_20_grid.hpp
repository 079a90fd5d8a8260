// The board: rows x columns tiles laid out around the grid's own position, row 0 at the top,
// rebuilt whenever the grid is enabled. Each round two different tiles are drawn as safe and
// every other tile is told, through MinesCallbacks, to arm, to pulse and to explode.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace fo::game {

class Level_20_Tile;

// Makes one tile under `parent` at a world point, drawn at `order` (the scene's tile
// template: the engine has no object copying, so the template is the builder's function).
using TileTemplate = std::function<Level_20_Tile*(GameObject& parent, Vec2 at, int order)>;

class Level_20_Grid : public Component {
public:
    // Two safe tiles and at least one mine.
    static constexpr int kFewestTiles = 3;
    static constexpr int kFirstOrder = 5;

    // --- Scene values, set by the builder ---------------------------------------------------
    TileTemplate tileTemplate;
    int rows = 3, columns = 3;
    float spacingX = 1.5f, spacingY = 1.5f;
    int sortingOrder = kFirstOrder;

    std::vector<std::vector<Handle<Level_20_Tile>>> allTiles;
    Handle<Level_20_Tile> lastFirstMine, lastSecondMine;

    // The event every tile but the two safe ones hears while a round runs.
    void Subscribe(Level_20_Tile& tile);
    void Unsubscribe(const Level_20_Tile& tile);
    void RaiseMinesCallbacks(int value);
    bool subscribed(const Level_20_Tile& tile) const;

    void BuildGrid();
    // Draws the round's two safe tiles and arms the rest. False (and nothing armed) on a
    // board of fewer than three tiles.
    bool ActivateMines();
    void AnimateSkull();
    void ExplodeMines();

    int tileCount() const;
    bool canArm() const { return rows > 0 && columns > 0 && tileCount() >= kFewestTiles; }
    Level_20_Tile* tileAt(int row, int column) const;

    void onEnable() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_20_Grid"; }

private:
    std::vector<Handle<Level_20_Tile>> listeners_;
};

}  // namespace fo::game
