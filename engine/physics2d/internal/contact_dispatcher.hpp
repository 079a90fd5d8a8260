// Delivers contact notices to the components of the objects involved: the collider's object
// and, when the collider sits on a child, the object of the body it belongs to. Callbacks
// may create, destroy, move or deactivate anything, so before every single call the pair
// is known to be still live, and the exits of colliders that leave the world meanwhile
// wait until the notice being delivered is done. Those checks cost a few reads a call; most
// steps change nothing, so a stay is first delivered on the word of the runtime's structure
// generation, and the full checks take over the moment a callback moves it (deliverStay()).
#pragma once

#include <cstdint>
#include <vector>

#include <span>

#include "engine/physics2d/internal/contact_tracker.hpp"
#include "engine/physics2d/listener_cache2d.hpp"

namespace fo {

class Component;
class GameObject;
struct Collision2D;

enum class CallbackKind : uint8_t { Enter, Stay, Exit };

class ContactDispatcher {
public:
    explicit ContactDispatcher(ContactTracker& tracker) : tracker_(tracker) {}

    // Delivers the pending notice of every pair, in order. `structureGeneration` is the
    // runtime's (Runtime::structureGeneration()), which outlives this dispatcher's use.
    void run(const uint64_t& structureGeneration);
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
    // Where a delivery starts: the side (0: a), the target (0: the collider's object, 1: its
    // body's object) and the first listener entry of that target not yet told.
    struct Resume {
        int side;
        int target;
        size_t entry;
    };
    // `knownLiveAt`: the departure count at which the pair was last known live. Every call
    // checks the pair's liveness and the listener's flags, and counts the listeners again.
    void deliver(const Notice& n, uint64_t knownLiveAt, Resume from);
    void deliver(const Notice& n, uint64_t knownLiveAt) { deliver(n, knownLiveAt, Resume{0, 0, 0}); }
    // Who hears one side of a pair as of a structure generation: the hearers of the
    // collider's object, then of its body's object (null when that is the same object).
    struct SideHearers {
        GameObject* objects[2];
        std::span<const ListenerCache2D::Hearer> lists[2];
        bool empty() const { return lists[0].empty() && lists[1].empty(); }
    };
    static SideHearers hearersOf(Collider2D& c, uint64_t at);
    // A stay of pair `i`, whose colliders are known live (nothing has left since
    // `collectedAt`), to `sides` as of the current structure generation: exactly whom
    // deliver() would tell while nothing moves it, so a call costs one look at the
    // generation (and the departures). When a callback moves either, deliver() goes on from
    // the next entry. Nothing of the pair or the lists is touched after a callback before
    // that look, as a change may have rewritten them and a reset freed them.
    void deliverStay(size_t i, uint64_t collectedAt, const SideHearers (&sides)[2]);
    // Asked before every call; the full check runs only after something left.
    bool stillLive(const Notice& n, uint64_t& knownLiveAt) const {
        if (abandoned_) return false;
        return departures_ == knownLiveAt || recheck(n, knownLiveAt);
    }
    bool recheck(const Notice& n, uint64_t& knownLiveAt) const;
    // What side `side` is told, made in `storage` when the notice has no pair to keep it.
    static const Collision2D& makeView(const Notice& n, int side, Collider2D& own, Collider2D& other, void* storage);
    // The view a pair keeps for `side`, made on first use.
    static const Collision2D& keptView(ContactPair& pair, int side, Collider2D& own, Collider2D& other);
    // `what` is null for something thrown that is not an exception.
    static void reportThrow(CallbackKind kind, bool trigger, Collider2D& own, Component& c, GameObject& g,
                            const char* what);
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
    // The runtime's structure generation, set by run().
    const uint64_t* generation_ = nullptr;
};

}  // namespace fo
