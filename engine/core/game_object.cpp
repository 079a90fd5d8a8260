/*
 * Keeps the object tree: a parent owns its children through unique_ptr, the scene owns the roots,
 * and parent_ is only a back pointer. Changes to activity or parentage first update the tree, then
 * the active flags, then sync the subtree, because the sync relies on both being current.
 */
#include "engine/core/game_object.hpp"

#include <algorithm>

#include "engine/core/runtime.hpp"
#include "engine/core/scene.hpp"

namespace fo {

GameObject::GameObject(Scene& scene, std::string n) : name(std::move(n)), scene_(&scene), transform_(*this) {}

GameObject::~GameObject() {
    // Children and components go before the slot is released (by ~Object), in reverse order.
    children_.clear();
    while (!components_.empty()) components_.pop_back();
}

void GameObject::attach(std::unique_ptr<Component> c) {
    c->owner_ = this;
    scene_->structureChanged();
    // The reference is taken before the move empties c, and stays valid because the component
    // itself lives on the heap.
    Component& ref = *c;
    components_.push_back(std::move(c));
    ++componentsRevision_;
    scene_->syncComponent(ref);
}

// A call that changes nothing, or that comes once destruction is pending, leaves the flag as it
// was and triggers no sync.
void GameObject::setActive(bool active) {
    if (activeSelf_ == active || destroyPending_) {
        activeSelf_ = destroyPending_ ? activeSelf_ : active;
        return;
    }
    scene_->structureChanged();
    activeSelf_ = active;
    scene_->updateActiveFlags(*this);
    scene_->syncSubtree(*this);
}

void GameObject::dontDestroyOnLoad() {
    // Only a root can be carried to the next scene; move it to the roots first.
    if (parent_) setParent(nullptr);
    survivesLoad_ = true;
}

void GameObject::setParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_ || newParent == this) return;
    if (newParent && newParent->isChildOf(*this)) return;  // would make a cycle
    // The world pose depends on the current parent, so it must be read before detaching.
    Vec3 worldPos = transform_.position();
    Quat worldRot = transform_.rotation();
    Vec3 worldScale = transform_.lossyScale();
    std::unique_ptr<GameObject> self = scene_->detach(*this);
    if (!self) return;
    scene_->attachChild(std::move(self), newParent, 1 << 30);
    if (worldPositionStays) {
        transform_.setPosition(worldPos);
        transform_.setRotation(worldRot);
        Vec3 ps = newParent ? newParent->transform().lossyScale() : Vec3{1, 1, 1};
        // World scale 2 under a parent scaled 4 becomes local 0.5. On an axis where the parent is
        // nearly zero the world value is kept, avoiding a division that would give infinity.
        auto safeDiv = [](float a, float b) { return std::fabs(b) < 1e-9f ? a : a / b; };
        transform_.localScale = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)};
    }
    scene_->updateActiveFlags(*this);
    scene_->syncSubtree(*this);
}

int GameObject::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->rootsForReorder();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return 0;
}

void GameObject::setSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : scene_->rootsForReorder();
    int from = siblingIndex();
    // The target is the final position: moving A to 2 in A B C D gives B C A D. An index of 99
    // clamps to 3 here.
    int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from == to) return;
    auto item = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(item));
}

// Walks direct children one path part at a time, and an empty path returns this object. The first
// match by sibling order is final, so a later sibling of the same name is not tried if the rest of
// the path fails.
GameObject* GameObject::find(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& c : cur->children_)
            if (c->name == part && !c->destroyPending_) {
                next = c.get();
                break;
            }
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(cur);
}

std::string GameObject::path() const {
    return parent_ ? parent_->path() + "/" + name : name;
}

// An object is not its own child, which is why setParent tests for itself separately.
bool GameObject::isChildOf(const GameObject& ancestor) const {
    for (const GameObject* p = parent_; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

// Each object stores its own scene pointer, so the whole subtree has to be updated together.
void GameObject::setSceneRecursive(Scene& s) {
    scene_ = &s;
    for (auto& c : children_) c->setSceneRecursive(s);
}

}  // namespace fo
