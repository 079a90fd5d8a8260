// Which pairs of colliders touch, built from Box2D's begin/end events (one per touching
// pair of convex pieces) and from our own trigger overlap scan. Each step collect() turns
// the changes into one pending notice per pair (enter, stay, exit), which the dispatcher
// delivers straight from the records; compact() then drops the pairs that ended. A pair is
// keyed by its two colliders and whether it is a trigger pair, so a collider that becomes a
// trigger leaves its collisions and enters as a trigger.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/physics2d/collision2d.hpp"
#include "engine/physics2d/internal/contact_listener2d.hpp"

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

enum class NoticeKind : uint8_t { None, Enter, Stay, Exit, EnterThenExit };

// One touching pair. Plain pointers are safe: every collider that leaves the world (or is
// destroyed without leaving) has its pairs purged first, and nothing is freed before the
// end of the frame, so no pair outlives a collider it names.
struct ContactPair {
    uint64_t keyA = 0, keyB = 0;
    bool trigger = false;
    Collider2D* a = nullptr;
    Collider2D* b = nullptr;
    uint32_t membershipA = 0, membershipB = 0;
    int fixtureContacts = 0;    // Box2D's touching piece pairs
    bool overlapSeen = false;   // the trigger scan found them this step
    bool wasTouching = false;   // as of the last collect
    bool began = false;         // a begin arrived since the last collect
    bool dead = false;          // a collider left; skipped, then dropped by compact()
    bool enteredA = false, enteredB = false;  // told of an enter not yet matched by an exit
    NoticeKind pending = NoticeKind::None;
    // Which sides' views are made; cleared whenever `data` is written anew.
    uint8_t viewsMade = 0;
    ContactData data;
    // What each side (a, b) is told, made for its first listener and then kept while the
    // contact lasts: a pile's stays would otherwise build the same thing every step.
    std::array<Collision2D, 2> views;
    bool touching() const { return fixtureContacts > 0 || overlapSeen; }
};

// An exit for the partner of a collider that left the world; the one that left (b) is
// valid for this frame only and is told nothing.
struct PartnerExit {
    bool trigger = false;
    Collider2D* partner = nullptr;
    Collider2D* gone = nullptr;
    uint32_t partnerMembership = 0;
    ContactData data;  // as the partner sees it (normal from partner into gone)
};

class ContactTracker {
public:
    ContactTracker() { pairs_.reserve(256); }

    void absorb(std::span<const ContactEvent> events);
    // From the trigger scan: these two overlap now.
    void markOverlap(Collider2D& x, Collider2D& y);
    // Sets every pair's pending notice for this step.
    void collect();
    // The pairs, pending notices and all; stable in place until compact().
    std::vector<ContactPair>& pairs() { return pairs_; }
    // Drops the pairs that ended or died and clears the pending notices.
    void compact();
    // A collider left the world: its pairs die at once; partners holding an unmatched
    // enter get an exit (one whose enter never reached it hears nothing).
    void removeCollider(const Collider2D& c, std::vector<PartnerExit>& exits);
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
    static uint64_t keyOf(const Collider2D* c);
    static Key keyOf(const ContactPair& p) { return {p.keyA, p.keyB, p.trigger}; }
    // The pair for these two, created when missing; `flipped` tells whether x is the b side.
    ContactPair* find(Collider2D* x, Collider2D* y, bool trigger, bool create, bool& flipped);

    std::vector<ContactPair> pairs_;
    std::unordered_map<Key, size_t, KeyHash> index_;
};

}  // namespace fo
