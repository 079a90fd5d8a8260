// The die drawn as a cube in perspective: its six faces with their pips, lit from above,
// the faces turned away culled and the rest drawn back to front. The cube's orientation is
// a quaternion in the die's own frame, where the viewer looks along -z; the face whose
// outward normal points at the viewer (+z) is the value shown.
#pragma once

#include <array>
#include <string>

#include "engine/graphics/renderer2d.hpp"
#include "game/base/ui_style.hpp"

namespace fo::game {

class Level_26_DiceCube : public Renderer2D {
public:
    // The outward normal of the face with n pips, at index n - 1: opposite faces add up
    // to seven.
    static const std::array<Vec3, 6>& FaceNormals();
    // The face (1..6) an orientation turns towards the viewer.
    static int FaceTowardsViewer(Quat orientation);

    Quat orientation{};
    float halfSize = 0.42f;  // half the cube's edge, in the object's units
    float hop = 0;           // lift while tumbling, in the object's units
    Color faceColor = Color::rgb(250, 248, 240);
    Color edgeColor = Color::rgb(70, 74, 90);
    Color pipColor = style::kRed;

    void draw(Painter& painter) override;
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "Level_26_DiceCube"; }
};

}  // namespace fo::game
