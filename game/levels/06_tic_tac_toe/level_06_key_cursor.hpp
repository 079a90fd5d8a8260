// The cell a keyboard or a pad plays: a highlight the side to play moves with its
// directions and marks with its button, as a tap on that cell would. It shows once a side
// has used its keys and only while a person is to play; against the computer blue's keys
// do nothing. Up is up the screen for both sides, as both look at the same screen.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.hpp"
#include "game/kit/side_keys.hpp"

namespace fo::game {

class Level_06;

class Level_06_KeyCursor : public Component {
public:
    Handle<Level_06> gameController;
    Handle<GameObject> highlight;  // a sibling of the cells, put on the chosen one
    int x = 1, y = 1;

    // Back to the middle, hidden until keys are used again; held keys are spent.
    void Reset();
    // The side whose keys move the cursor now, if a person is to play.
    bool sideToPlay(bool& red) const;

    void update() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_06_KeyCursor"; }

private:
    void place();
    SideKeys redKeys_{true}, blueKeys_{false};
    bool used_ = false;
    uint64_t generation_ = 0;
};

}  // namespace fo::game
