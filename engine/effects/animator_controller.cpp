/*
 * Builds the state graph an animator runs on and checks that it is consistent. Clips, states,
 * transitions and parameters refer to each other by name, and lookups are linear searches over the
 * stored lists. The add methods reject duplicate or unusable names at once, but links between
 * parts are checked only in validate(), so a transition may be added before the states it joins.
 * Call validate() once the graph is complete.
 */
#include "engine/effects/animator_controller.hpp"

#include <cmath>
#include <stdexcept>

namespace fo {

// The parameter's existence and type are not checked here; validate() does that. Returning the
// transition lets calls chain, each adding one more condition.
AnimatorTransition& AnimatorTransition::when(std::string parameter, ConditionMode mode, float threshold) {
    conditions.push_back({std::move(parameter), mode, threshold});
    return *this;
}

// The clip is checked before it is stored, so a faulty or duplicate one throws and leaves the list
// as it was.
AnimationClip& AnimatorController::addClip(AnimationClip clip) {
    clip.validate();
    if (findClip(clip.name)) throw std::invalid_argument("animator controller: a second clip named '" + clip.name + "'");
    clips_.push_back(std::move(clip));
    return clips_.back();
}

AnimatorStateInfo& AnimatorController::addState(std::string name, std::string clip) {
    // The reserved name is refused because a transition from it would be read as one from any
    // state.
    if (name.empty() || name == kAnyState)
        throw std::invalid_argument("animator controller: '" + name + "' cannot name a state");
    if (stateIndex(name) >= 0) throw std::invalid_argument("animator controller: a second state named '" + name + "'");
    states_.push_back({std::move(name), std::move(clip), 1});
    return states_.back();
}

AnimatorTransition& AnimatorController::addTransition(std::string from, std::string to) {
    transitions_.push_back({});
    AnimatorTransition& t = transitions_.back();
    t.from = std::move(from);
    t.to = std::move(to);
    return t;
}

void AnimatorController::addParameter(std::string name, ParameterType type, float defaultValue) {
    if (name.empty()) throw std::invalid_argument("animator controller: a parameter has no name");
    if (parameterIndex(name) >= 0)
        throw std::invalid_argument("animator controller: a second parameter named '" + name + "'");
    parameters_.push_back({std::move(name), type, defaultValue});
}

// Needs a resting state to return to. That target is looked up now and stored by name, so changing
// defaultState later does not redirect clips already added.
void AnimatorController::addTriggeredClip(std::string trigger, AnimationClip clip) {
    if (states_.empty()) {
        throw std::invalid_argument("animator controller: add the resting state before the clip '" + clip.name +
                                    "' that returns to it");
    }
    // Copied first because the clip, and its name with it, is moved away on the next line. The
    // state and its clip share this name.
    std::string state = clip.name;
    addClip(std::move(clip));
    // An existing parameter is reused, so several clips can hang on one trigger.
    if (parameterIndex(trigger) < 0) addTrigger(trigger);
    addState(state, state);
    addTransition(std::string(kAnyState), state).ifSet(trigger).toSelf();
    // Without a condition, the exit time alone ends the state: 1 means the clip has played through
    // once.
    addTransition(state, defaultStateName()).exitAt(1);
}

const AnimationClip* AnimatorController::findClip(std::string_view name) const {
    for (const AnimationClip& c : clips_)
        if (c.name == name) return &c;
    return nullptr;
}

int AnimatorController::stateIndex(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return int(i);
    return -1;
}

int AnimatorController::parameterIndex(std::string_view name) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return int(i);
    return -1;
}

// Returns a reference, so the case without states needs a static empty string that outlives the
// call.
const std::string& AnimatorController::defaultStateName() const {
    static const std::string none;
    if (!defaultState.empty()) return defaultState;
    return states_.empty() ? none : states_.front().name;
}

void AnimatorController::validate() const {
    // Throws every time, so each later check can rely on the earlier ones having passed; the
    // parameter index below, for instance, is known not to be negative when it is used.
    auto fail = [](const std::string& what) { throw std::invalid_argument("animator controller: " + what); };
    if (states_.empty()) fail("it has no states");
    if (stateIndex(defaultStateName()) < 0) fail("the default state '" + defaultState + "' does not exist");
    for (const AnimatorStateInfo& s : states_) {
        if (!s.clip.empty() && !findClip(s.clip)) fail("state '" + s.name + "' plays a missing clip '" + s.clip + "'");
        // The finite test is needed as well because NaN compares false with 0 and would slip past
        // the sign check.
        if (!std::isfinite(s.speed) || s.speed < 0) fail("state '" + s.name + "' has a negative speed");
    }
    for (const AnimatorTransition& t : transitions_) {
        std::string which = "the transition '" + t.from + "' -> '" + t.to + "'";
        if (t.from != kAnyState && stateIndex(t.from) < 0) fail(which + " starts from a missing state");
        if (stateIndex(t.to) < 0) fail(which + " leads to a missing state");
        if (t.conditions.empty() && !t.exitTime) fail(which + " has neither a condition nor an exit time");
        if (t.from == kAnyState && t.conditions.empty()) fail(which + " needs a condition: it would fire every frame");
        if (t.exitTime && (!std::isfinite(*t.exitTime) || *t.exitTime < 0)) fail(which + " has a negative exit time");
        for (const AnimatorCondition& c : t.conditions) {
            int p = parameterIndex(c.parameter);
            if (p < 0) fail(which + " tests a missing parameter '" + c.parameter + "'");
            ParameterType type = parameters_[size_t(p)].type;
            bool fits = false;
            // Equality is for ints only, while ordering also accepts floats. A trigger can be
            // tested only for being set, so IfNot takes bools alone.
            switch (c.mode) {
                case ConditionMode::If: fits = type == ParameterType::Trigger || type == ParameterType::Bool; break;
                case ConditionMode::IfNot: fits = type == ParameterType::Bool; break;
                case ConditionMode::Greater:
                case ConditionMode::Less: fits = type == ParameterType::Int || type == ParameterType::Float; break;
                case ConditionMode::Equals:
                case ConditionMode::NotEqual: fits = type == ParameterType::Int; break;
            }
            if (!fits) fail(which + " tests '" + c.parameter + "' in a way its type does not allow");
        }
    }
}

}  // namespace fo
