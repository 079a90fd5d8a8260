#include "engine/render/mesh_builder.hpp"

namespace fo {

void MeshBuilder::submit(SDL_Renderer* renderer, SDL_Texture* texture, const Affine2& toPixels) {
    if (!indices_.empty()) {
        for (SDL_Vertex& v : vertices_) {
            const Vec2 p = toPixels.apply({v.position.x, v.position.y});
            v.position = {p.x, p.y};
        }
        if (!texture) SDL_SetRenderDrawBlendMode(renderer, translucent_ ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_RenderGeometry(renderer, texture, vertices_.data(), int(vertices_.size()), indices_.data(),
                           int(indices_.size()));
    }
    clear();
}

}  // namespace fo
