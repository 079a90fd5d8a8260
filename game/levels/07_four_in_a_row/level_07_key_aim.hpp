// The keys and pads of the side to drop: left and right move its ball a column at a time
// (from the column it is over), the button drops it there, as a finger's lift over that
// column would. Against the computer blue's keys do nothing, and a key held through a
// restart or a landing must be pressed again.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.hpp"
#include "game/kit/side_keys.hpp"

namespace fo::game {

class Level_07;

class Level_07_KeyAim : public Component {
public:
    Handle<Level_07> gameController;

    void update() override;
    std::string typeName() const override { return "Level_07_KeyAim"; }

private:
    SideKeys redKeys_{true}, blueKeys_{false};
    uint64_t generation_ = 0;
};

}  // namespace fo::game
