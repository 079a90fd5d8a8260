#include "engine/physics2d/internal/contact_dispatcher.hpp"

#include <exception>
#include <new>
#include <span>
#include <type_traits>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/physics2d/collision2d.hpp"
#include "engine/physics2d/collision_listener2d.hpp"
#include "engine/physics2d/rigidbody2d.hpp"

namespace fo {

namespace {


// Trigger callbacks take the other collider only; this stands in for the unused argument.
const Collision2D kNoCollision{};

bool live(const Collider2D* c, uint32_t membership) {
    return c && c->isActiveAndEnabled() && c->isInWorld() && c->membership() == membership;
}

const char* callbackName(CallbackKind k, bool trigger) {
    switch (k) {
        case CallbackKind::Enter: return trigger ? "onTriggerEnter2D" : "onCollisionEnter2D";
        case CallbackKind::Stay: return trigger ? "onTriggerStay2D" : "onCollisionStay2D";
        case CallbackKind::Exit: return trigger ? "onTriggerExit2D" : "onCollisionExit2D";
    }
    return "";
}

Collision2D collisionFor(Collider2D& own, Collider2D& other, const ContactData& d, bool ownIsA) {
    // The data's normal runs from a into b; the receiver wants it pointing into itself.
    Vec2 n = ownIsA ? -d.normal : d.normal;
    Collision2D c{.collider = &other,
                  .rigidbody = other.attachedRigidbody(),
                  .gameObject = &other.gameObject(),
                  .ownCollider = &own,
                  .ownRigidbody = own.attachedRigidbody(),
                  .normal = n,
                  .relativeVelocity = ownIsA ? d.relativeVelocity : -d.relativeVelocity,
                  .points = {ContactPoint2D{d.points[0], n, d.separations[0]},
                             ContactPoint2D{d.points[1], n, d.separations[1]}},
                  .pointCount = d.pointCount};
    return c;
}

void call(CollisionListener2D& c, CallbackKind k, bool trigger, const Collision2D& col, Collider2D& other) {
    if (trigger) {
        switch (k) {
            case CallbackKind::Enter: c.onTriggerEnter2D(other); break;
            case CallbackKind::Stay: c.onTriggerStay2D(other); break;
            case CallbackKind::Exit: c.onTriggerExit2D(other); break;
        }
    } else {
        switch (k) {
            case CallbackKind::Enter: c.onCollisionEnter2D(col); break;
            case CallbackKind::Stay: c.onCollisionStay2D(col); break;
            case CallbackKind::Exit: c.onCollisionExit2D(col); break;
        }
    }
}

// Neither side moves: both bodies asleep, or static (no body counts as static).
bool atRest(const ContactPair& p) {
    const Rigidbody2D* a = p.a->attachedRigidbody();
    const Rigidbody2D* b = p.b->attachedRigidbody();
    return !(a && a->isAwake()) && !(b && b->isAwake());
}

}  // namespace

inline ContactDispatcher::SideHearers ContactDispatcher::hearersOf(Collider2D& c, uint64_t at) {
    ContactDispatcher::SideHearers s{{&c.gameObject(), nullptr}, {c.ownListeners().hearers(c.gameObject(), at), {}}};
    if (c.bodyOnAnotherObject()) {
        s.objects[1] = &c.attachedRigidbody()->gameObject();
        s.lists[1] = c.bodyListeners().hearers(*s.objects[1], at);
    }
    return s;
}

void ContactDispatcher::run(const uint64_t& structureGeneration) {
    generation_ = &structureGeneration;
    busy_ = true;
    // Every pair the tracker holds is live when collected (leaving kills a pair), so a
    // full check is due only once something has left since.
    const uint64_t collectedAt = departures_;
    std::vector<ContactPair>& pairs = tracker_.pairs();
    // By index, and no reference kept across callbacks: the pairs stay in place while we
    // walk them (nothing is added during delivery), but a reset may empty them.
    for (size_t i = 0; i < pairs.size() && !abandoned_; ++i) {
        ContactPair& p = pairs[i];
        if (p.dead || p.pending == NoticeKind::None) continue;
        if (p.pending == NoticeKind::Stay && atRest(p)) continue;  // a settled pair is not told again
        // Most touching pairs in a pile only stay: while nothing has left since the pairs
        // were collected, both colliders are known live and the stay takes the quick way
        // (which passes over sides nobody hears: walls, floors, plain pieces). Enters and
        // exits always go the full way, to note who heard them.
        if (p.pending == NoticeKind::Stay && departures_ == collectedAt) {
            const uint64_t at = *generation_;
            const SideHearers sides[2] = {hearersOf(*p.a, at), hearersOf(*p.b, at)};
            if (sides[0].empty() && sides[1].empty()) continue;
            deliverStay(i, collectedAt, sides);
            flush();
            continue;
        }
        Notice n{CallbackKind::Stay, p.trigger, false, p.a, p.b, p.membershipA, p.membershipB, &p.data, &p};
        switch (p.pending) {
            case NoticeKind::Enter: n.kind = CallbackKind::Enter; break;
            case NoticeKind::Stay: n.kind = CallbackKind::Stay; break;
            case NoticeKind::Exit: n.kind = CallbackKind::Exit; break;
            case NoticeKind::EnterThenExit:
                n.kind = CallbackKind::Enter;
                deliver(n, collectedAt);
                flush();
                if (abandoned_ || pairs[i].dead) continue;
                n.kind = CallbackKind::Exit;
                break;
            case NoticeKind::None: break;
        }
        deliver(n, collectedAt);
        flush();
    }
    busy_ = false;
    abandoned_ = false;
}

void ContactDispatcher::abandon() {
    pending_.clear();
    if (busy_) abandoned_ = true;
}

void ContactDispatcher::queueExits(std::vector<PartnerExit>& exits) {
    if (exits.empty()) return;
    pending_.insert(pending_.end(), exits.begin(), exits.end());
    if (busy_) return;
    busy_ = true;
    flush();
    busy_ = false;
    abandoned_ = false;
}

void ContactDispatcher::drain() {
    while (!pending_.empty() && !abandoned_) {
        std::vector<PartnerExit> batch;
        batch.swap(pending_);
        for (const PartnerExit& e : batch) {
            if (abandoned_) break;
            Notice n{CallbackKind::Exit, e.trigger, true, e.partner, e.gone, e.partnerMembership, 0, &e.data, nullptr};
            deliver(n, kNeverChecked);  // queued a while ago: the partner is checked in full
        }
    }
}

bool ContactDispatcher::recheck(const Notice& n, uint64_t& knownLiveAt) const {
    // A collider that has left is only ever the other side, and is told nothing.
    if (!live(n.a, n.membershipA) || (!n.partnerOnly && !live(n.b, n.membershipB))) return false;
    knownLiveAt = departures_;
    return true;
}

const Collision2D& ContactDispatcher::keptView(ContactPair& pair, int side, Collider2D& own, Collider2D& other) {
    // A collider only changes body by rebuilding its fixtures, whose new begin rewrites the
    // pair's data and so unmakes its views: a kept view never names a body it has left.
    Collision2D& v = pair.views[static_cast<size_t>(side)];
    const auto bit = static_cast<uint8_t>(1u << side);
    if (!(pair.viewsMade & bit)) {
        v = collisionFor(own, other, pair.data, side == 0);
        pair.viewsMade |= bit;
    }
    return v;
}

const Collision2D& ContactDispatcher::makeView(const Notice& n, int side, Collider2D& own, Collider2D& other,
                                               void* storage) {
    if (!n.pair) return *new (storage) Collision2D(collisionFor(own, other, *n.data, side == 0));
    return keptView(*n.pair, side, own, other);
}

void ContactDispatcher::reportThrow(CallbackKind kind, bool trigger, Collider2D& own, Component& c, GameObject& g,
                                    const char* what) {
    std::string head = std::string(callbackName(kind, trigger)) + " of " + c.typeName();
    own.log().error(what ? head + " on " + g.path() + " threw: " + what : head + " threw");
}

void ContactDispatcher::deliverStay(size_t i, uint64_t collectedAt, const SideHearers (&sides)[2]) {
    ContactPair& p = tracker_.pairs()[i];
    const uint64_t at = *generation_;
    const bool trigger = p.trigger;
    Collider2D* const colliders[2] = {p.a, p.b};
    for (int side = 0; side < 2; ++side) {
        Collider2D& own = *colliders[side];
        Collider2D& other = *colliders[1 - side];
        const Collision2D* view = trigger ? &kNoCollision : nullptr;
        for (int t = 0; t < 2; ++t) {
            GameObject* g = sides[side].objects[t];
            const std::span<const ListenerCache2D::Hearer> hearers = sides[side].lists[t];
            for (size_t k = 0; k < hearers.size(); ++k) {
                const ListenerCache2D::Hearer h = hearers[k];
                if (!view) view = p.viewsMade & (1u << side) ? &p.views[static_cast<size_t>(side)] : &keptView(p, side, own, other);
                try {
                    if (trigger) {
                        h.listener->onTriggerStay2D(other);
                    } else {
                        h.listener->onCollisionStay2D(*view);
                    }
                } catch (const std::exception& ex) {
                    reportThrow(CallbackKind::Stay, trigger, own, *h.component, *g, ex.what());
                } catch (...) {
                    reportThrow(CallbackKind::Stay, trigger, own, *h.component, *g, nullptr);
                }
                if (*generation_ != at || departures_ != collectedAt || abandoned_) [[unlikely]] {
                    // Something changed under the callback: the full checks take over from
                    // the next entry. A reset has freed the pair: nothing more is told.
                    if (abandoned_) return;
                    Notice n{CallbackKind::Stay, trigger, false, p.a, p.b, p.membershipA, p.membershipB, &p.data, &p};
                    deliver(n, collectedAt, Resume{side, t, h.index + 1});
                    return;
                }
            }
        }
    }
}

void ContactDispatcher::deliver(const Notice& n, uint64_t knownLiveAt, Resume from) {
    const int sides = n.partnerOnly ? 1 : 2;
    for (int side = from.side; side < sides; ++side) {
        if (!stillLive(n, knownLiveAt)) return;
        Collider2D& own = side == 0 ? *n.a : *n.b;
        Collider2D& other = side == 0 ? *n.b : *n.a;
        if (n.pair && n.kind != CallbackKind::Stay)
            (side == 0 ? n.pair->enteredA : n.pair->enteredB) = n.kind == CallbackKind::Enter;

        // Made for the first component that hears it: most objects in a pile have no one.
        // A pair keeps its sides' views across steps (pairs never move while they are
        // walked); a partner's exit has no pair and makes its own here, in raw storage, as
        // even zeroing one per notice (as an optional<> would) showed in a busy step.
        static_assert(std::is_trivially_destructible_v<Collision2D>);
        alignas(Collision2D) unsigned char storage[sizeof(Collision2D)];
        const Collision2D* view = n.trigger ? &kNoCollision : nullptr;

        // The collider's own object, then the body's object when the collider is on a child.
        // While the pair is live both objects are active and alive (a child is active only
        // under an active parent).
        GameObject* targets[2] = {&own.gameObject(),
                                  own.bodyOnAnotherObject() ? &own.attachedRigidbody()->gameObject() : nullptr};
        const bool resumed = side == from.side;
        for (int t = resumed ? from.target : 0; t < 2; ++t) {
            GameObject* g = targets[t];
            if (!g) continue;
            ListenerCache2D& listeners = t == 0 ? own.ownListeners() : own.bodyListeners();
            // Counted again each time round: a callback may add a listener, which hears
            // this notice too.
            for (size_t i = resumed && t == from.target ? from.entry : 0; i < listeners.count(*g); ++i) {
                const ListenerCache2D::Entry e = listeners[i];
                if (!stillLive(n, knownLiveAt)) return;
                if (!e.component->enabled() || e.component->isDestroyed()) continue;
                if (!view) view = &makeView(n, side, own, other, storage);
                try {
                    call(*e.listener, n.kind, n.trigger, *view, other);
                } catch (const std::exception& ex) {
                    reportThrow(n.kind, n.trigger, own, *e.component, *g, ex.what());
                } catch (...) {
                    reportThrow(n.kind, n.trigger, own, *e.component, *g, nullptr);
                }
            }
        }
    }
}

}  // namespace fo
