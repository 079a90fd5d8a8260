/*
 * Walks the object tree of the active root canvases, once to paint it and once to collect what
 * lies under a pointer. Both walks take a child's place from childFrame and visit siblings in the
 * same order, so a later entry in the hit list is also drawn later. The two share canvases(),
 * which stays empty until attach has stored the runtime, and both run layout() before reading a
 * canvas's frames.
 */
#include "engine/ui/ui_system.hpp"

#include <algorithm>

#include "engine/core/runtime.hpp"
#include "engine/input/input_system.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/list_scrolling.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/rect_transform.hpp"

namespace fo {

namespace {

// An object without a RectTransform is laid out as its parent is.
UiFrame childFrame(const GameObject& child, const UiFrame& parent) {
    const RectTransform* r = child.getComponent<RectTransform>();
    return r ? r->frameIn(parent) : parent;
}

bool masks(const GameObject& g) {
    const RectMask* m = g.getComponent<RectMask>();
    return m && m->enabled();
}

// The determinant is the area scale of the map, and near zero there is no usable inverse for
// hitTree to take. A scale of 0.001 on both axes gives 1e-6 and passes; 1e-7 on both gives 1e-14
// and is rejected.
bool degenerate(const UiFrame& f) {
    const float det = f.toCanvas.determinant();
    return det > -1e-12f && det < 1e-12f;
}

void drawTree(GameObject& g, const UiFrame& frame, const Affine2& canvasToScreen, Painter& painter, Log& log,
              size_t& drawn) {
    const Affine2 toScreen = canvasToScreen * frame.toCanvas;
    // Frames have y up but graphics draw with y down, so the axis is flipped here and the rect
    // mirrored to match. The two cancel out: the graphic still lands on its own frame.
    const Affine2 drawToScreen = toScreen * Affine2::scale({1, -1});
    const Rect drawRect = mirrorY(frame.rect);
    for (size_t i = 0; i < g.componentCount(); ++i) {
        auto* graphic = dynamic_cast<Graphic*>(g.component(i));
        if (!graphic || !graphic->isActiveAndEnabled()) continue;
        // Set again for each graphic, so a transform left behind by the previous draw() does not
        // carry over.
        painter.setTransform(drawToScreen);
        try {
            graphic->draw(painter, drawRect);
            ++drawn;
        } catch (const std::exception& ex) {
            // A graphic that throws is logged and not counted, and the walk goes on to the next
            // one.
            log.error("drawing " + graphic->typeName() + " on " + g.path() + " failed: " + ex.what());
        }
    }
    const bool clip = masks(g);
    // The clip starts after the object's own graphics, so it cuts only the children. It uses
    // toScreen because frame.rect is not mirrored, and it must be popped once the children are
    // done.
    if (clip) {
        painter.setTransform(toScreen);
        painter.pushClip(frame.rect);
    }
    for (size_t i = 0; i < g.childCount(); ++i) {
        GameObject& c = *g.child(i);
        if (c.activeInHierarchy()) drawTree(c, childFrame(c, frame), canvasToScreen, painter, log, drawn);
    }
    if (clip) painter.popClip();
}

void hitTree(GameObject& g, const UiFrame& frame, Vec2 canvasPoint, std::vector<Handle<GameObject>>& hits) {
    if (degenerate(frame)) return;  // scaled to nothing: neither seen nor pressed
    const Vec2 local = frame.toCanvas.inverse().apply(canvasPoint);
    for (size_t i = 0; i < g.componentCount(); ++i) {
        auto* graphic = dynamic_cast<Graphic*>(g.component(i));
        if (graphic && graphic->raycastTarget && graphic->isActiveAndEnabled() && graphic->hitTest(frame.rect, local)) {
            hits.push_back(g.handle());
            // One hit per object is enough, however many of its graphics contain the point.
            break;
        }
    }
    // Tested after the object's own graphics, matching drawTree, where the mask does not clip
    // them.
    if (masks(g) && !frame.rect.contains(local)) return;
    for (size_t i = 0; i < g.childCount(); ++i) {
        GameObject& c = *g.child(i);
        if (c.activeInHierarchy()) hitTree(c, childFrame(c, frame), canvasPoint, hits);
    }
}

}  // namespace

void UiRaycaster::raycast(const PointerRay& ray, std::vector<PointerHit>& hits) {
    // Later in drawing order is higher: the order of a hit is its place in that order.
    std::vector<Handle<GameObject>> found;
    for (Canvas* c : ui_.canvases()) {
        c->layout();
        hitTree(c->gameObject(), c->rootFrame(), c->screenToCanvas().apply(ray.screenPosition), found);
    }
    // With three objects found the orders are 0, 1 and 2, and 2 is the one drawn last.
    for (size_t i = 0; i < found.size(); ++i) hits.push_back({found[i], kUiPriority, float(i)});
}

void UiSystem::attach(Runtime& rt) {
    rt_ = &rt;
    // The runtime pointer is refreshed on each call, but the raycaster is added once; until an
    // InputSystem exists, later calls try again.
    if (inputAttached_) return;
    if (InputSystem* input = rt.findSystem<InputSystem>()) {
        input->addRaycaster(raycaster_);
        inputAttached_ = true;
    }
}

void UiSystem::beginFrame(Runtime& rt) {
    attach(rt);
    InputSystem* input = rt.findSystem<InputSystem>();
    if (!input || !rt.hasActiveScene()) return;
    focus_.update(*input, rt.scene(), menuNavigation);
    // Runs after the focus update, so scrolling follows the list focused by this frame's keys.
    scrollListsByWheelAndPages(*input, rt.scene(), focus_.visible() ? focus_.focusedList() : nullptr);
}

std::vector<Canvas*> UiSystem::canvases() const {
    std::vector<Canvas*> out;
    if (!rt_ || !rt_->hasActiveScene()) return out;
    for (Canvas* c : rt_->scene().findObjectsOfType<Canvas>())
        if (c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
    // Stable, so canvases with equal sortingOrder keep the order in which the scene returned them.
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

void UiSystem::render(Runtime& rt) {
    attach(rt);
    drawn_ = 0;
    const std::vector<Canvas*> list = canvases();
    // Layout comes before the painter check, so frames are up to date in runs without drawing too.
    for (Canvas* c : list) c->layout();
    if (!painter_) return;
    const Affine2 saved = painter_->transform();
    for (Canvas* c : list) drawTree(c->gameObject(), c->rootFrame(), c->canvasToScreen(), *painter_, rt.log(), drawn_);
    // Drawn after the last canvas, so the focus mark lies over them all.
    focus_.draw(*painter_);
    painter_->setTransform(saved);
}

void UiSystem::dump(nlohmann::json& out) const {
    nlohmann::json list = nlohmann::json::array();
    for (const Canvas* c : canvases())
        list.push_back({{"path", c->gameObject().path()},
                        {"sortingOrder", c->sortingOrder},
                        {"scaleFactor", c->scaleFactor()}});
    out["uiCanvases"] = list;
    out["uiViewport"] = {viewport_.x, viewport_.y, viewport_.w, viewport_.h};
    if (focus_.visible()) out["uiFocus"] = focus_.focused()->path();
}

}  // namespace fo
