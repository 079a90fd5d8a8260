/*
 * Stores an object or component as a kind, an index and a generation, and looks it up in the
 * ObjectRegistry again on every query instead of keeping a pointer. The kind decides which type
 * the resolved Object is cast to, so the three fields must come from the same handle.
 */
#include "engine/tween/tween_target.hpp"

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"

namespace fo {

TweenTarget::TweenTarget(const GameObject& object) : TweenTarget(object.handle()) {}
TweenTarget::TweenTarget(const Component& component) : TweenTarget(component.handle()) {}

// Index 0 makes the target unbound, so an empty handle is told apart from one whose object has
// gone.
TweenTarget::TweenTarget(Handle<GameObject> object)
    : kind_(object.index() ? Kind::Object : Kind::None), index_(object.index()), generation_(object.generation()) {}

TweenTarget::TweenTarget(Handle<Component> component)
    : kind_(component.index() ? Kind::Component : Kind::None),
      index_(component.index()),
      generation_(component.generation()) {}

bool TweenTarget::alive() const {
    Object* raw = ObjectRegistry::instance().resolve(index_, generation_);
    if (!raw) return false;
    switch (kind_) {
        case Kind::Object: return !static_cast<GameObject*>(raw)->isDestroyed();
        case Kind::Component: {
            auto* c = static_cast<Component*>(raw);
            // A component also counts as dead once its object is destroyed, whatever its own flag
            // says.
            return !c->isDestroyed() && !c->gameObject().isDestroyed();
        }
        case Kind::None: break;
    }
    return false;
}

// Unlike alive(), this does not ask isDestroyed(): a destroyed object that still resolves is
// returned.
GameObject* TweenTarget::object() const {
    Object* raw = ObjectRegistry::instance().resolve(index_, generation_);
    if (!raw) return nullptr;
    if (kind_ == Kind::Object) return static_cast<GameObject*>(raw);
    if (kind_ == Kind::Component) return &static_cast<Component*>(raw)->gameObject();
    return nullptr;
}

Runtime* TweenTarget::runtime() const {
    GameObject* g = object();
    return g ? &g->scene().runtime() : nullptr;
}

std::string TweenTarget::describe() const {
    if (kind_ == Kind::None) return "(unbound)";
    Object* raw = ObjectRegistry::instance().resolve(index_, generation_);
    if (!raw) return "(gone)";
    if (kind_ == Kind::Object) return static_cast<GameObject*>(raw)->path();
    auto* c = static_cast<Component*>(raw);
    return c->gameObject().path() + ":" + c->typeName();
}

}  // namespace fo
