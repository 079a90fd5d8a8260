/*
 * Turns raw input into per-frame state and component callbacks. The pointer, key and wheel calls
 * only queue events; beginFrame() first clears what lasted one frame, then applies the queue in
 * order. A press is routed once, through the raycasters and handlerUnder(), and the chosen object
 * is kept as a handle that later moves and the lift reuse. Callbacks may destroy objects, so
 * handles are checked again between calls.
 */
#include "engine/input/input_system.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.hpp"

namespace fo {

void InputSystem::pointerDown(int id, Vec2 screen) { queue_.push_back({Kind::Down, id, screen, {}, true}); }
void InputSystem::pointerMove(int id, Vec2 screen) { queue_.push_back({Kind::Move, id, screen, {}, false}); }
void InputSystem::pointerUp(int id) { queue_.push_back({Kind::Up, id, {}, {}, false}); }
// The id 0 is only a filler: apply() ends every held pointer on a cancel and does not look at the
// id.
void InputSystem::cancelAllPointers() { queue_.push_back({Kind::Cancel, 0, {}, {}, false}); }
void InputSystem::keyEvent(const std::string& name, bool down) { queue_.push_back({Kind::Key, 0, {}, name, down}); }
void InputSystem::wheel(Vec2 screen, float notches) { queue_.push_back({Kind::Wheel, 0, screen, {}, false, notches}); }

// Walking held_ here is sound because keyEvent() only queues; the set itself changes later, in
// apply().
void InputSystem::releaseKeysStartingWith(const std::string& prefix) {
    for (const std::string& k : held_)
        if (k.starts_with(prefix)) keyEvent(k, false);
}

// Still finds a pointer in the frame in which it ended. The result points into pointers_, so do
// not keep it past the next beginFrame().
const PointerState* InputSystem::pointer(int id) const {
    for (const auto& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

size_t InputSystem::pointersHeld() const {
    return static_cast<size_t>(std::count_if(pointers_.begin(), pointers_.end(),
                                             [](const PointerState& p) { return p.phase != PointerPhase::Ended; }));
}

Vec2 InputSystem::stick(int pad) const {
    auto it = sticks_.find(pad);
    return it == sticks_.end() ? Vec2{} : it->second;
}

// Adding the same raycaster twice has no effect; a double entry would report its hits twice. Only
// the address is stored, so a raycaster must be removed before it is destroyed.
void InputSystem::addRaycaster(PointerRaycaster& r) {
    if (std::find(raycasters_.begin(), raycasters_.end(), &r) == raycasters_.end()) raycasters_.push_back(&r);
}

void InputSystem::removeRaycaster(PointerRaycaster& r) { std::erase(raycasters_, &r); }

std::vector<PointerHit> InputSystem::raycastAll(Vec2 screen) const {
    PointerRay ray{screen, screenToWorld(screen)};
    std::vector<PointerHit> hits;
    for (PointerRaycaster* r : raycasters_) r->raycast(ray, hits);
    // Higher priority first, then higher order. The sort is stable, so full ties keep the order in
    // which raycasters were added and reported their hits.
    std::stable_sort(hits.begin(), hits.end(), [](const PointerHit& a, const PointerHit& b) {
        return a.priority != b.priority ? a.priority > b.priority : a.order > b.order;
    });
    return hits;
}

namespace {
bool objectHandlesPointer(const GameObject& g) {
    for (size_t i = 0; i < g.componentCount(); ++i) {
        const Component* c = g.component(i);
        if (c->isActiveAndEnabled() && c->handlesPointerEvents()) return true;
    }
    return false;
}
}  // namespace

GameObject* InputSystem::handlerUnder(Vec2 screen) const {
    for (const PointerHit& hit : raycastAll(screen)) {
        GameObject* g = hit.object.get();
        // Dead or inactive objects do not block the press; the next hit below gets its turn.
        if (!g || !g->activeInHierarchy()) continue;
        // The topmost hit decides: it or its nearest handling ancestor, and nothing below it.
        for (GameObject* a = g; a; a = a->parent())
            if (objectHandlesPointer(*a)) return a;
        return nullptr;
    }
    return nullptr;
}

PointerEventData InputSystem::eventData(const PointerState& p) const {
    PointerEventData d;
    d.pointerId = p.id;
    d.screenPosition = p.position;
    d.worldPosition = screenToWorld(p.position);
    d.pressScreenPosition = p.pressPosition;
    d.pressWorldPosition = screenToWorld(p.pressPosition);
    d.delta = p.delta;
    d.cancelled = p.cancelled;
    return d;
}

// Calls one callback on each enabled component that handles pointers. A standard exception is
// logged and the next component is still called.
void InputSystem::dispatch(GameObject* target, void (Component::*fn)(const PointerEventData&),
                           const PointerEventData& data) {
    if (!target) return;
    Handle<GameObject> h = target->handle();
    // The handle and the component count are read again on each pass, since a callback may destroy
    // the object or change its components.
    for (size_t i = 0; h && i < target->componentCount(); ++i) {
        Component* c = target->component(i);
        if (!c->isActiveAndEnabled() || !c->handlesPointerEvents()) continue;
        try {
            (c->*fn)(data);
        } catch (const std::exception& ex) {
            target->scene().runtime().log().error("pointer callback of " + c->typeName() + " threw: " + ex.what());
        }
    }
}

void InputSystem::apply(const Event& e, Runtime& rt) {
    ++eventsApplied_;
    switch (e.kind) {
        case Kind::Down: {
            if (pointer(e.id) && pointer(e.id)->phase != PointerPhase::Ended) {
                // A second press without a lift: treat the first as lifted.
                apply({Kind::Up, e.id, {}, {}, false}, rt);
            }
            // Removes the ended entry of the same id, so an id occurs once in the list. Down, up,
            // down in one frame leaves one pointer but counts two presses.
            std::erase_if(pointers_, [&](const PointerState& p) { return p.id == e.id; });
            ++pressesThisFrame_;
            PointerState p;
            p.id = e.id;
            p.position = p.pressPosition = e.pos;
            p.phase = PointerPhase::Began;
            p.pressTime = now_;
            // The target is set only here: a press made while routing is off stays without one
            // until it lifts, even if routing comes back.
            if (routingEnabled)
                if (GameObject* g = handlerUnder(e.pos)) p.target = g->handle();
            pointers_.push_back(p);
            dispatch(p.target.get(), &Component::onPointerDown, eventData(p));
            break;
        }
        case Kind::Move: {
            for (auto& p : pointers_) {
                if (p.id != e.id || p.phase == PointerPhase::Ended) continue;
                // The delta sums up over the frame, and each drag callback sees the sum so far:
                // moves of 4 and then 6 pixels report 4, then 10.
                p.delta += e.pos - p.position;
                p.position = e.pos;
                // Began stays for the whole frame, so code that polls once per frame does not miss
                // a press that moved at once.
                if (p.phase != PointerPhase::Began) p.phase = PointerPhase::Moved;
                dispatch(p.target.get(), &Component::onPointerDrag, eventData(p));
            }
            break;
        }
        case Kind::Up:
        case Kind::Cancel: {
            for (auto& p : pointers_) {
                if (p.phase == PointerPhase::Ended) continue;
                if (e.kind == Kind::Up && p.id != e.id) continue;
                p.phase = PointerPhase::Ended;
                p.cancelled = e.kind == Kind::Cancel;
                PointerEventData d = eventData(p);
                GameObject* target = p.target.get();
                dispatch(target, &Component::onPointerUp, d);
                // A click is a lift over the object that took the press.
                if (!p.cancelled && target && p.target && handlerUnder(p.position) == p.target.get())
                    dispatch(p.target.get(), &Component::onPointerClick, d);
            }
            break;
        }
        case Kind::Key:
            if (e.down) {
                // Repeated downs of a held key are not new presses. A key pressed and released
                // within one frame lands in both one-frame sets and is no longer held.
                if (held_.insert(e.key).second) downThisFrame_.insert(e.key);
            } else if (held_.erase(e.key)) {
                upThisFrame_.insert(e.key);
            }
            break;
        case Kind::Wheel:
            if (std::isfinite(e.notches) && e.notches != 0) wheels_.push_back({e.pos, e.notches});
            break;
    }
}

void InputSystem::beginFrame(Runtime& rt) {
    // Unscaled time, shared by all presses of this frame as their pressTime.
    now_ = rt.time().unscaledTime;
    // Pointers that ended last frame are gone; the rest are stationary until they move.
    std::erase_if(pointers_, [](const PointerState& p) { return p.phase == PointerPhase::Ended; });
    for (auto& p : pointers_) {
        p.phase = PointerPhase::Stationary;
        p.delta = {};
    }
    downThisFrame_.clear();
    upThisFrame_.clear();
    wheels_.clear();
    pressesThisFrame_ = 0;
    // Events queued by callbacks while applying wait for the next frame.
    std::deque<Event> events;
    events.swap(queue_);
    for (const Event& e : events) apply(e, rt);
}

void InputSystem::sceneWillUnload(Runtime&, Scene&) {
    // Targets die with the scene; a finger still down stays tracked but owns nothing.
    for (auto& p : pointers_) p.target.reset();
}

void InputSystem::dump(nlohmann::json& out) const {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& p : pointers_) {
        list.push_back({{"id", p.id},
                        {"position", {p.position.x, p.position.y}},
                        {"phase", static_cast<int>(p.phase)},
                        {"target", p.target ? p.target->path() : ""}});
    }
    out["pointers"] = list;
    out["keysHeld"] = std::vector<std::string>(held_.begin(), held_.end());
}

bool PointerTarget2D::contains(Vec2 world) const {
    // The point is placed at the object's own depth, so no difference in z enters the conversion
    // to local units. Points on the edge count as inside.
    Vec3 local = transform().inverseTransformPoint(Vec3{world, transform().position().z});
    Vec2 p = local.xy() - offset;
    if (shape == Shape::Circle) return p.sqrLength() <= radius * radius;
    return std::fabs(p.x) <= size.x * 0.5f && std::fabs(p.y) <= size.y * 0.5f;
}

void ShapePointerRaycaster::raycast(const PointerRay& ray, std::vector<PointerHit>& hits) {
    if (!rt_.hasActiveScene()) return;
    for (PointerTarget2D* t : rt_.scene().findObjectsOfType<PointerTarget2D>()) {
        if (!t->isActiveAndEnabled() || !t->contains(ray.worldPosition)) continue;
        // Order is the negated z, so the smaller z lies on top: z -2 gives 2 and beats z 1, which
        // gives -1.
        hits.push_back({t->gameObject().handle(), PointerRaycaster::kWorldPriority, -t->transform().position().z});
    }
}

}  // namespace fo
