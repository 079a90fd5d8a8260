// Routines as C++20 coroutines:
//     Routine Blink() { while (true) { flip(); co_await wait(0.25f); } }
// Waits: wait(s) on scaled time, waitRealtime(s) on unscaled time, nextFrame(),
// waitUntil(pred) (checked once a frame), nextFixedStep() (resumes in the first frame after
// the next physics step has run: its fixedUpdates, the step and its contact callbacks), and
// co_await another Routine (runs it to its end).
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace fo {

class Scheduler;

enum class WaitKind { None, Scaled, Realtime, NextFrame, Until, Child, FixedStep };

class Routine {
public:
    struct promise_type {
        Scheduler* scheduler = nullptr;
        WaitKind kind = WaitKind::None;
        double resumeAt = 0;
        uint64_t frame = 0;
        uint64_t fixedStep = 0;  // the physics steps run when it began to wait
        std::function<bool()> until;
        std::coroutine_handle<promise_type> child;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        // Routines start lazily: the scheduler (or the awaiting parent) runs the first step.
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto c = h.promise().continuation;
                return c ? c : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Routine() { reset(); }

    void reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle handle() const { return h_; }
    bool done() const { return !h_ || h_.done(); }

    // co_await child: the child runs at once, inside the parent's scheduling, and the parent
    // resumes the moment it ends.
    struct ChildAwaiter;
    ChildAwaiter operator co_await() && noexcept;

private:
    Handle h_;
};

struct Routine::ChildAwaiter {
    Routine child;
    bool await_ready() const noexcept { return child.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept {
        Handle h = child.handle();
        auto& cp = h.promise();
        cp.scheduler = parent.promise().scheduler;
        cp.continuation = parent;
        parent.promise().kind = WaitKind::Child;
        parent.promise().child = h;
        return h;
    }
    void await_resume() {
        Handle h = child.handle();
        if (h) {
            auto err = h.promise().error;
            if (err) std::rethrow_exception(err);
        }
    }
};

inline Routine::ChildAwaiter Routine::operator co_await() && noexcept { return ChildAwaiter{std::move(*this)}; }

// Awaitables. Each records what the routine waits for; the scheduler checks it each frame.
struct WaitSeconds {
    float seconds;
    bool realtime;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
struct WaitNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
struct WaitFixedStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const { return predicate && predicate(); }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

inline WaitSeconds wait(float seconds) { return {seconds, false}; }
inline WaitSeconds waitRealtime(float seconds) { return {seconds, true}; }
inline WaitNextFrame nextFrame() { return {}; }
inline WaitFixedStep nextFixedStep() { return {}; }
inline WaitUntil waitUntil(std::function<bool()> predicate) { return {std::move(predicate)}; }

}  // namespace fo
