// What an animator can do: its clips, its states (each plays one clip), the parameters game
// code sets, and the transitions between states those parameters drive. A controller is a
// plain value, built once and shared by every animator that behaves the same way.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/effects/animation_clip.hpp"

namespace fo {

// The `from` of a transition that may leave any state.
inline constexpr std::string_view kAnyState = "Any State";

enum class ParameterType { Trigger, Bool, Int, Float };

enum class ConditionMode {
    If,        // trigger set, or bool true
    IfNot,     // bool false
    Greater,   // int or float above the threshold
    Less,      // int or float below the threshold
    Equals,    // int equal to the threshold
    NotEqual,  // int not equal to the threshold
};

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Trigger;
    float defaultValue = 0;  // bools and triggers: non-zero is set
};

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    std::string from;  // a state name, or kAnyState
    std::string to;
    std::vector<AnimatorCondition> conditions;  // all must hold
    // Normalized time of the source state's clip at which the transition may be taken. In
    // a looping clip a value below 1 is met once each loop, at that fraction.
    std::optional<float> exitTime;
    // Only for Any State transitions: whether one may restart the state it leads to.
    bool canTransitionToSelf = false;

    AnimatorTransition& when(std::string parameter, ConditionMode mode, float threshold = 0);
    AnimatorTransition& ifSet(std::string parameter) { return when(std::move(parameter), ConditionMode::If); }
    AnimatorTransition& ifNot(std::string parameter) { return when(std::move(parameter), ConditionMode::IfNot); }
    AnimatorTransition& greater(std::string parameter, float v) { return when(std::move(parameter), ConditionMode::Greater, v); }
    AnimatorTransition& less(std::string parameter, float v) { return when(std::move(parameter), ConditionMode::Less, v); }
    AnimatorTransition& equals(std::string parameter, int v) {
        return when(std::move(parameter), ConditionMode::Equals, float(v));
    }
    AnimatorTransition& exitAt(float normalized) {
        exitTime = normalized;
        return *this;
    }
    AnimatorTransition& toSelf(bool allowed = true) {
        canTransitionToSelf = allowed;
        return *this;
    }
};

struct AnimatorStateInfo {
    std::string name;
    std::string clip;  // empty: the state holds the pose it was entered with
    float speed = 1;
};

class AnimatorController {
public:
    // The references returned stay valid while more are added.
    AnimationClip& addClip(AnimationClip clip);
    AnimatorStateInfo& addState(std::string name, std::string clip = {});
    AnimatorTransition& addTransition(std::string from, std::string to);
    void addParameter(std::string name, ParameterType type, float defaultValue = 0);
    void addTrigger(std::string name) { addParameter(std::move(name), ParameterType::Trigger); }
    void addBool(std::string name, bool initial = false) { addParameter(std::move(name), ParameterType::Bool, initial); }
    void addInt(std::string name, int initial = 0) { addParameter(std::move(name), ParameterType::Int, float(initial)); }
    void addFloat(std::string name, float initial = 0) { addParameter(std::move(name), ParameterType::Float, initial); }

    // The usual one-shot reaction: setting `trigger` in any state plays `clip` from the
    // start (again, if it is already playing), then returns to the default state.
    void addTriggeredClip(std::string trigger, AnimationClip clip);

    // The state the animator starts in; the first state added when left empty.
    std::string defaultState;

    const std::deque<AnimationClip>& clips() const { return clips_; }
    const std::deque<AnimatorStateInfo>& states() const { return states_; }
    const std::deque<AnimatorTransition>& transitions() const { return transitions_; }
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }

    const AnimationClip* findClip(std::string_view name) const;
    int stateIndex(std::string_view name) const;  // -1 when missing
    int parameterIndex(std::string_view name) const;
    const std::string& defaultStateName() const;

    // Throws std::invalid_argument naming what is wrong: a missing state, clip or parameter,
    // a condition that does not fit its parameter's type, a transition that could never
    // wait for anything.
    void validate() const;

private:
    std::deque<AnimationClip> clips_;
    std::deque<AnimatorStateInfo> states_;
    std::deque<AnimatorTransition> transitions_;
    std::vector<AnimatorParameter> parameters_;
};

}  // namespace fo
