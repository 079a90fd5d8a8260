// Named physics layers and which pairs of them collide. An object's layer is
// GameObject::layer (0..31); every pair collides until a game says otherwise.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace fo {

class Layers2D {
public:
    static constexpr int kCount = 32;
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
    static constexpr int kDefault = 0;

    Layers2D();

    // Names a layer; throws std::invalid_argument for a bad index, an empty name or a name
    // another layer already has.
    void setName(int layer, std::string name);
    // -1 when no layer has this name.
    int nameToLayer(std::string_view name) const;
    // Empty for an unnamed layer; throws for an index outside 0..31.
    const std::string& layerToName(int layer) const;
    // Mask of the named layers; throws std::invalid_argument naming an unknown layer.
    uint32_t mask(std::initializer_list<std::string_view> names) const;
    static constexpr uint32_t bit(int layer) { return layer >= 0 && layer < kCount ? 1u << layer : 0u; }

    // Symmetric: setCollision(a, b, x) also sets (b, a).
    void setCollision(int a, int b, bool collide);
    bool collides(int a, int b) const;
    // The layers `layer` collides with, as a mask.
    uint32_t collisionMask(int layer) const;
    // Counts changes to the matrix, so the world knows when to re-filter existing contacts.
    uint64_t revision() const { return revision_; }

private:
    static void check(int layer, const char* what);
    std::array<std::string, kCount> names_;
    std::array<uint32_t, kCount> matrix_;
    uint64_t revision_ = 0;
};

}  // namespace fo
