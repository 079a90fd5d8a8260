// Engine modules that run once a frame (input, physics, tweens, rendering) hook into the
// runtime's frame as systems, so the core knows none of them.
#pragma once

#include <nlohmann/json.hpp>

namespace fo {

class Runtime;
class Scene;

class System {
public:
    virtual ~System() = default;
    // Lower runs first within each phase.
    virtual int order() const { return 0; }

    virtual void beginFrame(Runtime&) {}             // input
    virtual void fixedStep(Runtime&, float) {}       // after components' fixedUpdate
    virtual void afterRoutines(Runtime&) {}          // tweens
    virtual void render(Runtime&) {}
    virtual void endFrame(Runtime&) {}               // after destroys and scene loads
    virtual void sceneWillUnload(Runtime&, Scene&) {}
    virtual void sceneLoaded(Runtime&, Scene&) {}
    // Adds what this system wants in a dump (live tweens, bodies, ...).
    virtual void dump(nlohmann::json&) const {}
};

}  // namespace fo
