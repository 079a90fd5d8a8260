#include "engine/physics2d/collider_pointer_raycaster.hpp"

#include <algorithm>

#include "engine/physics2d/collider2d.hpp"
#include "engine/physics2d/internal/box2d_access.hpp"
#include "engine/physics2d/physics_world2d.hpp"

namespace fo {

namespace {

// Sibling indices from the root down; a later path is drawn later (children after parents).
std::vector<int> hierarchyPath(const GameObject& g) {
    std::vector<int> path;
    for (const GameObject* o = &g; o; o = o->parent()) path.push_back(o->siblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace

void ColliderPointerRaycaster::raycast(const PointerRay& ray, std::vector<PointerHit>& hits) {
    world_.syncTransforms();
    struct Candidate {
        GameObject* object;
        float order;
        std::vector<int> path;
    };
    std::vector<Candidate> found;
    for (Collider2D* c : world_.colliders()) {
        // A body that is not simulated touches nothing, presses included.
        if (!c->isActiveAndEnabled() || !phys::box(c->body())->IsEnabled() || !c->overlapPoint(ray.worldPosition)) continue;
        GameObject* g = &c->gameObject();
        if (std::any_of(found.begin(), found.end(), [&](const Candidate& k) { return k.object == g; })) continue;
        found.push_back({g, -g->transform().position().z, hierarchyPath(*g)});
    }
    // The input system sorts all hits by order and keeps ties in the order given, so hand
    // them over with the later object first among equals.
    std::sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) {
        return a.order != b.order ? a.order > b.order : a.path > b.path;
    });
    for (const Candidate& k : found) hits.push_back({k.object->handle(), PointerRaycaster::kWorldPriority, k.order});
}

}  // namespace fo
