// How the input system finds what lies under a pointer. UI canvases, world pointer targets
// and 2D colliders each register a raycaster; the hit with the highest priority (then the
// highest order within it) receives the pointer.
#pragma once

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace fo {

struct PointerRay {
    Vec2 screenPosition;  // output pixels, y down
    Vec2 worldPosition;   // through the main camera
};

struct PointerHit {
    Handle<GameObject> object;
    int priority = 0;  // which raycaster: UI above world
    float order = 0;   // within one raycaster: higher is on top
};

class PointerRaycaster {
public:
    static constexpr int kUiPriority = 100;
    static constexpr int kWorldPriority = 0;
    virtual ~PointerRaycaster() = default;
    // Appends every object under the ray.
    virtual void raycast(const PointerRay& ray, std::vector<PointerHit>& hits) = 0;
};

}  // namespace fo
