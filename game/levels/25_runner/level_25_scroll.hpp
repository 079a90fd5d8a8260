// A scrolling strip: while it plays, its object slides left at a steady speed. Scenery wraps
// back by one period of its pattern, so it runs for ever; the hurdles' parent does not.
#pragma once

#include <string>

#include "engine/core/component.hpp"

namespace fo::game {

class Level_25_Scroll : public Component {
public:
    float speed = 2;   // units a second
    float period = 0;  // the pattern's repeat; 0 for none
    bool playing = false;

    void Play() { playing = true; }
    void Stop() { playing = false; }
    // Back where the scene put it, stopped.
    void Rewind();

    void awake() override;
    void update() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_25_Scroll"; }

private:
    float startX_ = 0;
};

}  // namespace fo::game
