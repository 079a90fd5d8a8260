/*
 * Keeps one record per pair of colliders, in a dense vector with a hash index from key to
 * position. Between two calls of collect(), absorb() counts begins and ends and markOverlap()
 * flags trigger pairs; collect() then compares the present state with that of the previous call,
 * writes the notices and drops ended pairs. markEntered() notes which side was told, and
 * removeCollider() relies on that to choose who gets an exit.
 */
#include "engine/physics2d/contact_tracker.hpp"

#include "engine/physics2d/collider2d.hpp"

namespace fo {

namespace {

ContactData flipped(const ContactData& d) {
    // Points and separations read the same from either side, so only the directed values change
    // sign: a normal of (1, 0) becomes (-1, 0).
    ContactData f = d;
    f.normal = -d.normal;
    f.relativeVelocity = -d.relativeVelocity;
    return f;
}

}  // namespace

ContactTracker::Record* ContactTracker::find(const Handle<Collider2D>& x, const Handle<Collider2D>& y, bool trigger,
                                             bool create, bool& flip) {
    uint64_t kx = keyOf(x), ky = keyOf(y);
    flip = kx > ky;
    // The smaller key goes first, so (x, y) and (y, x) reach the same record. With handle indices
    // 7 and 3, flip is true and the collider with index 3 becomes a.
    Key key{flip ? ky : kx, flip ? kx : ky, trigger};
    auto it = index_.find(key);
    if (it != index_.end()) return &records_[it->second];
    if (!create) return nullptr;
    Collider2D* cx = x.get();
    Collider2D* cy = y.get();
    if (!cx || !cy) return nullptr;
    Record r;
    r.key = key;
    r.a = flip ? y : x;
    r.b = flip ? x : y;
    r.membershipA = (flip ? cy : cx)->membership();
    r.membershipB = (flip ? cx : cy)->membership();
    index_.emplace(key, records_.size());
    // Growth may move the records, so a pointer from an earlier find() must not be kept across one
    // that creates.
    records_.push_back(r);
    return &records_.back();
}

void ContactTracker::eraseAt(size_t i) {
    index_.erase(records_[i].key);
    // The last record fills the gap and its index entry follows it. This changes the order and
    // makes references to either slot stale.
    if (i + 1 != records_.size()) {
        records_[i] = records_.back();
        index_[records_[i].key] = i;
    }
    records_.pop_back();
}

void ContactTracker::absorb(std::span<const ContactEvent> events) {
    for (const ContactEvent& e : events) {
        bool flip = false;
        bool begin = e.kind == ContactEvent::Kind::Begin;
        Record* r = find(e.a, e.b, e.sensor, begin, flip);
        if (!r) continue;  // an end for a pair we never saw begin (or a collider already gone)
        if (begin) {
            // Compound colliders can touch through several pieces: begin, begin, end leaves 1, so
            // the pair still touches. Only the step from 0 to 1 stores contact data; later pieces
            // leave it alone.
            ++r->fixtureContacts;
            if (r->fixtureContacts == 1) {
                r->began = true;
                ContactData d;
                d.pointCount = e.pointCount;
                d.points = e.points;
                d.separations = e.separations;
                d.normal = e.normal;
                d.relativeVelocity = e.relativeVelocity;
                r->data = flip ? flipped(d) : d;
            }
        } else if (r->fixtureContacts > 0) {
            --r->fixtureContacts;
        }
    }
}

void ContactTracker::markOverlap(Collider2D& x, Collider2D& y) {
    bool flip = false;
    if (Record* r = find(Handle<Collider2D>(&x), Handle<Collider2D>(&y), true, true, flip)) {
        if (!r->overlapSeen && !r->wasTouching) r->began = true;
        r->overlapSeen = true;
    }
}

void ContactTracker::collect(std::vector<ContactNotice>& out) {
    for (size_t i = 0; i < records_.size();) {
        Record& r = records_[i];
        ContactNotice n;
        n.trigger = r.key.trigger;
        n.a = r.a;
        n.b = r.b;
        n.membershipA = r.membershipA;
        n.membershipB = r.membershipB;
        n.data = r.data;
        bool touching = r.touching();
        if (r.wasTouching) {
            n.kind = touching ? ContactNotice::Kind::Stay : ContactNotice::Kind::Exit;
            out.push_back(n);
        } else if (touching || r.began) {
            n.kind = ContactNotice::Kind::Enter;
            out.push_back(n);
            if (!touching) {  // touched and parted within one step: both happened
                n.kind = ContactNotice::Kind::Exit;
                out.push_back(n);
            }
        }
        // Saved only after the notice is chosen, as the choice needs the previous state. A pair
        // that parted and met again since then still touches, so it gets a stay.
        r.wasTouching = touching;
        r.began = false;
        r.overlapSeen = false;  // the next scan says again whether they still overlap
        if (!touching) {
            // No advance here: the former last record now sits at i and has yet to be classified.
            eraseAt(i);
        } else {
            ++i;
        }
    }
}

void ContactTracker::markEntered(const ContactNotice& n, int side) {
    bool flip = false;
    Record* r = find(n.a, n.b, n.trigger, false, flip);
    if (!r) return;
    // Side 0 is the record's a unless the notice names the pair in the opposite order.
    if ((side == 0) != flip) {
        r->enteredA = true;
    } else {
        r->enteredB = true;
    }
}

void ContactTracker::removeCollider(const Collider2D& c, std::vector<ContactNotice>& exits) {
    Handle<Collider2D> h(&c);
    for (size_t i = 0; i < records_.size();) {
        Record& r = records_[i];
        if (r.a != h && r.b != h) {
            ++i;
            continue;
        }
        bool removedIsA = r.a == h;
        if (removedIsA ? r.enteredB : r.enteredA) {
            ContactNotice n;
            n.kind = ContactNotice::Kind::Exit;
            n.trigger = r.key.trigger;
            n.partnerOnly = true;
            // The partner is put in a, the only side told, so when the removed collider was the
            // record's a, the memberships swap and the data is flipped.
            n.a = removedIsA ? r.b : r.a;
            n.b = h;
            n.membershipA = removedIsA ? r.membershipB : r.membershipA;
            n.membershipB = removedIsA ? r.membershipA : r.membershipB;
            n.data = removedIsA ? flipped(r.data) : r.data;
            exits.push_back(n);
        }
        eraseAt(i);
    }
}

void ContactTracker::clear() {
    records_.clear();
    index_.clear();
}

size_t ContactTracker::touchingPairs() const {
    size_t n = 0;
    // Counts by the last collect(), so events absorbed since then do not show.
    for (const Record& r : records_) n += r.wasTouching ? 1 : 0;
    return n;
}

}  // namespace fo
