/*
 * Checks a material's two numbers and throws on the first bad one, putting the owner in the
 * message.
 */
#include "engine/physics2d/physics_material2d.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

namespace fo {

void PhysicsMaterial2D::validate(const char* owner) const {
    // The negated comparison also refuses NaN, which compares false with everything; isfinite is
    // there for infinity.
    if (!(friction >= 0) || !std::isfinite(friction))
        throw std::invalid_argument(std::string(owner) + " material friction must be zero or more, got " +
                                    std::to_string(friction));
    if (!(bounciness >= 0) || !std::isfinite(bounciness))
        throw std::invalid_argument(std::string(owner) + " material bounciness must be zero or more, got " +
                                    std::to_string(bounciness));
}

}  // namespace fo
