/*
 * Hands out numbered slots to live objects: an Object takes a slot in its constructor and returns
 * it in its destructor, and the most recently freed slot is reused first.
 */
#include "engine/core/handle.hpp"

namespace fo {

uint32_t ObjectRegistry::acquire(Object* object, uint32_t& generationOut) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.push_back({});
    }
    slots_[index].object = object;
    generationOut = slots_[index].generation;
    ++live_;
    return index;
}

void ObjectRegistry::release(uint32_t index) {
    // Slot 0 is reserved for null. The object test makes a repeated release harmless while the
    // slot is still free.
    if (index == 0 || index >= slots_.size() || !slots_[index].object) return;
    Slot& s = slots_[index];
    s.object = nullptr;
    // Generation 0 is never handed out, so a zero handle stays null after wrap-around.
    if (++s.generation == 0) s.generation = 1;
    free_.push_back(index);
    --live_;
}

Object::Object() { slot_ = ObjectRegistry::instance().acquire(this, generation_); }
Object::~Object() { ObjectRegistry::instance().release(slot_); }

}  // namespace fo
