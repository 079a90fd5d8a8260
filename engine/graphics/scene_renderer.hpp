// Draws the world through the main camera each frame: the camera's background over the game
// viewport, then every active renderer in sorting order.
#pragma once

#include <vector>

#include "engine/core/system.hpp"
#include "engine/render/painter.hpp"

namespace fo {

class Renderer2D;

class SceneRenderer : public System {
public:
    explicit SceneRenderer(Painter* painter) : painter_(painter) {}
    int order() const override { return 50; }

    // The letterboxed game area in output pixels; a 0x0 output keeps the last good one.
    void setViewport(Rect pixels);
    Rect viewport() const { return viewport_; }
    Painter* painter() const { return painter_; }

    void render(Runtime& rt) override;
    size_t drawnLastFrame() const { return drawn_; }

private:
    Painter* painter_;
    Rect viewport_{0, 0, 540, 960};
    std::vector<Renderer2D*> queue_;
    size_t drawn_ = 0;
};

}  // namespace fo
