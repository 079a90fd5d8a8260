// Delivers contact notices to the components of the objects involved: the collider's object
// and, when the collider sits on a child, the object of the body it belongs to. Callbacks
// may create, destroy, move or deactivate anything, so before every single call the pair
// is known to be still live, and the exits of colliders that leave the world meanwhile
// wait until the notice being delivered is done.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics2d/internal/contact_tracker.hpp"

namespace fo {

class Component;
class GameObject;
struct Collision2D;

enum class CallbackKind : uint8_t { Enter, Stay, Exit };

class ContactDispatcher {
public:
    explicit ContactDispatcher(ContactTracker& tracker) : tracker_(tracker) {}

    // Delivers the pending notice of every pair, in order.
    void run();
    // Exits for the partners of a collider that just left: now, or right after the notice
    // being delivered when called from inside a callback.
    void queueExits(std::vector<PartnerExit>& exits);
    // A collider left the world. Colliders stop being live only by leaving (onDisable runs
    // for every deactivation, disabling and destruction), so while this count stands
    // still, a pair checked once is still live: the full check runs only after a change.
    void noteDeparture() { ++departures_; }
    // The world was reset under a callback (a scene loaded outside a frame): drop the rest.
    void abandon();

private:
    static constexpr uint64_t kNeverChecked = ~uint64_t{0};
    struct Notice {
        CallbackKind kind;
        bool trigger;
        bool partnerOnly;  // b has left: only a is told
        Collider2D* a;
        Collider2D* b;
        uint32_t membershipA, membershipB;
        const ContactData* data;
        ContactPair* pair;  // to note who heard the enter; null for a partner's exit
    };
    // `knownLiveAt`: the departure count at which the pair was last known live.
    void deliver(const Notice& n, uint64_t knownLiveAt);
    // Asked before every call; the full check runs only after something left.
    bool stillLive(const Notice& n, uint64_t& knownLiveAt) const {
        if (abandoned_) return false;
        return departures_ == knownLiveAt || recheck(n, knownLiveAt);
    }
    bool recheck(const Notice& n, uint64_t& knownLiveAt) const;
    // What side `side` is told, made in `storage` when the notice has no pair to keep it.
    static const Collision2D& makeView(const Notice& n, int side, Collider2D& own, Collider2D& other, void* storage);
    // `what` is null for something thrown that is not an exception.
    static void reportThrow(const Notice& n, Collider2D& own, Component& c, GameObject& g, const char* what);
    // Called after every notice, and there is rarely anything queued.
    void flush() {
        if (!pending_.empty()) drain();
    }
    void drain();

    ContactTracker& tracker_;
    std::vector<PartnerExit> pending_;
    bool busy_ = false;
    bool abandoned_ = false;
    uint64_t departures_ = 0;
};

}  // namespace fo
