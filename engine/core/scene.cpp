/*
 * Owns the tree of game objects and keeps component callbacks in step with it. A change first
 * updates the tree and the cached active flags; a sync then compares them with what each component
 * was last told and sends the awake, onEnable or onDisable that is due. An open ActivationBatch
 * holds the sync back. Destroying an object marks it at once but only queues a handle, and
 * processDestroys later sends any onDestroy due and frees it. unloadAll skips the queue and tears
 * the roots down directly.
 */
#include "engine/core/scene.hpp"

#include <algorithm>
#include <exception>

#include "engine/core/runtime.hpp"

namespace fo {

Scene::Scene(Runtime& runtime, std::string name) : runtime_(runtime), name_(std::move(name)) {}

Scene::~Scene() { unloadAll(); }

Scene::ActivationBatch::~ActivationBatch() {
    // Only the outermost batch syncs, and the depth must drop to zero first, as syncSubtree
    // returns at once otherwise.
    if (--scene_.batchDepth_ == 0) {
        // Roots may be added by the callbacks themselves: walk by index.
        for (size_t i = 0; i < scene_.roots_.size(); ++i) scene_.syncSubtree(*scene_.roots_[i]);
    }
}

GameObject& Scene::createObject(std::string name, GameObject* parent) {
    auto obj = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& ref = *obj;
    attachChild(std::move(obj), parent, 1 << 30);
    updateActiveFlags(ref);
    return ref;
}

void Scene::attachChild(std::unique_ptr<GameObject> object, GameObject* parent, int index) {
    object->parent_ = parent;
    object->setSceneRecursive(*this);
    auto& list = parent ? parent->children_ : roots_;
    // Clamps to the list: among three siblings, -1 gives 0 and 1 << 30 gives 3, the end. Updating
    // the active flags is left to the caller.
    size_t at = std::min(static_cast<size_t>(std::max(index, 0)), list.size());
    list.insert(list.begin() + static_cast<long>(at), std::move(object));
}

// Sends no callbacks: a root carried to another scene keeps its awoken and enabled marks, so it is
// not woken twice. Gives null when the object is not in the list it should be in.
std::unique_ptr<GameObject> Scene::detach(GameObject& object) {
    structureChanged();
    auto& list = object.parent_ ? object.parent_->children_ : roots_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == &object) {
            auto owned = std::move(*it);
            list.erase(it);
            owned->parent_ = nullptr;
            return owned;
        }
    }
    return nullptr;
}

std::unique_ptr<GameObject> Scene::detachRoot(GameObject& object) { return detach(object); }

void Scene::adoptRoot(std::unique_ptr<GameObject> object) {
    GameObject& ref = *object;
    attachChild(std::move(object), nullptr, 1 << 30);
    updateActiveFlags(ref);
}

void Scene::structureChanged() { runtime_.noteStructureChange(); }

// Works from the top down because each object reads its parent's cached flag. Only flags change
// here; syncSubtree sends the callbacks that follow from them.
void Scene::updateActiveFlags(GameObject& object) {
    structureChanged();
    bool parentActive = object.parent_ ? object.parent_->activeInHierarchy_ : true;
    object.activeInHierarchy_ = parentActive && object.activeSelf_ && !object.destroyPending_;
    for (auto& c : object.children_) updateActiveFlags(*c);
}

void Scene::syncComponent(Component& c) {
    if (batchDepth_ > 0 || (c.destroyed_ && !c.enableNotified_)) return;
    GameObject& go = *c.owner_;
    auto guarded = [&](const char* what, auto&& call) {
        try {
            call();
        } catch (const std::exception& ex) {
            runtime_.log().error(std::string(what) + " of " + c.typeName() + " on " + go.path() + " threw: " + ex.what());
        } catch (...) {
            runtime_.log().error(std::string(what) + " of " + c.typeName() + " on " + go.path() + " threw");
        }
    };
    if (go.activeInHierarchy_ && !c.destroyed_) {
        if (!c.awoken_) {
            // The marks in this function are set before their callbacks, so a nested sync sees the
            // new state and a callback that throws is not sent again. awake runs even when the
            // component itself is disabled.
            c.awoken_ = true;
            guarded("awake", [&] { c.awake(); });
        }
        // awake may have deactivated the object or disabled the component.
        if (go.activeInHierarchy_ && c.enabled_ && !c.enableNotified_ && !c.destroyed_) {
            c.enableNotified_ = true;
            guarded("onEnable", [&] { c.onEnable(); });
        } else if (!c.enabled_ && c.enableNotified_) {
            c.enableNotified_ = false;
            guarded("onDisable", [&] { c.onDisable(); });
        }
    } else {
        if (c.enableNotified_) {
            c.enableNotified_ = false;
            guarded("onDisable", [&] { c.onDisable(); });
        }
        // Routines stop with their object; delayed calls carry on.
        runtime_.scheduler().stopRoutinesOf(&c);
    }
}

void Scene::syncSubtree(GameObject& object) {
    if (batchDepth_ > 0) return;
    Handle<GameObject> h = object.handle();
    // Walks by index, since callbacks may add components or children on the way. An object's own
    // components are synced before those of its children.
    for (size_t i = 0; i < object.components_.size() && h; ++i) syncComponent(*object.components_[i]);
    for (size_t i = 0; h && i < object.children_.size(); ++i) syncSubtree(*object.children_[i]);
}

void Scene::destroy(GameObject& object, float delay) {
    // Marking covers the whole subtree, so a child marked along with its parent returns here and
    // is not queued a second time.
    if (object.destroyPending_) return;
    if (delay > 0) {
        Handle<GameObject> h = object.handle();
        runtime_.scheduler().invoke(nullptr, "destroy", delay, [this, h] {
            if (GameObject* g = h.get()) destroy(*g);
        });
        return;
    }
    markDestroyed(object);
    pendingDestroy_.push_back(object.handle());
    // Disable now, so nothing of it runs for the rest of the frame.
    updateActiveFlags(object);
    syncSubtree(object);
}

void Scene::destroy(Component& component) {
    if (component.destroyed_) return;
    structureChanged();
    // Set before the sync, which then takes its switch-off path: if the component was enabled and
    // no batch is open, it gets onDisable and its routines stop.
    component.destroyed_ = true;
    syncComponent(component);
    pendingComponentDestroy_.push_back(component.handle());
}

void Scene::markDestroyed(GameObject& object) {
    structureChanged();
    object.destroyPending_ = true;
    for (auto& c : object.children_) markDestroyed(*c);
}

void Scene::sendOnDestroy(GameObject& object) {
    structureChanged();
    // Children go first, so a parent's onDestroy runs after theirs. Each component gets any
    // onDisable still owed before onDestroy, and one that never woke gets no onDestroy.
    for (size_t i = 0; i < object.children_.size(); ++i) sendOnDestroy(*object.children_[i]);
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        c.destroyed_ = true;
        if (c.enableNotified_) {
            c.enableNotified_ = false;
            try {
                c.onDisable();
            } catch (...) {
                runtime_.log().error("onDisable of " + c.typeName() + " threw during destroy");
            }
        }
        if (c.awoken_) {
            try {
                c.onDestroy();
            } catch (...) {
                runtime_.log().error("onDestroy of " + c.typeName() + " threw");
            }
        }
        runtime_.scheduler().stopRoutinesOf(&c);
        runtime_.scheduler().cancelAllInvokes(&c);
    }
}

void Scene::destroyNow(GameObject& object) {
    Handle<GameObject> h = object.handle();
    sendOnDestroy(object);
    // The callbacks may have freed the object already, so it is looked up again before it is
    // detached and deleted with its subtree.
    if (GameObject* g = h.get()) {
        auto owned = detach(*g);
        owned.reset();
    }
}

void Scene::processDestroys() {
    // onDestroy may destroy more; loop until quiet, bounded so a cycle cannot hang a frame.
    for (int round = 0; round < 64 && (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()); ++round) {
        // Moved out first, because an onDestroy may queue more while this list is walked. If
        // destroying A also destroys B, B lands in the emptied queue and is freed in the next
        // round of the same call. Whatever is left after 64 rounds stays queued for the next call.
        auto comps = std::move(pendingComponentDestroy_);
        pendingComponentDestroy_.clear();
        for (auto& hc : comps) {
            Component* c = hc.get();
            if (!c) continue;
            GameObject& go = *c->owner_;
            if (c->awoken_) {
                try {
                    c->onDestroy();
                } catch (...) {
                    runtime_.log().error("onDestroy of " + c->typeName() + " threw");
                }
            }
            runtime_.scheduler().stopRoutinesOf(c);
            runtime_.scheduler().cancelAllInvokes(c);
            if (hc.get()) {
                structureChanged();
                auto& list = go.components_;
                list.erase(std::remove_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }),
                           list.end());
                // Raised with each removal, so a changed value shows that the component list is no
                // longer the same.
                ++go.componentsRevision_;
            }
        }
        auto objs = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (auto& ho : objs)
            if (GameObject* g = ho.get()) destroyNow(*g);
    }
}

void Scene::unloadAll() {
    ++batchDepth_;  // nothing wakes while the scene tears down
    structureChanged();
    // Takes the last root and tests again, so roots added by an onDestroy go too. With the depth
    // raised, syncs do nothing and onDisable comes from sendOnDestroy.
    while (!roots_.empty()) {
        GameObject& last = *roots_.back();
        markDestroyed(last);
        updateActiveFlags(last);
        destroyNow(last);
    }
    --batchDepth_;
    pendingDestroy_.clear();
    pendingComponentDestroy_.clear();
}

GameObject* Scene::find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (const auto& r : roots_) {
        // For "a/b/c" the root must be named a, and "b/c" is then looked up below it. If that
        // fails, the next root of the same name is tried. Inactive roots count.
        if (r->name != first || r->destroyPending_) continue;
        if (slash == std::string_view::npos) return r.get();
        if (GameObject* g = r->find(path.substr(slash + 1))) return g;
    }
    return nullptr;
}

namespace {
void walk(GameObject& g, const std::function<void(GameObject&)>& fn) {
    // A destroyed object hides its subtree, but inactive ones are visited, so objectCount includes
    // them.
    if (g.isDestroyed()) return;
    fn(g);
    for (size_t i = 0; i < g.childCount(); ++i) walk(*g.child(i), fn);
}
}  // namespace

void Scene::forEachObject(const std::function<void(GameObject&)>& fn) const {
    for (size_t i = 0; i < roots_.size(); ++i) walk(*roots_[i], fn);
}

size_t Scene::objectCount() const {
    size_t n = 0;
    forEachObject([&](GameObject&) { ++n; });
    return n;
}

GameObject* Scene::findByName(std::string_view name, bool includeInactive) const {
    GameObject* found = nullptr;
    forEachObject([&](GameObject& g) {
        // The walk cannot be stopped early, so !found keeps the first match in depth-first order.
        if (!found && g.name == name && (includeInactive || g.activeInHierarchy())) found = &g;
    });
    return found;
}

GameObject* Scene::findWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    forEachObject([&](GameObject& g) {
        if (!found && g.tag == tag && g.activeInHierarchy()) found = &g;
    });
    return found;
}

std::vector<GameObject*> Scene::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    forEachObject([&](GameObject& g) {
        if (g.tag == tag && g.activeInHierarchy()) out.push_back(&g);
    });
    return out;
}

}  // namespace fo
