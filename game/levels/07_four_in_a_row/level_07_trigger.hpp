// One column of the board: a trigger as tall as the column, up to the row where the ball is
// dragged, that tells which column a finger is over. Tapping it does nothing.
#pragma once

#include <string>

#include "engine/core/component.hpp"

namespace fo::game {

class Level_07;

class Level_07_Trigger : public Component {
public:
    Handle<Level_07> level;
    // Its column: its place in the controller's Triggers, set when the controller wakes.
    int col = -1;

    // Says so in the log when its place among its siblings is not its column: the scene
    // was laid out in another order than the board reads it.
    void start() override;
    void inspect(Inspector& out) const override { out.field("col", col); }
    std::string typeName() const override { return "Level_07_Trigger"; }
};

}  // namespace fo::game
