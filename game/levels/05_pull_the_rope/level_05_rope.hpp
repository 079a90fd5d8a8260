// The rope as it is drawn: from behind the red puller's grip to behind the blue puller's,
// with a ribbon tied at the middle of the two grips, so who is gaining ground reads from
// the ribbon against the middle line. The physics of the rope is a joint between the two
// bodies; this only follows the hands.
#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/graphics/renderer2d.hpp"

namespace fo::game {

class Level_05_Rope : public Component {
public:
    Handle<GameObject> redGrip, blueGrip;
    Handle<ShapeRenderer> rope, strand;  // the rope and its lighter twist, both lines
    Handle<GameObject> ribbon;
    float tail = 1.1f;  // how far the rope runs on behind each grip

    void lateUpdate() override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_05_Rope"; }

    // The middle of the two grips, in world units.
    Vec2 middle() const;
};

}  // namespace fo::game
