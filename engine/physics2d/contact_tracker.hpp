// Which pairs of colliders touch, built from Box2D's begin/end events (one per touching
// pair of convex pieces) and from our own trigger overlap scan. Each step it turns the
// changes into enter / stay / exit notices for the dispatcher. A pair is keyed by its two
// colliders and whether it is a trigger pair, so a collider that becomes a trigger leaves
// its collisions and enters as a trigger.
#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/physics2d/contact_listener2d.hpp"

namespace fo {

// Contact data as seen by the pair's `a`: the normal points from a into b, the velocity is
// b's minus a's.
struct ContactData {
    uint8_t pointCount = 0;
    std::array<Vec2, 2> points{};
    std::array<float, 2> separations{};
    Vec2 normal;
    Vec2 relativeVelocity;
};

struct ContactNotice {
    enum class Kind : uint8_t { Enter, Stay, Exit };
    Kind kind = Kind::Enter;
    bool trigger = false;
    // b has left the world: only a is told, and b is valid for this frame only.
    bool partnerOnly = false;
    Handle<Collider2D> a, b;
    uint32_t membershipA = 0, membershipB = 0;
    ContactData data;
};

class ContactTracker {
public:
    ContactTracker() { records_.reserve(256); }

    void absorb(std::span<const ContactEvent> events);
    // From the trigger scan: these two overlap now.
    void markOverlap(Collider2D& x, Collider2D& y);
    // Classifies every pair since the last call, appends the notices, forgets ended pairs.
    void collect(std::vector<ContactNotice>& out);
    // The dispatcher delivered an enter to side 0 (a) or 1 (b) of the notice's pair.
    void markEntered(const ContactNotice& n, int side);
    // A collider left the world: forget its pairs; partners that were told of the enter get
    // an exit (one whose enter never reached it hears nothing).
    void removeCollider(const Collider2D& c, std::vector<ContactNotice>& exits);
    void clear();

    size_t touchingPairs() const;

private:
    struct Key {
        uint64_t a = 0, b = 0;
        bool trigger = false;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            uint64_t h = k.a * 0x9E3779B97F4A7C15ull ^ (k.b + 0x632BE59BD9B4E019ull + (k.a << 6) + (k.a >> 2));
            return static_cast<size_t>(h ^ (k.trigger ? 0xA5A5A5A5ull : 0));
        }
    };
    struct Record {
        Key key;
        Handle<Collider2D> a, b;
        uint32_t membershipA = 0, membershipB = 0;
        int fixtureContacts = 0;    // Box2D's touching piece pairs
        bool overlapSeen = false;   // the trigger scan found them this step
        bool wasTouching = false;   // as of the last collect (an enter was sent)
        bool began = false;         // a begin arrived since the last collect
        bool enteredA = false, enteredB = false;  // each side was told of the enter
        ContactData data;
        bool touching() const { return fixtureContacts > 0 || overlapSeen; }
    };

    static uint64_t keyOf(const Handle<Collider2D>& h) { return (uint64_t{h.index()} << 32) | h.generation(); }
    // The record for this pair, created when missing; `flipped` tells whether x is the b side.
    Record* find(const Handle<Collider2D>& x, const Handle<Collider2D>& y, bool trigger, bool create, bool& flipped);
    void eraseAt(size_t i);

    std::vector<Record> records_;
    std::unordered_map<Key, size_t, KeyHash> index_;
};

}  // namespace fo
