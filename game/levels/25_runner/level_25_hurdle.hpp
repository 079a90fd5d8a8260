// One coin or obstacle riding the scrolling parent across a lane. It is counted at most once
// by the runner it meets (a coin is switched off when taken; an obstacle stays in view but
// costs once), seen at most once by the computer, and removed once it has left the view.
#pragma once

#include <string>

#include "engine/core/component.hpp"

namespace fo::game {

class Level_25_Hurdle : public Component {
public:
    // True: a coin (tag "Coin"); false: an obstacle (tag "Obstacle").
    bool canCollect = true;
    // 0 floor, 1 middle, 2 ceiling.
    int pos = 0;
    // The lane it runs in.
    bool isRed = true;
    // Met by its runner already: it changes the count no more.
    bool counted = false;
    // Seen by the computer's look-ahead zone already.
    bool seen = false;
    // It goes once its world x is below this.
    float leaveX = -1e9f;

    void update() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_25_Hurdle"; }
};

}  // namespace fo::game
