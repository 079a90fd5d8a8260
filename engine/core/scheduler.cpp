/*
 * Keeps a scaled clock, an unscaled clock and a frame count, and on each tick runs the delayed
 * calls that have come due, then resumes the routines whose wait is over. When a routine awaits,
 * the matching await_suspend records in its promise what it waits for, and ready() later compares
 * that record with the clocks and counters. Cancelling a call or stopping a routine mid-callback
 * only marks its entry; the lists are pruned at fixed points in tick. advance has to come before
 * tick in a frame, since due times are measured against the clocks it moves.
 */
#include "engine/core/scheduler.hpp"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/core/component.hpp"
#include "engine/core/log.hpp"

namespace fo {

namespace {
// Float frame times add up with rounding; a call due "now" must not slip a frame.
constexpr double kDueSlack = 1e-6;
}  // namespace

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.kind = realtime ? WaitKind::Realtime : WaitKind::Scaled;
    // The wait is stored as an absolute time on the chosen clock: 0.25 s begun at 1.0 ends at
    // 1.25, however many frames lie between.
    double now = p.scheduler ? (realtime ? p.scheduler->unscaledClock() : p.scheduler->scaledClock()) : 0;
    p.resumeAt = now + seconds;
}

void WaitNextFrame::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.kind = WaitKind::NextFrame;
    // ready() wants a frame later than this one, so a wait begun during a tick cannot end in that
    // same tick.
    p.frame = p.scheduler ? p.scheduler->frame() : 0;
}

void WaitFixedStep::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.kind = WaitKind::FixedStep;
    p.fixedStep = p.scheduler ? p.scheduler->fixedSteps() : 0;
}

void WaitUntil::await_suspend(Routine::Handle h) {
    auto& p = h.promise();
    p.kind = WaitKind::Until;
    p.until = std::move(predicate);
    // The predicate is first asked in a later frame, even if it would already hold now.
    p.frame = p.scheduler ? p.scheduler->frame() : 0;
}

Scheduler::~Scheduler() {
    // Frames may hold lambdas that touch their owners; owners are gone by now, so only
    // destroy, never resume.
    routines_.clear();
}

void Scheduler::advance(double scaledDelta, double unscaledDelta) {
    scaled_ += scaledDelta;
    unscaled_ += unscaledDelta;
    ++frame_;
}

bool Scheduler::ownerGone(const Handle<Component>& owner, bool owned) const {
    // A null handle alone cannot tell "no owner was given" from "the owner has been destroyed".
    // The flag does, so calls that belong to the runtime still fire.
    return owned && !owner;
}

void Scheduler::invoke(Component* owner, std::string name, double delay, std::function<void()> fn,
                       bool unscaled, double repeatInterval) {
    InvokeEntry e;
    e.owner = Handle<Component>(owner);
    e.owned = owner != nullptr;
    e.name = std::move(name);
    // A negative delay counts as 0, which makes the call due at the next tick that collects due
    // calls, not at once.
    e.due = (unscaled ? unscaled_ : scaled_) + std::max(0.0, delay);
    e.interval = repeatInterval;
    e.unscaled = unscaled;
    e.order = nextOrder_++;
    e.fn = std::move(fn);
    (tickingInvokes_ ? addedInvokes_ : invokes_).push_back(std::move(e));
}

void Scheduler::cancelInvoke(const Component* owner, std::string_view name) {
    Handle<Component> h(owner);
    for (auto* list : {&invokes_, &addedInvokes_})
        for (auto& e : *list)
            if (e.owner == h && e.name == name) e.cancelled = true;
}

void Scheduler::cancelAllInvokes(const Component* owner) {
    Handle<Component> h(owner);
    for (auto* list : {&invokes_, &addedInvokes_})
        for (auto& e : *list)
            if (e.owner == h) e.cancelled = true;
}

bool Scheduler::isInvoking(const Component* owner, std::string_view name) const {
    Handle<Component> h(owner);
    for (const auto* list : {&invokes_, &addedInvokes_})
        for (const auto& e : *list)
            if (!e.cancelled && e.owner == h && e.name == name) return true;
    return false;
}

bool Scheduler::isInvoking(const Component* owner) const {
    Handle<Component> h(owner);
    for (const auto* list : {&invokes_, &addedInvokes_})
        for (const auto& e : *list)
            if (!e.cancelled && e.owner == h) return true;
    return false;
}

size_t Scheduler::pendingInvokes() const {
    size_t n = 0;
    for (const auto* list : {&invokes_, &addedInvokes_})
        for (const auto& e : *list) n += !e.cancelled && !ownerGone(e.owner, e.owned);
    return n;
}

// Runs the routine up to its first wait before returning. The id stays valid to ask about even if
// the routine ended in that step; 0 means it was already done and nothing was started, as real ids
// begin at 1.
uint64_t Scheduler::startRoutine(Component* owner, Routine routine) {
    if (routine.done()) return 0;
    auto entry = std::make_unique<RoutineEntry>();
    entry->owner = Handle<Component>(owner);
    entry->owned = owner != nullptr;
    entry->id = nextRoutineId_++;
    entry->routine = std::move(routine);
    // Must be set before the first resume: the waits read the clocks and counters through it.
    entry->routine.handle().promise().scheduler = this;
    RoutineEntry& ref = *entry;
    routines_.push_back(std::move(entry));
    resume(ref, ref.routine.handle());
    if (ref.routine.done() || ref.stopped) {
        if (!ref.running) ref.routine.reset();
    }
    return ref.id;
}

void Scheduler::stopRoutine(const Component* owner, uint64_t id) {
    Handle<Component> h(owner);
    for (auto& e : routines_)
        if (e->id == id && e->owner == h) {
            e->stopped = true;
            // A coroutine that is executing must not have its frame destroyed, so a running one is
            // only marked and its frame is freed after its step returns.
            if (!e->running) e->routine.reset();
        }
}

void Scheduler::stopRoutinesOf(const Component* owner) {
    Handle<Component> h(owner);
    // The owned check keeps ownerless routines out of this even when the owner passed in is null.
    for (auto& e : routines_)
        if (e->owned && e->owner == h) {
            e->stopped = true;
            // A routine stopping itself finishes its current step and is freed afterwards.
            if (!e->running) e->routine.reset();
        }
}

size_t Scheduler::routineCount(const Component* owner) const {
    Handle<Component> h(owner);
    size_t n = 0;
    for (const auto& e : routines_) n += e->owner == h && !e->stopped && !e->routine.done();
    return n;
}

bool Scheduler::isRoutineRunning(const Component* owner, uint64_t id) const {
    Handle<Component> h(owner);
    for (const auto& e : routines_)
        if (e->owner == h && e->id == id) return !e->stopped && !e->routine.done();
    return false;
}

size_t Scheduler::liveRoutines() const {
    size_t n = 0;
    for (const auto& e : routines_) n += !e->stopped && !e->routine.done();
    return n;
}

std::vector<Handle<Component>> Scheduler::routineOwners() const {
    std::vector<Handle<Component>> out;
    for (const auto& e : routines_)
        if (e->owned && !e->stopped && !e->routine.done()) out.push_back(e->owner);
    return out;
}

bool Scheduler::ready(Routine::Handle h) const {
    const auto& p = h.promise();
    switch (p.kind) {
        case WaitKind::None: return true;
        // With the slack of 1e-6, a wait due at 0.5 is over when the clock reads 0.4999995.
        case WaitKind::Scaled: return scaled_ + kDueSlack >= p.resumeAt;
        case WaitKind::Realtime: return unscaled_ + kDueSlack >= p.resumeAt;
        case WaitKind::NextFrame: return frame_ > p.frame;
        case WaitKind::Until: return frame_ > p.frame && (!p.until || p.until());
        case WaitKind::FixedStep: return fixedSteps_ > p.fixedStep;
        // The tick does not wake a routine through its wait on a child; it looks for the innermost
        // unfinished child and resumes that.
        case WaitKind::Child: return false;
    }
    return false;
}

void Scheduler::resume(RoutineEntry& entry, Routine::Handle h) {
    entry.running = true;
    ++running_;
    // Clears the finished wait first; the next co_await inside the step writes a new one.
    h.promise().kind = WaitKind::None;
    h.resume();
    --running_;
    entry.running = false;
    auto root = entry.routine.handle();
    // Errors are read from the outermost routine, once it has ended, and cleared after logging so
    // that they are reported once.
    if (root && root.done() && root.promise().error) {
        try {
            std::rethrow_exception(root.promise().error);
        } catch (const std::exception& ex) {
            log_.error(std::string("routine ended by an exception: ") + ex.what());
        } catch (...) {
            log_.error("routine ended by an unknown exception");
        }
        root.promise().error = nullptr;
    }
}

void Scheduler::tick() {
    // Delayed calls, in the order they fell due.
    tickingInvokes_ = true;
    std::vector<size_t> due;
    // Due calls are gathered as indices before any callback runs. Calls added meanwhile go to
    // addedInvokes_, so invokes_ neither grows nor shifts and the indices hold.
    for (size_t i = 0; i < invokes_.size(); ++i) {
        auto& e = invokes_[i];
        if (e.cancelled) continue;
        if (ownerGone(e.owner, e.owned)) {
            e.cancelled = true;
            continue;
        }
        double clock = e.unscaled ? unscaled_ : scaled_;
        if (clock + kDueSlack >= e.due) due.push_back(i);
    }
    std::sort(due.begin(), due.end(), [&](size_t a, size_t b) {
        const auto &x = invokes_[a], &y = invokes_[b];
        // std::sort is not stable, so calls due at the same time need the creation order to run
        // first come, first served.
        return x.due != y.due ? x.due < y.due : x.order < y.order;
    });
    for (size_t i : due) {
        auto& e = invokes_[i];
        // Checked again because an earlier callback in this tick may have cancelled this call or
        // destroyed its owner.
        if (e.cancelled || ownerGone(e.owner, e.owned)) continue;
        if (e.interval > 0) {
            // Counted from the old due time, not from the clock, so late frames do not add up to
            // drift. One tick fires a repeating call once at most: with an interval of 0.1, a call
            // due at 0.1 that runs at 0.13 is next due at 0.2.
            e.due += e.interval;
        } else {
            e.cancelled = true;  // fired
        }
        // Copy: the callback may cancel or add calls, which must not disturb this one.
        auto fn = e.fn;
        try {
            if (fn) fn();
        } catch (const std::exception& ex) {
            // Only this run is lost: a repeating call that threw stays scheduled, and the
            // remaining due calls still run.
            log_.error("delayed call '" + e.name + "' threw: " + ex.what());
        } catch (...) {
            log_.error("delayed call '" + e.name + "' threw");
        }
    }
    tickingInvokes_ = false;
    std::erase_if(invokes_, [](const InvokeEntry& e) { return e.cancelled; });
    for (auto& e : addedInvokes_) invokes_.push_back(std::move(e));
    addedInvokes_.clear();

    // Routines: resume the innermost awaited step of each.
    size_t count = routines_.size();
    // The count is taken beforehand, so routines started during this loop, which have already run
    // their first step, wait for the next tick. Entries live on the heap, so the reference
    // survives growth of the vector.
    for (size_t i = 0; i < count; ++i) {
        RoutineEntry& entry = *routines_[i];
        if (entry.stopped || entry.routine.done()) continue;
        if (ownerGone(entry.owner, entry.owned)) {
            entry.stopped = true;
            continue;
        }
        Routine::Handle h = entry.routine.handle();
        while (h.promise().kind == WaitKind::Child && h.promise().child && !h.promise().child.done())
            h = h.promise().child;
        if (!ready(h)) continue;
        resume(entry, h);
    }
    compact();
}

void Scheduler::compact() {
    // While a routine is inside a step, resume and perhaps startRoutine still hold references to
    // entries, so nothing may be erased.
    if (running_ > 0) return;
    std::erase_if(routines_, [](const std::unique_ptr<RoutineEntry>& e) {
        return !e->running && (e->stopped || e->routine.done());
    });
}

}  // namespace fo
