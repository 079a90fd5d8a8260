// Pointers, keys and game pads. The app (or a replay, or a test) feeds raw events; at the
// start of each frame they are applied in order: each press goes to the topmost thing under
// it (UI first, then the world), and that object keeps the pointer until it lifts.
// Raw pointer lists stay readable for games that split the screen in halves.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/system.hpp"
#include "engine/input/pointer_raycaster.hpp"

namespace fo {

enum class PointerPhase { Began, Moved, Stationary, Ended };

struct PointerState {
    int id = 0;
    Vec2 position;       // screen pixels
    Vec2 pressPosition;
    Vec2 delta;          // moved this frame
    PointerPhase phase = PointerPhase::Began;
    float pressTime = 0;  // unscaled time of the press
    bool cancelled = false;
    Handle<GameObject> target;  // who received the press (may be none)
};

class InputSystem : public System {
public:
    int order() const override { return -100; }

    // Feeding. Positions are output pixels, y down.
    void pointerDown(int id, Vec2 screen);
    void pointerMove(int id, Vec2 screen);
    void pointerUp(int id);
    // Every held pointer ends now, as cancelled (focus lost, a panel opened).
    void cancelAllPointers();
    void keyEvent(const std::string& name, bool down);
    void setStick(int pad, Vec2 value) { sticks_[pad] = value; }
    // A mouse wheel turned over `screen`: `notches` > 0 away from the player (up the list),
    // as SDL counts them. Read back for one frame through wheels().
    void wheel(Vec2 screen, float notches);
    // Releases every held key whose name starts with `prefix` (a pad pulled out mid-press).
    void releaseKeysStartingWith(const std::string& prefix);

    // Reading.
    const std::vector<PointerState>& pointers() const { return pointers_; }
    const PointerState* pointer(int id) const;
    size_t pointersHeld() const;
    bool keyHeld(const std::string& name) const { return held_.count(name) > 0; }
    bool keyDown(const std::string& name) const { return downThisFrame_.count(name) > 0; }
    bool keyUp(const std::string& name) const { return upThisFrame_.count(name) > 0; }
    bool anyKeyDown() const { return !downThisFrame_.empty(); }
    Vec2 stick(int pad) const;
    const std::set<std::string>& keysHeld() const { return held_; }
    struct WheelTurn {
        Vec2 screen;
        float notches = 0;
    };
    const std::vector<WheelTurn>& wheels() const { return wheels_; }
    // Whether a finger or the mouse went down this frame.
    bool anyPointerPressed() const { return pressesThisFrame_ > 0; }

    // Routing.
    void addRaycaster(PointerRaycaster& r);
    void removeRaycaster(PointerRaycaster& r);
    void setScreenToWorld(std::function<Vec2(Vec2)> f) { screenToWorld_ = std::move(f); }
    Vec2 screenToWorld(Vec2 screen) const { return screenToWorld_ ? screenToWorld_(screen) : screen; }
    // Every hit under a screen point, topmost first.
    std::vector<PointerHit> raycastAll(Vec2 screen) const;
    // The object that would receive a press here: the topmost hit, or the nearest ancestor
    // of it with a component that handles pointer events. Null when nothing does.
    GameObject* handlerUnder(Vec2 screen) const;
    // Turn world routing off (a modal panel is up); raw pointers are still tracked.
    bool routingEnabled = true;

    void beginFrame(Runtime& rt) override;
    void sceneWillUnload(Runtime&, Scene&) override;
    void dump(nlohmann::json& out) const override;

    uint64_t eventsApplied() const { return eventsApplied_; }

private:
    enum class Kind { Down, Move, Up, Cancel, Key, Wheel };
    struct Event {
        Kind kind;
        int id = 0;
        Vec2 pos;
        std::string key;
        bool down = false;
        float notches = 0;
    };
    void apply(const Event& e, Runtime& rt);
    void dispatch(GameObject* target, void (Component::*fn)(const PointerEventData&), const PointerEventData& data);
    PointerEventData eventData(const PointerState& p) const;

    std::deque<Event> queue_;
    std::vector<PointerState> pointers_;
    std::vector<PointerRaycaster*> raycasters_;
    std::function<Vec2(Vec2)> screenToWorld_;
    std::set<std::string> held_, downThisFrame_, upThisFrame_;
    std::map<int, Vec2> sticks_;
    std::vector<WheelTurn> wheels_;
    int pressesThisFrame_ = 0;
    float now_ = 0;
    uint64_t eventsApplied_ = 0;
};

// A world-space hit area for objects that take pointer presses without physics: a circle or
// a rectangle in the object's local units.
class PointerTarget2D : public Component {
public:
    enum class Shape { Circle, Rect };
    Shape shape = Shape::Rect;
    Vec2 offset;
    Vec2 size{1, 1};   // rect
    float radius = 0.5f;  // circle
    bool contains(Vec2 world) const;
};

// Finds PointerTarget2D components under a world point.
class ShapePointerRaycaster : public PointerRaycaster {
public:
    explicit ShapePointerRaycaster(Runtime& rt) : rt_(rt) {}
    void raycast(const PointerRay& ray, std::vector<PointerHit>& hits) override;

private:
    Runtime& rt_;
};

}  // namespace fo
