// A solid in the 3D view: a shared mesh drawn at its object's pose, flat-shaded by the
// scene's light, tinted by `color`. Faces of every solid are drawn far to near, lower
// `layer`s first whatever their depth (a lane under its markings under the pieces).
#pragma once

#include <memory>

#include "engine/core/component.hpp"
#include "engine/physics3d/solid_mesh.hpp"

namespace fo {

class SolidRenderer3D : public Component {
public:
    std::shared_ptr<const SolidMesh> mesh;
    Color color = Colors::white;
    int layer = 0;
    // A soft round shadow of this radius on the plane y = shadowHeight, under the object.
    float shadowRadius = 0;
    float shadowHeight = 0;

    Color getColor() const { return color; }
    void setColor(Color c) { color = c; }
    void inspect(Inspector& out) const override;
    std::string typeName() const override { return "SolidRenderer3D"; }
};

}  // namespace fo
