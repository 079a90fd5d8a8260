// Keeps a scene object at its place on screen when its mini-game resizes the camera: two
// frames after it starts (by then the Level has fitted the camera) it scales its y by the
// camera's orthographic size over the Level's camSize, keeping x and z. Without a Level, a
// main camera, or a positive camSize there is nothing sound to scale by, and it stays put.
#pragma once

#include "engine/core/routine.hpp"
#include "game/match/level.hpp"

namespace fo::game {

class ResolutionSetting : public Component {
public:
    Handle<Level> script;

    void start() override { startRoutine(Follow()); }
    bool applied() const { return applied_; }

    void inspect(Inspector& out) const override { out.field("applied", applied_); }
    std::string typeName() const override { return "ResolutionSetting"; }

private:
    Routine Follow();
    void apply();

    bool applied_ = false;
};

}  // namespace fo::game
