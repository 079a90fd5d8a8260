// Draws the canvases and tells the input system what UI lies under a finger. Canvases draw
// after the world (this system's render runs late), in sortingOrder; within a canvas an
// object draws over its parent and later siblings over earlier ones. Presses are tested
// in the reverse of that order, so what is drawn on top is pressed first.
#pragma once

#include <vector>

#include "engine/core/system.hpp"
#include "engine/input/pointer_raycaster.hpp"
#include "engine/render/painter.hpp"
#include "engine/ui/focus_navigator.hpp"

namespace fo {

class Canvas;
class UiSystem;

class UiRaycaster : public PointerRaycaster {
public:
    explicit UiRaycaster(UiSystem& ui) : ui_(ui) {}
    void raycast(const PointerRay& ray, std::vector<PointerHit>& hits) override;

private:
    UiSystem& ui_;
};

class UiSystem : public System {
public:
    static constexpr int kOrder = 1000;  // after the world renderer

    // `painter` may be null (tests and runs without drawing): everything but drawing works.
    explicit UiSystem(Painter* painter) : painter_(painter), raycaster_(*this) {}
    // Not removed from the input system here: systems are only destroyed together, with
    // the runtime, and by then nothing raycasts.
    ~UiSystem() override = default;
    int order() const override { return kOrder; }

    // The game's output rect in pixels (the letterboxed 9:16 area). A rect without area is
    // kept, and canvases treat it as their reference size.
    void setViewport(Rect pixels) { viewport_ = pixels; }
    Rect viewport() const { return viewport_; }
    Painter* painter() const { return painter_; }

    // Registers the raycaster with the InputSystem once there is one. Called from the
    // frame hooks; call it directly to take presses before the first frame.
    void attach(Runtime& rt);
    bool attached() const { return inputAttached_; }
    UiRaycaster& raycaster() { return raycaster_; }

    // The active root canvases in drawing order.
    std::vector<Canvas*> canvases() const;
    Runtime* runtime() const { return rt_; }

    // On while the game shows a menu: Tab, the arrows, Enter and Space move and press the
    // keyboard focus. Off during play, where those keys are the game's.
    bool menuNavigation = false;
    FocusNavigator& focus() { return focus_; }
    const FocusNavigator& focus() const { return focus_; }

    void sceneLoaded(Runtime& rt, Scene&) override { attach(rt); }
    // After the input system's: the keys and wheel turns of this frame are in.
    void beginFrame(Runtime& rt) override;
    void render(Runtime& rt) override;
    void dump(nlohmann::json& out) const override;

    size_t drawnLastFrame() const { return drawn_; }

private:
    Painter* painter_;
    UiRaycaster raycaster_;
    FocusNavigator focus_;
    Runtime* rt_ = nullptr;
    Rect viewport_{0, 0, 1080, 1920};
    bool inputAttached_ = false;
    size_t drawn_ = 0;
};

}  // namespace fo
