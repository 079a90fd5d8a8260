// Game objects: a name, tag, layer, active flag, a transform, an ordered list of children
// and the components. An object owns its children and its components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/transform.hpp"

namespace fo {

class Scene;

// Ownership runs downward through unique_ptr, while parent_ and scene_ are plain back pointers.
// Components also point back at their object, so it has to stay at one address; moving it in the
// tree moves only the pointer that owns it.
class GameObject : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }
    Handle<GameObject> handle() const { return Handle<GameObject>(this); }

    // Hierarchy.
    GameObject* parent() const { return parent_; }
    size_t childCount() const { return children_.size(); }
    GameObject* child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    // Moves under a new parent (null: to the scene's roots), keeping the world pose unless told.
    void setParent(GameObject* newParent, bool worldPositionStays = true);
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    // The oversized index is clamped to the last position by setSiblingIndex.
    void setAsLastSibling() { setSiblingIndex(1 << 30); }
    // A descendant by relative path, "Board/Cell 3"; null if missing.
    GameObject* find(std::string_view path) const;
    // Full path from the scene root, "Canvas/HomeScreen/Play".
    std::string path() const;
    bool isChildOf(const GameObject& ancestor) const;

    // Activation.
    bool activeSelf() const { return activeSelf_; }
    // Returns a stored flag instead of walking up the parents, so it is only as fresh as the
    // scene's last update.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);
    // Turns true when destruction is pending, while the object still exists.
    bool isDestroyed() const { return destroyPending_; }
    void dontDestroyOnLoad();
    bool survivesLoad() const { return survivesLoad_; }

    // Components.
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        // The constructor of T runs before attach, so it has no owner yet and must not ask for its
        // scene or transform.
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c));
        // Stays valid when more components are added, because the vector holds pointers and
        // growing it does not move the components.
        return ref;
    }
    template <class T>
    T* getComponent() const {
        // dynamic_cast also matches classes derived from T, and the earliest attached match wins.
        for (const auto& c : components_)
            if (!c->isDestroyed())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (!c->isDestroyed())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        // An inactive object is passed over unless asked for, but its children are still searched.
        // The object itself comes first, then each child's whole subtree in order.
        if (includeInactive || activeInHierarchy_)
            if (T* t = getComponent<T>()) return t;
        for (const auto& ch : children_)
            if (T* t = ch->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        // Appends to out without clearing it, so results of several searches can be collected in
        // one list.
        if (includeInactive || activeInHierarchy_)
            for (T* t : getComponents<T>()) out.push_back(t);
        for (const auto& ch : children_) ch->getComponentsInChildren<T>(out, includeInactive);
    }
    template <class T>
    T* getComponentInParent() const {
        // The search begins with this object and ignores whether objects are active.
        for (const GameObject* g = this; g; g = g->parent_)
            if (T* t = g->getComponent<T>()) return t;
        return nullptr;
    }
    // Also counts destroyed components that are still in the list, which getComponent skips;
    // component(i) can return them too.
    size_t componentCount() const { return components_.size(); }
    // Bumped whenever a component is added or removed, so callers may cache lookups.
    uint64_t componentsRevision() const { return componentsRevision_; }
    Component* component(size_t i) const { return i < components_.size() ? components_[i].get() : nullptr; }

private:
    friend class Scene;
    void attach(std::unique_ptr<Component> c);
    void setSceneRecursive(Scene& s);

    Scene* scene_;
    Transform transform_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    // Kept in the order of attaching, which decides lookups and is reversed on destruction.
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    // Starts false even though activeSelf_ starts true; a new object is not active until the scene
    // has updated its flags.
    bool activeInHierarchy_ = false;
    bool destroyPending_ = false;
    bool survivesLoad_ = false;
    uint64_t componentsRevision_ = 0;
};

// Defined here because it needs the full GameObject. The owner_ test makes a component that is not
// attached yet report false.
inline bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy();
}

}  // namespace fo
