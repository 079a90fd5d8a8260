/*
 * Keeps two tables: a name per layer, and a 32 by 32 collision matrix stored as one 32-bit word
 * per layer, where bit b of row a says whether a and b collide. Names are only a way to reach
 * indexes; the matrix and the masks work on indexes alone. Each setCollision call advances a
 * revision count, which the physics world compares before a step to decide whether to re-filter
 * its fixtures.
 */
#include "engine/physics2d/layers2d.hpp"

#include <stdexcept>

namespace fo {

Layers2D::Layers2D() {
    matrix_.fill(kAllLayers);
    names_[kDefault] = "Default";
}

void Layers2D::check(int layer, const char* what) {
    if (layer < 0 || layer >= kCount)
        throw std::invalid_argument(std::string("Layers2D::") + what + ": layer " + std::to_string(layer) +
                                    " is outside 0..31");
}

void Layers2D::setName(int layer, std::string name) {
    check(layer, "setName");
    if (name.empty()) throw std::invalid_argument("Layers2D::setName: layer " + std::to_string(layer) + " given an empty name");
    // Giving a layer the name it already has is accepted; only a clash with another index throws,
    // so a name leads to one layer at most.
    int existing = nameToLayer(name);
    if (existing >= 0 && existing != layer)
        throw std::invalid_argument("Layers2D::setName: '" + name + "' already names layer " + std::to_string(existing));
    names_[static_cast<size_t>(layer)] = std::move(name);
}

int Layers2D::nameToLayer(std::string_view name) const {
    // Unnamed layers hold an empty string, so without this test an empty name would match the
    // first of them.
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i)
        if (names_[static_cast<size_t>(i)] == name) return i;
    return -1;
}

const std::string& Layers2D::layerToName(int layer) const {
    check(layer, "layerToName");
    return names_[static_cast<size_t>(layer)];
}

uint32_t Layers2D::mask(std::initializer_list<std::string_view> names) const {
    uint32_t m = 0;
    for (std::string_view n : names) {
        int layer = nameToLayer(n);
        if (layer < 0) throw std::invalid_argument("Layers2D::mask: no layer named '" + std::string(n) + "'");
        m |= bit(layer);
    }
    return m;
}

void Layers2D::setCollision(int a, int b, bool collide) {
    check(a, "setCollision");
    check(b, "setCollision");
    // For example, setCollision(3, 5, false) clears bit 5 of row 3 and then bit 3 of row 5, so
    // collides() needs to read one row only.
    auto set = [&](int row, int col) {
        uint32_t& r = matrix_[static_cast<size_t>(row)];
        r = collide ? (r | bit(col)) : (r & ~bit(col));
    };
    set(a, b);
    set(b, a);
    ++revision_;
}

bool Layers2D::collides(int a, int b) const {
    if (a < 0 || a >= kCount || b < 0 || b >= kCount) return false;
    return (matrix_[static_cast<size_t>(a)] & bit(b)) != 0;
}

uint32_t Layers2D::collisionMask(int layer) const {
    check(layer, "collisionMask");
    return matrix_[static_cast<size_t>(layer)];
}

}  // namespace fo
