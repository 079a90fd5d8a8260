// The tween system: owns every live tween and sequence and advances them once a frame,
// after update and routines (so a tween started in update moves that same frame). Add it
// once with rt.addSystem<TweenSystem>(); games start tweens through tweens.hpp.
//
// Lifetime rules: every tween is bound to a target and dies with it; kill / complete /
// restart are safe from inside any tween callback, including the tween's own; tweens
// started from a callback of this frame's tween pass begin moving on the next frame.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/system.hpp"
#include "engine/tween/ease.hpp"
#include "engine/tween/tween_handle.hpp"
#include "engine/tween/tween_target.hpp"
#include "engine/tween/value_ops.hpp"

namespace fo {

class Runtime;

namespace detail {
class TweenNode;
class SequenceNode;
}  // namespace detail

class TweenSystem : public System {
public:
    TweenSystem();
    ~TweenSystem() override;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    // The runtime's tween system; logs an error saying how to add one when it has none.
    static TweenSystem* of(Runtime& rt);

    // A tween of any value through a getter and a setter. Both are called only while
    // `target` is alive, so they may hold raw pointers into it. `duration` is seconds
    // (or units per second once setSpeedBased is asked for).
    template <Tweenable T>
    TweenHandle to(const TweenTarget& target, std::function<T()> get, std::function<void(T)> set, T end,
                   float duration, std::string_view kind = "value");
    // An empty sequence; unbound ones die only by kill or complete.
    SequenceHandle sequence(const TweenTarget& target = {});

    // Kills the tweens and sequences bound to `target`, completing them first if asked
    // (their onComplete runs, while the target is still alive). Tweens of that target
    // inside other sequences go still; the sequence plays on. Returns how many.
    size_t killTweensOf(const TweenTarget& target, bool complete = false);
    bool kill(TweenId id, bool complete = false);
    size_t killAll(bool complete = false);
    TweenHandle find(TweenId id) const;

    // Live free-standing tweens and sequences (a sequence counts once).
    size_t liveCount() const;
    // Live tweens bound to `target`, inside sequences too.
    size_t liveCountOf(const TweenTarget& target) const;

    // The curve new tweens get. OutQuad, as is usual for game tweening, unless changed.
    void setDefaultEase(Ease ease) { defaultEase_ = ease; }
    Ease defaultEase() const { return defaultEase_; }

    void afterRoutines(Runtime& rt) override;
    void sceneLoaded(Runtime& rt, Scene& scene) override;
    void dump(nlohmann::json& out) const override;

    // Module internals, used by handles and nodes.
    detail::TweenNode* node(TweenId id) const;
    void reportError(std::string_view message) const;
    void attach(Runtime& rt) { runtime_ = &rt; }

private:
    friend class TweenHandleBase;
    friend class SequenceHandle;
    friend class TweenHandle;

    // While > 0 some tween code is on the stack, so no node may be freed.
    struct Busy {
        explicit Busy(TweenSystem& s) : system(s) { ++system.busy_; }
        ~Busy() { --system.busy_; }
        TweenSystem& system;
    };

    TweenHandle adopt(std::unique_ptr<detail::TweenNode> node);
    TweenId nextId() { return nextId_++; }
    // Takes a free-standing node out of the frame list, for a sequence to own.
    std::unique_ptr<detail::TweenNode> release(detail::TweenNode& node);
    void forget(detail::TweenNode& node);
    void compact();
    void completeAndKill(detail::TweenNode& node, bool complete);
    // Runs tween code that may throw from a user getter or setter; a throw kills the tween.
    template <class F>
    void guarded(detail::TweenNode& node, const char* what, F&& f);
    void guardedCall(detail::TweenNode& node, const char* what, const std::function<void()>& f);

    std::vector<std::unique_ptr<detail::TweenNode>> live_;
    std::unordered_map<TweenId, detail::TweenNode*> byId_;
    std::shared_ptr<TweenSystem*> anchor_;  // handles hold it weakly, so they outlive us safely
    Runtime* runtime_ = nullptr;
    TweenId nextId_ = 1;
    int busy_ = 0;
    Ease defaultEase_ = Ease::OutQuad;
};

extern template TweenHandle TweenSystem::to<float>(const TweenTarget&, std::function<float()>,
                                                   std::function<void(float)>, float, float, std::string_view);
extern template TweenHandle TweenSystem::to<Vec2>(const TweenTarget&, std::function<Vec2()>, std::function<void(Vec2)>,
                                                  Vec2, float, std::string_view);
extern template TweenHandle TweenSystem::to<Vec3>(const TweenTarget&, std::function<Vec3()>, std::function<void(Vec3)>,
                                                  Vec3, float, std::string_view);
extern template TweenHandle TweenSystem::to<Color>(const TweenTarget&, std::function<Color()>,
                                                   std::function<void(Color)>, Color, float, std::string_view);
extern template TweenHandle TweenSystem::to<Quat>(const TweenTarget&, std::function<Quat()>, std::function<void(Quat)>,
                                                  Quat, float, std::string_view);

}  // namespace fo
