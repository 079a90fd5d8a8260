// Delivers contact notices to the components of the objects involved: the collider's object
// and, when the collider sits on a child, the object of the body it belongs to. Callbacks
// may create, destroy, move or deactivate anything, so both colliders are checked again
// before every single call, and the exits of colliders that leave the world meanwhile wait
// until the notice being delivered is done.
#pragma once

#include <vector>

#include "engine/physics2d/contact_tracker.hpp"

namespace fo {

class ContactDispatcher {
public:
    explicit ContactDispatcher(ContactTracker& tracker) : tracker_(tracker) {}

    // Delivers the step's notices in order (the vector is left as it was).
    void run(const std::vector<ContactNotice>& notices);
    // Exits for the partners of a collider that just left: now, or right after the notice
    // being delivered when called from inside a callback.
    void queueExits(std::vector<ContactNotice>& exits);

private:
    void deliver(const ContactNotice& n);
    void flush();
    ContactTracker& tracker_;
    std::vector<ContactNotice> pending_;
    bool busy_ = false;
};

}  // namespace fo
