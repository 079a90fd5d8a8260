// A side's hand on the keys or its game pad: the finger of a player without a touch screen.
// The directions move the hand over the table (up is up the screen for both sides); the
// button put down over a piece of money grabs it with an elastic line, exactly as a finger
// put down there would; while the button is held the line's dot follows the hand, and
// letting the button go lets the piece go. The hand shows once its side has used its keys
// in the match; the computer's side takes none.
#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "game/kit/side_keys.hpp"

namespace fo::game {

class Level_13;
class Level_13_DragController;
class Level_13_Line;

class Level_13_KeyHand : public Component {
public:
    // World units a second the hand moves while a direction is held fully.
    static constexpr float kSpeed = 7;
    // How near the hand a piece counts as under it when the button goes down.
    static constexpr float kReach = 0.45f;

    bool isRed = true;
    Handle<Level_13> level;
    Handle<Level_13_DragController> dragController;
    // The marker that shows where the hand is.
    Handle<GameObject> marker;
    // Where the hand waits at the start of a match, and how far from the middle it may go.
    Vec2 home;
    Vec2 bounds{4, 8};

    Vec2 point() const { return point_; }
    bool shown() const { return shown_; }
    // The line the hand's button holds now, if any.
    Level_13_Line* holding() const;

    // Back home, hidden, holding nothing, every key forgotten.
    void Reset();

    void start() override;
    void update() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_13_KeyHand"; }

private:
    bool plays() const;
    void letGo();
    void show(bool on);

    SideKeys keys_;
    Vec2 point_;
    bool shown_ = false;
    Handle<Level_13_Line> line_;
};

}  // namespace fo::game
