// A side's keys and pad. While the side places its fleet, its directions move a highlight
// over its choices — each ship, then Random, then Save once it shows — and its button takes
// the choice: a ship is picked up and then moved cell by cell with the directions until the
// button (or the second button) puts it down; Random and Save are pressed. The second button
// is Random at any time a ship is not carried. In the fight the directions move a
// highlighted cell over the other side's grid and the button fires at it, as a tap there
// would. Up is up the screen for both sides; against the computer blue's keys do nothing.
// The highlight shows once the side has used its keys, and only while it may act.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/graphics/renderer2d.hpp"
#include "game/kit/side_keys.hpp"

namespace fo::game {

class Level_01;
class Level_01_Item;
class Level_01_GridSystem;

class Level_01_KeyCursor : public Component {
public:
    Handle<Level_01> level;
    bool red = true;
    Handle<GameObject> highlight;
    Handle<ShapeRenderer> frame;  // on `highlight`, sized to what it frames
    // The side's ships in panel order (the layout shuffles the grid's own list).
    std::vector<Handle<Level_01_Item>> ships;
    // The cell aimed at on the other grid.
    int column = 4, row = 5;
    // The placement choice: 0.. ships, then Random, then Save.
    int choice = 0;
    Handle<Level_01_Item> carried;

    void update() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_01_KeyCursor"; }

private:
    enum class Mode { Idle, Placing, Firing };
    Mode mode() const;
    void place(int dx, int dy, bool button, bool second);
    void fire(int dx, int dy, bool button);
    void showFrame(Vec2 at, Vec2 size);
    int choiceCount() const;
    Level_01_GridSystem* ownGrid() const;
    void drop();
    SideKeys keys_;
    bool used_ = false;
    uint64_t generation_ = UINT64_MAX;
};

}  // namespace fo::game
