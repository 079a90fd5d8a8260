// The scene singletons (GameManager, UIManager, SoundManager, CameraShake, ...): one
// component of each type per scene, found through Instance().
//
// The lookup holds a weak handle, so after a scene reload it reads as none and the new
// scene's instance is found; it searches inactive objects too, so a manager whose panel is
// hidden is still the one found. Scene-configured singletons are never made up on the spot:
// a blank manager would have none of the scene's references, and when the real one woke
// later it would be taken for the duplicate. So a missing one is reported and none is
// returned. A type that may be created on demand says so with
//     static constexpr bool kCreateWhenMissing = true;
// A second instance that wakes removes only itself (its component), never its object and
// whatever panel hangs under it.
#pragma once

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/scene.hpp"

namespace fo::game {

template <class T>
class AbstractSingleton : public Component {
public:
    // The scene's instance of T, or null (with a debug line) when the scene has none.
    static T* Instance(Runtime& rt) {
        if (T* t = registered(rt)) return t;
        s_Instance.reset();
        if (!rt.hasActiveScene()) return nullptr;
        for (T* t : rt.scene().template findObjectsOfType<T>(true)) {
            if (t->isDestroyed() || t->gameObject().isDestroyed()) continue;
            s_Instance = Handle<Component>(t);
            return t;
        }
        if constexpr (requires { T::kCreateWhenMissing; }) {
            if (T::kCreateWhenMissing) {
                T& made = rt.scene().createObject(T::kSingletonName).template addComponent<T>();
                s_Instance = Handle<Component>(&made);
                return &made;
            }
        }
        rt.log().debug(std::string(T::kSingletonName) + ": no instance in the scene");
        return nullptr;
    }

    // True when this component is the registered instance.
    bool isInstance() const { return s_Instance.get() == this; }

    void awake() final {
        if (T* other = registered(runtime()); other && other != this) {
            log().debug(std::string(T::kSingletonName) + ": a second instance on '" + gameObject().path() +
                        "' removed itself; '" + other->gameObject().path() + "' stays");
            duplicate_ = true;
            scene().destroy(*this);
            return;
        }
        s_Instance = Handle<Component>(this);
        singletonAwake();
    }

protected:
    // What the type does when it wakes as the instance (a duplicate never gets here).
    virtual void singletonAwake() {}
    bool isDuplicate() const { return duplicate_; }

private:
    // The registered instance if it is alive and belongs to this runtime's scene.
    static T* registered(Runtime& rt) {
        Component* c = s_Instance.get();
        if (!c || c->isDestroyed() || c->gameObject().isDestroyed()) return nullptr;
        if (&c->runtime() != &rt || !rt.hasActiveScene() || &c->scene() != &rt.scene()) return nullptr;
        return static_cast<T*>(c);
    }

    static inline Handle<Component> s_Instance;
    bool duplicate_ = false;
};

}  // namespace fo::game
