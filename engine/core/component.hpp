// Components: the behaviour attached to game objects. The lifecycle follows the model the
// game's rules are written against: awake once when the object first becomes active in
// the hierarchy; onEnable / onDisable on every activation change; start once before the
// first update (a component enabled during a frame starts next frame); then fixedUpdate,
// update and lateUpdate every frame; onDestroy at the end of the frame it was destroyed in.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/handle.hpp"
#include "engine/core/inspector.hpp"
#include "engine/core/math.hpp"

namespace fo {

class GameObject;
class Transform;
class Scene;
class Runtime;
class Log;
class Random;
class Routine;
struct Time;

using RoutineId = uint64_t;

// What a pointer callback is told. Positions are screen pixels (y down) and world units.
struct PointerEventData {
    int pointerId = 0;
    Vec2 screenPosition;
    Vec2 worldPosition;
    Vec2 pressScreenPosition;  // where this pointer went down
    Vec2 pressWorldPosition;
    Vec2 delta;                // screen pixels moved since the last event
    bool cancelled = false;    // the touch ended without a lift (focus lost, a panel opened)
};

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Scene& scene() const;
    Runtime& runtime() const;
    const Time& time() const;
    Random& random() const;
    Log& log() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;  // inline, in game_object.hpp (it needs GameObject)
    bool isDestroyed() const { return destroyed_; }
    bool hasStarted() const { return started_; }

    // Lifecycle.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    // Pointer callbacks for objects under a pointer (UI first, then the world).
    virtual void onPointerDown(const PointerEventData&) {}
    virtual void onPointerDrag(const PointerEventData&) {}
    virtual void onPointerUp(const PointerEventData&) {}
    virtual void onPointerClick(const PointerEventData&) {}
    // A press on this object (or on a child without a handler of its own) comes here only
    // when some component of it says it handles pointer events.
    virtual bool handlesPointerEvents() const { return false; }

    // The fields this component shows in dumps, tests and the debug overlay.
    virtual void inspect(Inspector&) const {}
    // Readable class name for dumps and logs.
    virtual std::string typeName() const;

    // Delayed calls by name, on scaled time unless `unscaled`. They keep running while the
    // object is inactive and die with the component.
    void invoke(std::string name, float delay, std::function<void()> fn, bool unscaled = false);
    void invokeRepeating(std::string name, float delay, float interval, std::function<void()> fn);
    void cancelInvoke(std::string_view name);
    void cancelInvoke();
    bool isInvoking(std::string_view name) const;
    bool isInvoking() const;

    // Routines run until they finish, are stopped, or their object is deactivated or
    // destroyed. A routine runs at once up to its first wait.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();
    size_t runningRoutines() const;
    bool isRoutineRunning(RoutineId id) const;

    Handle<Component> handle() const { return Handle<Component>(this); }

private:
    friend class GameObject;
    friend class Scene;
    friend class Runtime;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableNotified_ = false;
    bool started_ = false;
    bool destroyed_ = false;
};

}  // namespace fo

// Every user of Component needs the inline definitions that need GameObject.
#include "engine/core/game_object.hpp"
