// Weak handles: a slot index plus a generation. Destroying an object bumps its slot's
// generation, so every old handle reads as null; a zero handle is null. Cheap to copy,
// impossible to dangle, valid across scene reloads (the slot table is process-wide).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fo {

class Object;

// The process-wide slot table. The engine is single-threaded, as the game is.
class ObjectRegistry {
public:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    static ObjectRegistry& instance() {
        static ObjectRegistry registry;
        return registry;
    }

    // Returns the slot index for a new object (never 0).
    uint32_t acquire(Object* object, uint32_t& generationOut);
    void release(uint32_t index);
    Object* resolve(uint32_t index, uint32_t generation) const {
        if (index == 0 || index >= slots_.size()) return nullptr;
        const Slot& s = slots_[index];
        return s.generation == generation ? s.object : nullptr;
    }
    size_t liveCount() const { return live_; }

private:
    ObjectRegistry() { slots_.resize(1); }
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
    size_t live_ = 0;
};

// Base of everything a handle can point at: game objects and components.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint32_t slotIndex() const { return slot_; }
    uint32_t slotGeneration() const { return generation_; }

private:
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    explicit Handle(const T* target) {
        if (target) {
            index_ = target->slotIndex();
            generation_ = target->slotGeneration();
        }
    }
    template <class U>
        requires std::is_base_of_v<T, U>
    Handle(const Handle<U>& other) : index_(other.index()), generation_(other.generation()) {}

    T* get() const {
        // Handles are only ever made from a T (or a subclass), so the cast is exact.
        return static_cast<T*>(ObjectRegistry::instance().resolve(index_, generation_));
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& o) const { return index_ == o.index_ && generation_ == o.generation_; }
    void reset() { index_ = generation_ = 0; }

    uint32_t index() const { return index_; }
    uint32_t generation() const { return generation_; }

private:
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

template <class T>
Handle<T> handleOf(const T* target) {
    return Handle<T>(target);
}

}  // namespace fo
