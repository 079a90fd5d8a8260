/*
 * Reports the mesh's face count (0 without one) and layer.
 */
#include "engine/physics3d/solid_renderer3d.hpp"

namespace fo {

void SolidRenderer3D::inspect(Inspector& out) const {
    out.field("faces", mesh ? mesh->faceCount() : size_t(0)).field("layer", layer);
}

}  // namespace fo
