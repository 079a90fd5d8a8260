// A brick: a wall a blast can break. Its path-graph node stays closed until it breaks; the
// broken brick leaves the bricks container (so the computer no longer aims at it), shows
// its debris for half a second and opens its node at once.
#pragma once

#include <string>

#include "engine/core/component.hpp"

namespace fo::game {

class Level_16;

class Level_16_Brick : public Component {
public:
    static constexpr float kDebrisSeconds = 0.5f;

    Handle<Level_16> level;
    Handle<GameObject> _renderer;  // the brick picture
    Handle<GameObject> brokenBricks;
    int myNode = -1;

    // Safe to call more than once: only the first call breaks the brick.
    void Destroy();
    bool broken() const { return broken_; }

    void start() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_16_Brick"; }

private:
    bool broken_ = false;
};

}  // namespace fo::game
