#include "engine/physics2d/internal/contact_tracker.hpp"

#include "engine/physics2d/collider2d.hpp"

namespace fo {

namespace {

ContactData flipped(const ContactData& d) {
    ContactData f = d;
    f.normal = -d.normal;
    f.relativeVelocity = -d.relativeVelocity;
    return f;
}

}  // namespace

uint64_t ContactTracker::keyOf(const Collider2D* c) {
    // The object slot and its generation: unique among everything alive or ever alive.
    return (uint64_t{c->slotIndex()} << 32) | c->slotGeneration();
}

ContactPair* ContactTracker::find(Collider2D* x, Collider2D* y, bool trigger, bool create, bool& flip) {
    uint64_t kx = keyOf(x), ky = keyOf(y);
    flip = kx > ky;
    Key key{flip ? ky : kx, flip ? kx : ky, trigger};
    auto it = index_.find(key);
    if (it != index_.end()) return &pairs_[it->second];
    if (!create) return nullptr;
    ContactPair p;
    p.keyA = key.a;
    p.keyB = key.b;
    p.trigger = trigger;
    p.a = flip ? y : x;
    p.b = flip ? x : y;
    p.membershipA = p.a->membership();
    p.membershipB = p.b->membership();
    index_.emplace(key, pairs_.size());
    pairs_.push_back(p);
    return &pairs_.back();
}

void ContactTracker::absorb(std::span<const ContactEvent> events) {
    for (const ContactEvent& e : events) {
        bool flip = false;
        bool begin = e.kind == ContactEvent::Kind::Begin;
        Collider2D* a = e.a.get();
        Collider2D* b = e.b.get();
        if (!a || !b) continue;  // a collider already gone
        ContactPair* p = find(a, b, e.sensor, begin, flip);
        if (!p) continue;  // an end for a pair we never saw begin
        if (begin) {
            if (++p->fixtureContacts == 1) {
                p->began = true;
                ContactData d;
                d.pointCount = e.pointCount;
                d.points = e.points;
                d.separations = e.separations;
                d.normal = e.normal;
                d.relativeVelocity = e.relativeVelocity;
                p->data = flip ? flipped(d) : d;
                p->viewsMade = 0;
            }
        } else if (p->fixtureContacts > 0) {
            --p->fixtureContacts;
        }
    }
}

void ContactTracker::markOverlap(Collider2D& x, Collider2D& y) {
    bool flip = false;
    if (ContactPair* p = find(&x, &y, true, true, flip)) {
        if (!p->overlapSeen && !p->wasTouching) p->began = true;
        p->overlapSeen = true;
    }
}

void ContactTracker::collect() {
    for (ContactPair& p : pairs_) {
        bool touching = p.touching();
        if (p.wasTouching) {
            p.pending = touching ? NoticeKind::Stay : NoticeKind::Exit;
        } else if (touching) {
            p.pending = NoticeKind::Enter;
        } else {
            // Touched and parted within one step: both happened.
            p.pending = p.began ? NoticeKind::EnterThenExit : NoticeKind::None;
        }
        p.wasTouching = touching;
        p.began = false;
        p.overlapSeen = false;  // the next scan says again whether they still overlap
    }
}

void ContactTracker::compact() {
    for (size_t i = 0; i < pairs_.size();) {
        ContactPair& p = pairs_[i];
        if (!p.dead && p.wasTouching) {
            p.pending = NoticeKind::None;
            ++i;
            continue;
        }
        if (!p.dead) index_.erase(keyOf(p));  // a dead pair left the index as it died
        if (i + 1 != pairs_.size()) {
            pairs_[i] = pairs_.back();
            if (!pairs_[i].dead) index_[keyOf(pairs_[i])] = i;
        }
        pairs_.pop_back();
    }
}

void ContactTracker::removeCollider(const Collider2D& c, std::vector<PartnerExit>& exits) {
    for (ContactPair& p : pairs_) {
        if (p.dead || (p.a != &c && p.b != &c)) continue;
        bool goneIsA = p.a == &c;
        if (goneIsA ? p.enteredB : p.enteredA) {
            PartnerExit e;
            e.trigger = p.trigger;
            e.partner = goneIsA ? p.b : p.a;
            e.gone = const_cast<Collider2D*>(&c);
            e.partnerMembership = goneIsA ? p.membershipB : p.membershipA;
            // The data is a's view; the partner sees it turned round when it is b.
            e.data = goneIsA ? flipped(p.data) : p.data;
            exits.push_back(e);
        }
        // Dead at once, so the pending notice of this step is not delivered; compact()
        // frees the slot once nobody is walking the pairs.
        p.dead = true;
        index_.erase(keyOf(p));
    }
}

void ContactTracker::clear() {
    pairs_.clear();
    index_.clear();
}

size_t ContactTracker::touchingPairs() const {
    size_t n = 0;
    for (const ContactPair& p : pairs_) n += p.wasTouching && !p.dead ? 1 : 0;
    return n;
}

}  // namespace fo
