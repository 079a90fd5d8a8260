// Delayed calls and routines, owned by components. Both run after update, in the order
// they fall due. A component's calls and routines die with it; its routines also stop
// when its object is deactivated.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"

namespace fo {

class Component;
class Log;

class Scheduler {
public:
    explicit Scheduler(Log& log) : log_(log) {}
    ~Scheduler();

    // Clocks: advanced once a frame by the runtime, before anything runs.
    void advance(double scaledDelta, double unscaledDelta);
    double scaledClock() const { return scaled_; }
    double unscaledClock() const { return unscaled_; }
    uint64_t frame() const { return frame_; }
    // Physics steps: counted by the runtime after each one, for routines that wait for one.
    void fixedStepDone() { ++fixedSteps_; }
    uint64_t fixedSteps() const { return fixedSteps_; }

    // A null owner means the call belongs to the runtime itself (e.g. a timed destroy).
    void invoke(Component* owner, std::string name, double delay, std::function<void()> fn,
                bool unscaled = false, double repeatInterval = -1);
    void cancelInvoke(const Component* owner, std::string_view name);
    void cancelAllInvokes(const Component* owner);
    bool isInvoking(const Component* owner, std::string_view name) const;
    bool isInvoking(const Component* owner) const;

    uint64_t startRoutine(Component* owner, Routine routine);
    void stopRoutine(const Component* owner, uint64_t id);
    void stopRoutinesOf(const Component* owner);
    size_t routineCount(const Component* owner) const;
    // Whether the owner's routine `id` is still running (false once it ended or was stopped).
    bool isRoutineRunning(const Component* owner, uint64_t id) const;

    // Runs what fell due: delayed calls first, then routines.
    void tick();

    size_t pendingInvokes() const;
    size_t liveRoutines() const;
    // Owners of live routines, for invariant checks (a routine of an inactive object).
    std::vector<Handle<Component>> routineOwners() const;

private:
    struct InvokeEntry {
        Handle<Component> owner;
        bool owned = false;
        std::string name;
        double due = 0;
        double interval = -1;
        bool unscaled = false;
        bool cancelled = false;
        uint64_t order = 0;
        std::function<void()> fn;
    };
    struct RoutineEntry {
        Handle<Component> owner;
        bool owned = false;
        uint64_t id = 0;
        Routine routine;
        bool stopped = false;
        bool running = false;
    };

    bool ownerGone(const Handle<Component>& owner, bool owned) const;
    bool ready(Routine::Handle innermost) const;
    void resume(RoutineEntry& entry, Routine::Handle h);
    void compact();

    Log& log_;
    double scaled_ = 0, unscaled_ = 0;
    uint64_t frame_ = 0;
    uint64_t fixedSteps_ = 0;
    uint64_t nextOrder_ = 1;
    uint64_t nextRoutineId_ = 1;
    std::vector<InvokeEntry> invokes_;
    std::vector<InvokeEntry> addedInvokes_;
    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    bool tickingInvokes_ = false;
    int running_ = 0;
};

}  // namespace fo
