/*
 * Draws a frame in two passes: it gathers the active renderers from the scene, then sorts them and
 * draws each under its own transform. The queue is rebuilt every time, so pointers from an earlier
 * frame are not reused.
 */
#include "engine/graphics/scene_renderer.hpp"

#include <algorithm>

#include "engine/core/runtime.hpp"
#include "engine/graphics/camera_component.hpp"
#include "engine/graphics/renderer2d.hpp"

namespace fo {

void SceneRenderer::setViewport(Rect pixels) {
    if (pixels.w > 0 && pixels.h > 0) viewport_ = pixels;
}

void SceneRenderer::render(Runtime& rt) {
    // Reset before the early returns, so a frame that draws nothing reports zero.
    drawn_ = 0;
    if (!painter_ || !rt.hasActiveScene()) return;
    Painter& p = *painter_;
    p.reset(viewport_);
    Camera* cam = Camera::main(rt.scene());
    if (!cam) return;
    p.fillRect(viewport_, cam->background);
    if (!cam->orthographic) return;  // perspective views draw themselves
    Affine2 worldToPixels = cam->ortho().worldToPixels();

    queue_.clear();
    rt.scene().forEachObject([&](GameObject& g) {
        if (!g.activeInHierarchy()) return;
        for (size_t i = 0; i < g.componentCount(); ++i)
            if (auto* r = dynamic_cast<Renderer2D*>(g.component(i)); r && r->isActiveAndEnabled())
                queue_.push_back(r);
    });
    std::stable_sort(queue_.begin(), queue_.end(), [](const Renderer2D* a, const Renderer2D* b) {
        return a->sortingLayer != b->sortingLayer ? a->sortingLayer < b->sortingLayer
                                                  : a->sortingOrder < b->sortingOrder;
    });
    for (Renderer2D* r : queue_) {
        p.setTransform(worldToPixels * r->transform().worldMatrix().toAffine2());
        // One renderer that throws is logged and the rest still draw; it is counted in `drawn_`
        // all the same.
        try {
            r->draw(p);
        } catch (const std::exception& ex) {
            rt.log().error("draw of " + r->gameObject().path() + " threw: " + ex.what());
        }
        ++drawn_;
    }
    // Later drawing must not inherit the last object's transform.
    p.setTransform({});
}

}  // namespace fo
