// A scene owns its root objects. Activation notifications (awake / onEnable / onDisable)
// are sent as objects change; while a builder runs they are held back in an activation
// batch, so every component is configured before it wakes.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.hpp"

namespace fo {

class Runtime;

class Scene {
public:
    Scene(Runtime& runtime, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    Runtime& runtime() const { return runtime_; }

    // A new active object, at the roots or under `parent`.
    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    // Deferred to the end of the frame (or after `delay` seconds of scaled time).
    void destroy(GameObject& object, float delay = 0);
    void destroy(Component& component);

    size_t rootCount() const { return roots_.size(); }
    GameObject* root(size_t i) const { return i < roots_.size() ? roots_[i].get() : nullptr; }

    // "Canvas/Home/Play": a path from a root, active or not. Null when missing.
    GameObject* find(std::string_view path) const;
    // The first object with this name anywhere (depth first).
    GameObject* findByName(std::string_view name, bool includeInactive = true) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        for (const auto& r : roots_)
            if (T* t = r->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& r : roots_) r->getComponentsInChildren<T>(out, includeInactive);
        return out;
    }
    // Depth first, parents before children, in sibling order.
    void forEachObject(const std::function<void(GameObject&)>& fn) const;
    size_t objectCount() const;

    // While a batch is open, activation notifications wait; closing the last one sends them.
    class ActivationBatch {
    public:
        explicit ActivationBatch(Scene& s) : scene_(s) { ++scene_.batchDepth_; }
        ~ActivationBatch();
        ActivationBatch(const ActivationBatch&) = delete;
        ActivationBatch& operator=(const ActivationBatch&) = delete;

    private:
        Scene& scene_;
    };

    // Engine internals (called by GameObject, Component and Runtime).
    void syncSubtree(GameObject& object);
    void syncComponent(Component& component);
    void updateActiveFlags(GameObject& object);
    void processDestroys();
    bool hasPendingDestroys() const { return !pendingDestroy_.empty(); }
    void adoptRoot(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> detachRoot(GameObject& object);
    std::unique_ptr<GameObject> detach(GameObject& object);
    void attachChild(std::unique_ptr<GameObject> object, GameObject* parent, int index);
    // Destroys everything now (the scene is being unloaded).
    void unloadAll();
    // Bumps the runtime's structure generation; called before every change of which
    // components are live, and before the callbacks that change may run.
    void structureChanged();
    std::vector<std::unique_ptr<GameObject>>& rootsForReorder() { return roots_; }

private:
    void destroyNow(GameObject& object);
    void markDestroyed(GameObject& object);
    void sendOnDestroy(GameObject& object);

    Runtime& runtime_;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Handle<GameObject>> pendingDestroy_;
    std::vector<Handle<Component>> pendingComponentDestroy_;
    int batchDepth_ = 0;
};

}  // namespace fo
