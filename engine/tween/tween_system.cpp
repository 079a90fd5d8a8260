/*
 * Builds value tweens and sequences, advances them each frame and frees them once they have ended.
 * New nodes go into live_, which owns them, and into byId_, which finds them by id; a tween taken
 * over by a sequence leaves live_ but keeps its id. Killing or completing merely marks a node, so
 * code further up the stack can still touch it. Memory is released by compact(), which waits until
 * no Busy guard is held. Passes over live_ that may run callbacks therefore go by index and hold a
 * Busy.
 */
#include "engine/tween/tween_system.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <iostream>

#include "engine/core/runtime.hpp"
#include "engine/tween/sequence_node.hpp"
#include "engine/tween/value_tweener.hpp"

namespace fo {

namespace detail {
template class ValueTweener<float>;
template class ValueTweener<Vec2>;
template class ValueTweener<Vec3>;
template class ValueTweener<Color>;
template class ValueTweener<Quat>;
}  // namespace detail

using detail::SequenceNode;
using detail::TweenNode;

// Handles keep a weak link to this pointer, so resetting anchor_ is enough to turn them all inert.
TweenSystem::TweenSystem() : anchor_(std::make_shared<TweenSystem*>(this)) {}

TweenSystem::~TweenSystem() {
    // Handles see the system gone before any node is freed.
    anchor_.reset();
    // The raw pointers go before their owners, so no lookup can reach a node being destroyed.
    byId_.clear();
    live_.clear();
}

TweenSystem* TweenSystem::of(Runtime& rt) {
    auto* s = rt.findSystem<TweenSystem>();
    if (!s) {
        rt.log().error("tween: this runtime has no TweenSystem; add one with rt.addSystem<TweenSystem>()");
        return nullptr;
    }
    // Attaching on each lookup gives reportError a log even before the first frame pass.
    s->attach(rt);
    return s;
}

void TweenSystem::reportError(std::string_view message) const {
    std::string line = "tween: " + std::string(message);
    if (runtime_) {
        runtime_->log().error(line);
    } else {
        std::cerr << line << '\n';
    }
}

template <Tweenable T>
TweenHandle TweenSystem::to(const TweenTarget& target, std::function<T()> get, std::function<void(T)> set, T end,
                            float duration, std::string_view kind) {
    // Picks up the runtime from the target first, so that the errors below can reach its log.
    if (!runtime_)
        if (Runtime* rt = target.runtime()) attach(*rt);
    std::string what(kind);
    if (!target.bound()) {
        reportError(what + " tween: needs a target (a game object or component) to live and die with");
        return {};
    }
    if (!get || !set) {
        reportError(what + " tween of " + target.describe() + ": needs both a getter and a setter");
        return {};
    }
    if (!ValueOps<T>::finite(end)) {
        reportError(what + " tween of " + target.describe() + ": the end value is not a finite number");
        return {};
    }
    // A tween on something already destroyed is simply never made: nothing to animate.
    if (!target.alive()) return {};
    // A bad duration is corrected rather than refused: -0.5 or NaN is logged and becomes 0, and
    // the caller still gets a working handle.
    double d = duration;
    if (!std::isfinite(duration) || duration < 0) {
        reportError(what + " tween of " + target.describe() + ": duration " + std::to_string(duration) +
                    " must be a finite number of seconds >= 0; using 0");
        d = 0;
    }
    auto node = std::make_unique<detail::ValueTweener<T>>(*this, nextId(), target, what, std::move(get),
                                                          std::move(set), end, d, defaultEase_);
    return adopt(std::move(node));
}

template TweenHandle TweenSystem::to<float>(const TweenTarget&, std::function<float()>, std::function<void(float)>,
                                            float, float, std::string_view);
template TweenHandle TweenSystem::to<Vec2>(const TweenTarget&, std::function<Vec2()>, std::function<void(Vec2)>, Vec2,
                                           float, std::string_view);
template TweenHandle TweenSystem::to<Vec3>(const TweenTarget&, std::function<Vec3()>, std::function<void(Vec3)>, Vec3,
                                           float, std::string_view);
template TweenHandle TweenSystem::to<Color>(const TweenTarget&, std::function<Color()>, std::function<void(Color)>,
                                            Color, float, std::string_view);
template TweenHandle TweenSystem::to<Quat>(const TweenTarget&, std::function<Quat()>, std::function<void(Quat)>, Quat,
                                           float, std::string_view);

// Unlike to(), an unbound target is accepted here; a bound one that is already dead yields an
// inert handle without an error.
SequenceHandle TweenSystem::sequence(const TweenTarget& target) {
    if (!runtime_)
        if (Runtime* rt = target.runtime()) attach(*rt);
    if (target.bound() && !target.alive()) return {};
    TweenId id = nextId();
    auto node = std::make_unique<SequenceNode>(*this, id, target);
    byId_[id] = node.get();
    live_.push_back(std::move(node));
    return SequenceHandle(anchor_, id);
}

TweenHandle TweenSystem::adopt(std::unique_ptr<TweenNode> node) {
    // The id and raw pointer are read before the move empties `node`. The node stays at its heap
    // address when live_ grows, so the pointer in byId_ remains valid.
    TweenId id = node->id;
    byId_[id] = node.get();
    live_.push_back(std::move(node));
    return TweenHandle(anchor_, id);
}

// May return a node that has ended but is not yet compacted, or one inside a sequence; callers
// check active() themselves.
TweenNode* TweenSystem::node(TweenId id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

TweenHandle TweenSystem::find(TweenId id) const {
    TweenNode* n = node(id);
    return n && n->active() ? TweenHandle(anchor_, id) : TweenHandle();
}

// Leaves a null slot instead of erasing, because a pass further up the stack may be walking live_
// by index. byId_ is untouched, so handles to the tween keep working. Gives null when the node is
// not in live_, as when a sequence already owns it.
std::unique_ptr<TweenNode> TweenSystem::release(TweenNode& n) {
    for (auto& p : live_)
        if (p.get() == &n) return std::move(p);  // the empty slot goes at the next compaction
    return nullptr;
}

// Drops the ids of a node and everything nested in it, since freeing a sequence frees its children
// too. Must run while the nodes still exist.
void TweenSystem::forget(TweenNode& n) {
    byId_.erase(n.id);
    if (n.isSequence()) static_cast<SequenceNode&>(n).forEachChild([this](TweenNode& c) { forget(c); });
}

void TweenSystem::compact() {
    // Skipping loses nothing: dead nodes and empty slots stay in live_ for a later call.
    if (busy_ > 0) return;
    for (auto& p : live_)
        if (p && !p->active()) forget(*p);
    std::erase_if(live_, [](const std::unique_ptr<TweenNode>& p) { return !p || !p->active(); });
}

template <class F>
void TweenSystem::guarded(TweenNode& n, const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& ex) {
        reportError(n.describe() + ": " + what + " threw: " + ex.what() + "; the tween is killed");
        // A throw out of complete() skips the line that clears this flag.
        n.completing = false;
        n.lose();
    } catch (...) {
        reportError(n.describe() + ": " + what + " threw; the tween is killed");
        n.completing = false;
        n.lose();
    }
}

// The body of guarded() is visible in this file alone; this plain function lets other files use
// it.
void TweenSystem::guardedCall(TweenNode& n, const char* what, const std::function<void()>& f) {
    guarded(n, what, f);
}

void TweenSystem::completeAndKill(TweenNode& n, bool complete) {
    if (!n.active()) return;
    if (n.parent) {
        // Inside a sequence a tween cannot jump ahead on its own; it just stops touching.
        n.kill();
        return;
    }
    // A node already inside complete() ignores this second call, and kill() below still stops it.
    // After a throw the node is already killed and kill() does nothing.
    if (complete) guarded(n, "completing", [&] { n.complete(); });
    n.kill();
}

size_t TweenSystem::killTweensOf(const TweenTarget& target, bool complete) {
    if (!target.bound()) return 0;
    Busy busy(*this);
    size_t count = 0;
    // Tweens made by the callbacks of those completed here are new and stay.
    const size_t n = live_.size();
    for (size_t i = 0; i < n; ++i) {
        TweenNode* t = live_[i].get();
        if (!t || !t->active()) continue;
        // A sequence bound to the target dies whole and counts once, however many children it
        // holds.
        if (t->target == target) {
            completeAndKill(*t, complete);
            ++count;
        } else if (t->isSequence()) {
            // A std::function, so the lambda can call itself for nested sequences. active() looks
            // up through the parents, so children of a nested sequence killed here are not counted
            // as well.
            std::function<void(TweenNode&)> still = [&](TweenNode& c) {
                if (c.active() && c.target == target) {
                    c.kill();
                    ++count;
                }
                if (c.isSequence()) static_cast<SequenceNode&>(c).forEachChild(still);
            };
            static_cast<SequenceNode*>(t)->forEachChild(still);
        }
    }
    return count;
}

bool TweenSystem::kill(TweenId id, bool complete) {
    TweenNode* n = node(id);
    if (!n || !n->active()) return false;
    Busy busy(*this);
    completeAndKill(*n, complete);
    return true;
}

size_t TweenSystem::killAll(bool complete) {
    Busy busy(*this);
    size_t count = 0;
    // The count is fixed up front, so tweens made by completion callbacks survive; ones those
    // callbacks kill are skipped and not counted.
    const size_t n = live_.size();
    for (size_t i = 0; i < n; ++i) {
        TweenNode* t = live_[i].get();
        if (!t || !t->active()) continue;
        completeAndKill(*t, complete);
        ++count;
    }
    return count;
}

size_t TweenSystem::liveCount() const {
    return static_cast<size_t>(
        std::count_if(live_.begin(), live_.end(), [](const auto& p) { return p && p->active(); }));
}

// Walks byId_ to reach children too. A sequence and its three tweens, all live and on this target,
// give 4 here, while killTweensOf would return 1.
size_t TweenSystem::liveCountOf(const TweenTarget& target) const {
    size_t count = 0;
    for (const auto& [id, n] : byId_)
        if (n->active() && n->target == target) ++count;
    return count;
}

void TweenSystem::afterRoutines(Runtime& rt) {
    attach(rt);
    // Each node in live_ picks one of the two; with a delta of 0, advance() returns at once and
    // the node stays put.
    const double scaled = rt.time().deltaTime, unscaled = rt.time().unscaledDeltaTime;
    {
        // The enclosing block ends this guard before compact(), which would otherwise return
        // without freeing.
        Busy busy(*this);
        // By index up to today's count: tweens started by callbacks join next frame, and
        // the list may grow (and move) while we walk it.
        const size_t n = live_.size();
        for (size_t i = 0; i < n; ++i) {
            TweenNode* t = live_[i].get();
            if (!t) continue;  // advance() skips the dead
            guarded(*t, "updating", [&] { t->advance(t->unscaled ? unscaled : scaled); });
        }
    }
    compact();
}

void TweenSystem::sceneLoaded(Runtime& rt, Scene&) {
    attach(rt);
    // The old scene's objects are gone: free their tweens now rather than next frame, so
    // nothing their callbacks captured outlives the scene.
    compact();
}

void TweenSystem::dump(nlohmann::json& out) const {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& p : live_) {
        if (!p || !p->active()) continue;
        nlohmann::json t;
        p->describeInto(t);
        list.push_back(std::move(t));
    }
    // Braced initialisers run left to right, so the size is read before the list is moved away.
    out["tweens"] = {{"live", list.size()}, {"list", std::move(list)}};
}

}  // namespace fo
