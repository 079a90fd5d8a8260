/*
 * Runs an animation state machine on a game object. Each update moves the current state's clock
 * forward, fires the clip events passed on the way, writes the pose, and then takes at most one
 * transition. Entering a state looks up its clip, binds each track to a target object and poses it
 * at once. Event handlers and pose writes can run code that enters another state, so enterState
 * raises generation_, and loops that call out compare it before going on. A controller must be set
 * before parameters or play() are used.
 */
#include "engine/effects/animator.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"
#include "engine/effects/color_target.hpp"
#include "engine/effects/crossed_moments.hpp"
#include "engine/graphics/renderer2d.hpp"

namespace fo {

namespace {

// Frame times are float sums: 18 frames of 1/60 s can land a hair short of 0.3. Shifting
// every window by the same small slack lets such a frame count as reaching the moment,
// while consecutive windows still tile exactly, so nothing fires twice.
constexpr double kTimeSlack = 1e-6;

const char* parameterTypeName(ParameterType t) {
    switch (t) {
        case ParameterType::Trigger: return "trigger";
        case ParameterType::Bool: return "bool";
        case ParameterType::Int: return "int";
        case ParameterType::Float: return "float";
    }
    return "?";
}

bool isColorProperty(AnimatedProperty p) { return p == AnimatedProperty::Color || p == AnimatedProperty::Alpha; }

}  // namespace

// Wraps the controller for this animator alone; the shared_ptr overload lets several animators use
// one immutable controller.
void Animator::setController(AnimatorController controller) {
    setController(std::make_shared<const AnimatorController>(std::move(controller)));
}

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    if (!controller) throw std::invalid_argument("Animator on '" + gameObject().path() + "': the controller is null");
    // Runs before any member changes, so a controller that fails validation leaves the previous
    // one playing.
    controller->validate();
    controller_ = std::move(controller);
    values_.clear();
    // values_ runs parallel to the controller's parameters: the index from requireParameter is
    // valid for both.
    for (const AnimatorParameter& p : controller_->parameters()) values_.push_back(p.defaultValue);
    current_ = -1;
    // The old pointer came from the previous controller, which may just have been released.
    clip_ = nullptr;
    // While the animator is off no state is entered, and current_ stays -1 until onEnable enters
    // the default state.
    if (isActiveAndEnabled()) enterState(controller_->stateIndex(controller_->defaultStateName()), 0);
}

// Turns a parameter name into its index in values_, and throws if there is no controller, no such
// name, or a different type. `call` is the public method's name, so a message reads like
// "setBool('Run'): it is a trigger, not a bool" after the object's path.
size_t Animator::requireParameter(std::string_view name, ParameterType type, const char* call) const {
    std::string where = "Animator on '" + gameObject().path() + "': " + call + "('" + std::string(name) + "')";
    if (!controller_) throw std::invalid_argument(where + " before setController");
    int i = controller_->parameterIndex(name);
    if (i < 0) throw std::invalid_argument(where + ": no such parameter");
    ParameterType actual = controller_->parameters()[size_t(i)].type;
    if (actual != type) {
        throw std::invalid_argument(where + ": it is a " + parameterTypeName(actual) + ", not a " + parameterTypeName(type));
    }
    return size_t(i);
}

// The trigger stays set until a transition uses it, resetTrigger clears it, or the animator is
// enabled again or given a controller.
void Animator::setTrigger(std::string_view name) { values_[requireParameter(name, ParameterType::Trigger, "setTrigger")] = 1; }
void Animator::resetTrigger(std::string_view name) {
    values_[requireParameter(name, ParameterType::Trigger, "resetTrigger")] = 0;
}
bool Animator::isTriggerSet(std::string_view name) const {
    return values_[requireParameter(name, ParameterType::Trigger, "isTriggerSet")] != 0;
}
void Animator::setBool(std::string_view name, bool value) {
    values_[requireParameter(name, ParameterType::Bool, "setBool")] = value ? 1.0f : 0.0f;
}
bool Animator::getBool(std::string_view name) const { return values_[requireParameter(name, ParameterType::Bool, "getBool")] != 0; }
void Animator::setInt(std::string_view name, int value) {
    // Stored as a float, so whole numbers are exact only up to 16777216 in size; 16777217 reads
    // back as 16777216.
    values_[requireParameter(name, ParameterType::Int, "setInt")] = float(value);
}
int Animator::getInt(std::string_view name) const {
    return int(std::lround(values_[requireParameter(name, ParameterType::Int, "getInt")]));
}
void Animator::setFloat(std::string_view name, float value) {
    values_[requireParameter(name, ParameterType::Float, "setFloat")] = value;
}
float Animator::getFloat(std::string_view name) const { return values_[requireParameter(name, ParameterType::Float, "getFloat")]; }

// Enters the state even if it is already current, which restarts it. `normalized` is a fraction of
// the clip: 0.5 on a 2 s clip starts at 1 s. Negative values count as 0, and a state without a
// clip starts at 0.
void Animator::play(std::string_view stateName, float normalized) {
    std::string where = "Animator on '" + gameObject().path() + "': play('" + std::string(stateName) + "')";
    if (!controller_) throw std::invalid_argument(where + " before setController");
    int i = controller_->stateIndex(stateName);
    if (i < 0) throw std::invalid_argument(where + ": no such state");
    const AnimationClip* clip = controller_->findClip(controller_->states()[size_t(i)].clip);
    enterState(i, clip ? double(std::max(0.0f, normalized)) * clip->length : 0);
}

const std::string& Animator::currentState() const {
    // A static empty string, so the returned reference stays valid when no state has been entered.
    static const std::string none;
    return current_ < 0 ? none : state().name;
}

// Keeps growing past 1: a looping clip halfway through its third pass gives 2.5, and a finished
// one-shot goes on counting too. A state without a clip reports 1, as if finished.
float Animator::normalizedTime() const {
    if (current_ < 0) return 0;
    return clip_ ? float(stateTime_ / clip_->length) : 1.0f;
}

void Animator::onEvent(std::string name, std::function<void()> handler) {
    // An empty function is refused at registration, where the caller can be found, and not later
    // when the event fires.
    if (!handler) throw std::invalid_argument("Animator on '" + gameObject().path() + "': empty handler for '" + name + "'");
    handlers_.emplace(std::move(name), std::move(handler));
}

void Animator::onEnable() {
    // Nothing to enter yet; setController enters the default state itself when the animator is
    // already on.
    if (!controller_) return;
    // Coming back on, an animator starts over from its default state, as if freshly made;
    // triggers set while it was off are forgotten rather than fired late.
    for (size_t i = 0; i < values_.size(); ++i)
        if (controller_->parameters()[i].type == ParameterType::Trigger) values_[i] = 0;
    enterState(controller_->stateIndex(controller_->defaultStateName()), 0);
}

// Makes a state current. The generation rises before the pose is written, so a loop further up the
// call stack sees the change and stops using the old clip and bindings.
void Animator::enterState(int index, double time) {
    current_ = index;
    ++generation_;
    clip_ = state().clip.empty() ? nullptr : controller_->findClip(state().clip);
    stateTime_ = time;
    // Marks that the events at moment 0 are still to fire. Starting partway through, as play()
    // can, leaves them out.
    freshEntry_ = time <= 0;
    // Times are copied in the order of the clip's events, so an index into this list also finds
    // the event's name.
    eventTimes_.clear();
    if (clip_)
        for (const AnimationEvent& e : clip_->events) eventTimes_.push_back(e.time);
    bindClip();
    // Posed here so that the new state shows at once and not only after the next update.
    applyPose(time);
}

// Resolves each track to its target, with binding i belonging to track i. A track whose target is
// missing keeps its slot but stays unbound, and applyPose skips it. Paths are looked up only on
// entering a state, so a child added later is found at the next entry.
void Animator::bindClip() {
    bindings_.assign(clip_ ? clip_->tracks.size() : 0, Binding{});
    for (size_t i = 0; i < bindings_.size(); ++i) {
        const AnimationTrack& track = clip_->tracks[i];
        Binding& b = bindings_[i];
        GameObject* target = track.path.empty() ? &gameObject() : gameObject().find(track.path);
        if (!target) {
            reportOnce("Animator on '" + gameObject().path() + "': clip '" + clip_->name + "' animates '" + track.path +
                       "', which is not a child of it");
            continue;
        }
        // A handle is kept so that applyPose can notice when the object is gone.
        b.object = target->handle();
        if (isColorProperty(track.property)) {
            // The first live ColorTarget on the object wins; a Renderer2D is used only when there
            // is none. The handle of the same component is stored beside the raw pointer.
            for (size_t c = 0; c < target->componentCount() && !b.colorTarget; ++c) {
                Component* comp = target->component(c);
                if (comp->isDestroyed()) continue;
                if (auto* t = dynamic_cast<ColorTarget*>(comp)) {
                    b.colorTarget = t;
                    b.colorComponent = comp->handle();
                }
            }
            if (!b.colorTarget) {
                if (auto* r = target->getComponent<Renderer2D>()) {
                    b.renderer = r;
                    b.colorComponent = r->handle();
                }
            }
            if (!b.colorComponent) {
                reportOnce("Animator on '" + gameObject().path() + "': clip '" + clip_->name + "' colours '" +
                           target->path() + "', which has no renderer or colour target");
                continue;
            }
        }
        b.bound = true;
    }
}

void Animator::applyPose(double time) {
    if (!clip_) return;
    // For a 1 s clip, time 2.25 shows 0.25 when looping and the final pose at 1 otherwise.
    float t = clip_->loop ? mathf::repeat(float(time), clip_->length) : float(std::min<double>(time, clip_->length));
    // A one-shot clip that has reached its end within the slack shows its last pose exactly.
    if (!clip_->loop && time + kTimeSlack >= clip_->length) t = clip_->length;
    const uint64_t generation = generation_;
    // The colour and active writes can run code that enters another state and refills bindings_,
    // so the generation is compared before the next track is touched.
    for (size_t i = 0; i < bindings_.size() && generation == generation_; ++i) {
        const Binding& b = bindings_[i];
        GameObject* object = b.object.get();
        if (!b.bound || !object) continue;
        const AnimationTrack& track = clip_->tracks[i];
        AnimValue v = track.sample(t);
        Transform& tr = object->transform();
        switch (track.property) {
            case AnimatedProperty::LocalPosition:
                // z is left as it is, so a clip does not disturb depth.
                tr.localPosition.x = v.x;
                tr.localPosition.y = v.y;
                break;
            case AnimatedProperty::LocalRotationZ: tr.setLocalRotationZ(v.x); break;
            case AnimatedProperty::LocalScale:
                tr.localScale.x = v.x;
                tr.localScale.y = v.y;
                break;
            case AnimatedProperty::Color:
            case AnimatedProperty::Alpha: {
                // The raw pointers below are used only after this handle tests true.
                if (!b.colorComponent) break;
                Color c = b.colorTarget ? b.colorTarget->getColor() : b.renderer->getColor();
                // Tracks apply in clip order, so on one target an Alpha track after a Color track
                // sets the final alpha, while the reverse order lets the colour's own alpha win.
                c = track.property == AnimatedProperty::Color ? v.color() : c.withAlpha(v.x);
                if (b.colorTarget)
                    b.colorTarget->setColor(c);
                else
                    b.renderer->setColor(c);
                break;
            }
            case AnimatedProperty::Active:
                // Writing the same flag again would still walk the subtree; skip it.
                if (object->activeSelf() != v.flag()) object->setActive(v.flag());
                break;
        }
    }
}

void Animator::update() {
    if (!controller_ || current_ < 0) return;
    // Unscaled time keeps the animation running while timeScale is 0.
    float dt = updateMode == UpdateMode::Unscaled ? time().unscaledDeltaTime : time().deltaTime;
    // A negative animator speed is treated as 0, which holds the clock still; the state's own
    // speed then multiplies the result.
    advance(double(dt) * std::max(0.0f, speed) * state().speed);
}

void Animator::advance(double delta) {
    // A start of -1 lies before moment 0, so events placed at 0 fall inside the first window.
    double from = freshEntry_ ? -1.0 : stateTime_;
    freshEntry_ = false;
    double to = stateTime_ + delta;
    // Stored before the events fire, so a handler that asks for normalizedTime() gets this frame's
    // time.
    stateTime_ = to;
    const uint64_t generation = generation_;
    // If a handler entered another state or turned the animator off, `to` no longer belongs to the
    // current state, so neither pose nor transitions may use it.
    if (!fireEvents(from, to) || generation != generation_ || !isActiveAndEnabled()) return;
    applyPose(to);
    if (generation != generation_) return;

    // One transition a frame at most: a chain of instant transitions shows each state for
    // a frame instead of spinning.
    auto exitOk = [&](const AnimatorTransition& t) { return !t.exitTime || exitTimeReached(*t.exitTime, from, to); };
    const AnimatorTransition* chosen = nullptr;
    // Transitions from any state are tried before the current state's own, and in both passes the
    // first match in list order wins.
    for (const AnimatorTransition& t : controller_->transitions()) {
        if (t.from != kAnyState) continue;
        // Without this, a condition that stays true would restart the state on each update.
        if (t.to == state().name && !t.canTransitionToSelf) continue;
        if (exitOk(t) && conditionsHold(t)) {
            chosen = &t;
            break;
        }
    }
    if (!chosen) {
        for (const AnimatorTransition& t : controller_->transitions()) {
            if (t.from == state().name && exitOk(t) && conditionsHold(t)) {
                chosen = &t;
                break;
            }
        }
    }
    if (!chosen) return;
    // A trigger is used up by the transition it fired, and only by that one.
    for (const AnimatorCondition& c : chosen->conditions) {
        // Cleared before the new state is entered, so a trigger set by code that runs during entry
        // is kept for a later transition.
        size_t p = size_t(controller_->parameterIndex(c.parameter));
        if (controller_->parameters()[p].type == ParameterType::Trigger) values_[p] = 0;
    }
    enterState(controller_->stateIndex(chosen->to), 0);
    // The new state's moment-0 events belong to this frame, the one that entered it.
    freshEntry_ = false;
    // The window stops at 0 plus the slack, just where the next advance begins; with the fresh
    // flag cleared, these events are not fired again.
    fireEvents(-1.0, 0.0);
}

// Tells whether the frame from fromTime to toTime satisfies an exit time given in clip lengths.
// With no clip there is nothing to wait for.
bool Animator::exitTimeReached(float exitTime, double fromTime, double toTime) const {
    if (!clip_) return true;
    double len = clip_->length;
    double prev = (fromTime + kTimeSlack) / len, now = (toTime + kTimeSlack) / len;
    // On a loop, an exit time below 1 is met once per pass, and only in the frame that crosses it.
    // With 0.75, a frame from 0.8 to 1.7 looks for 1.75 and fails, and the next, from 1.7 to 1.76,
    // succeeds. The floor of 0 on k covers the -1 start of a fresh state.
    if (clip_->loop && exitTime < 1) {
        // The first pass point after where this frame began; met if the frame reached it.
        double k = std::max(0.0, std::floor(prev - exitTime) + 1);
        return k + exitTime <= now;
    }
    // Once reached, this stays true, so a condition that comes true later can still fire the
    // transition. On a loop, 2.5 means two and a half passes in total.
    return now >= exitTime;
}

// Every condition must hold, and an empty list passes, which leaves the exit time alone to decide.
// Parameter names must be known to the controller, since the index is used unchecked.
bool Animator::conditionsHold(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        float v = values_[size_t(controller_->parameterIndex(c.parameter))];
        bool ok = false;
        switch (c.mode) {
            case ConditionMode::If: ok = v != 0; break;
            case ConditionMode::IfNot: ok = v == 0; break;
            case ConditionMode::Greater: ok = v > c.threshold; break;
            case ConditionMode::Less: ok = v < c.threshold; break;
            // Both sides are rounded, so a float parameter at 2.4 equals a threshold of 2.
            case ConditionMode::Equals: ok = std::lround(v) == std::lround(c.threshold); break;
            case ConditionMode::NotEqual: ok = std::lround(v) != std::lround(c.threshold); break;
        }
        if (!ok) return false;
    }
    return true;
}

// Fires the current clip's events between the two times and returns false if a handler cut the
// walk short. Having nothing to fire counts as a full walk.
bool Animator::fireEvents(double from, double to) {
    if (!clip_ || eventTimes_.empty()) return true;
    const uint64_t generation = generation_;
    // Keeps the clip the walk began with, because a handler may change clip_.
    const AnimationClip* clip = clip_;
    return forEachCrossedMoment(eventTimes_, from + kTimeSlack, to + kTimeSlack, clip->length, clip->loop,
                                [&](size_t i) {
                                    fireEvent(clip->events[i].name);
                                    // A handler that switched state or turned us off ends the walk.
                                    return generation == generation_ && isActiveAndEnabled();
                                });
}

// Delivers one event first to the handlers registered under its name, then to the live components
// of this object that implement AnimationEventHandler. Exceptions are logged here, so one failing
// handler does not keep the others from hearing the event or stop the animation.
void Animator::fireEvent(const std::string& name) {
    bool heard = false;
    auto guarded = [&](auto&& call) {
        // Set before the call, so a handler that throws still counts as having heard the event.
        heard = true;
        try {
            call();
        } catch (const std::exception& ex) {
            log().error("Animator on '" + gameObject().path() + "': handler of event '" + name + "' threw: " + ex.what());
        } catch (...) {
            log().error("Animator on '" + gameObject().path() + "': handler of event '" + name + "' threw");
        }
    };
    auto [first, last] = handlers_.equal_range(name);
    for (auto it = first; it != last; ++it) guarded(it->second);
    // The count is read again on each round because a handler may change the object's components.
    for (size_t i = 0; i < gameObject().componentCount(); ++i) {
        Component* c = gameObject().component(i);
        if (c->isDestroyed()) continue;
        if (auto* h = dynamic_cast<AnimationEventHandler*>(c)) guarded([&] { h->onAnimationEvent(name); });
    }
    if (!heard) {
        reportOnce("Animator on '" + gameObject().path() + "': event '" + name + "' of clip '" +
                   (clip_ ? clip_->name : std::string("?")) + "' has no handler");
    }
}

void Animator::reportOnce(const std::string& text) {
    // insert reports true only for a text not seen before, so a looping clip with an unheard event
    // logs one line and not one per pass. The text includes path and clip name, so separate
    // problems are still logged separately.
    if (reported_.insert(text).second) log().error(text);
}

void Animator::inspect(Inspector& out) const {
    out.field("state", currentState()).field("normalizedTime", normalizedTime());
}

}  // namespace fo
