/*
 * Gives a component access to its surroundings and forwards its timers and routines to the
 * runtime's scheduler. Everything is reached through owner_, which stays null until
 * GameObject::attach sets it, so a constructor must not use these methods. Scheduler calls pass
 * the component itself as the key, which keeps equal names on different components apart.
 */
#include "engine/core/component.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/game_object.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/scene.hpp"

namespace fo {

Transform& Component::transform() const { return owner_->transform(); }
Scene& Component::scene() const { return owner_->scene(); }
Runtime& Component::runtime() const { return owner_->scene().runtime(); }
const Time& Component::time() const { return runtime().time(); }
Random& Component::random() const { return runtime().random(); }
Log& Component::log() const { return runtime().log(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // The scene is told before the flag changes and synced after it, so the sync sees the new
    // state.
    scene().structureChanged();
    enabled_ = enabled;
    scene().syncComponent(*this);
}

std::string Component::typeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Dumps and tests name components by class alone, without namespaces.
    if (name.find('<') == std::string::npos) {
        // For fo::Door the last separator is at 2, so four characters go and Door remains.
        // Template names skip this, since their last separator may sit inside the arguments.
        size_t colon = name.rfind("::");
        if (colon != std::string::npos) name.erase(0, colon + 2);
    }
    return name;
}

// Only destruction blocks a delayed call; unlike startRoutine, an inactive object may still
// schedule one.
void Component::invoke(std::string name, float delay, std::function<void()> fn, bool unscaled) {
    if (destroyed_) return;
    runtime().scheduler().invoke(this, std::move(name), delay, std::move(fn), unscaled);
}

void Component::invokeRepeating(std::string name, float delay, float interval, std::function<void()> fn) {
    if (destroyed_) return;
    // A non-positive interval would fire every frame forever; treat it as a single call.
    runtime().scheduler().invoke(this, std::move(name), delay, std::move(fn), false, interval > 0 ? interval : -1);
}

void Component::cancelInvoke(std::string_view name) { runtime().scheduler().cancelInvoke(this, name); }
void Component::cancelInvoke() { runtime().scheduler().cancelAllInvokes(this); }
bool Component::isInvoking(std::string_view name) const { return runtime().scheduler().isInvoking(this, name); }
bool Component::isInvoking() const { return runtime().scheduler().isInvoking(this); }

RoutineId Component::startRoutine(Routine routine) {
    // Like the engines the rules are written for: an inactive object cannot start routines.
    if (destroyed_ || !owner_->activeInHierarchy()) {
        log().debug("startRoutine ignored: " + owner_->path() + " is inactive");
        // Zero tells the caller that nothing was started. The component's own enabled flag plays
        // no part in this refusal.
        return 0;
    }
    return runtime().scheduler().startRoutine(this, std::move(routine));
}

void Component::stopRoutine(RoutineId id) { runtime().scheduler().stopRoutine(this, id); }
void Component::stopAllRoutines() { runtime().scheduler().stopRoutinesOf(this); }
size_t Component::runningRoutines() const { return runtime().scheduler().routineCount(this); }
bool Component::isRoutineRunning(RoutineId id) const { return runtime().scheduler().isRoutineRunning(this, id); }

}  // namespace fo
