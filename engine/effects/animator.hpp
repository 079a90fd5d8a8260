// Plays an animator controller on its object: the current state's clip drives the tracks
// it names, animation events reach their handlers, and parameters set by game code move the
// animator between states. Runs in update, on scaled time unless told otherwise.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/effects/animator_controller.hpp"

namespace fo {

class ColorTarget;
class Renderer2D;

// A component on the animator's own object that hears every animation event by name.
class AnimationEventHandler {
public:
    virtual ~AnimationEventHandler() = default;
    virtual void onAnimationEvent(std::string_view name) = 0;
};

class Animator : public Component {
public:
    enum class UpdateMode { Scaled, Unscaled };
    UpdateMode updateMode = UpdateMode::Scaled;
    float speed = 1;  // multiplies every state's speed; negative counts as 0

    // Validates (std::invalid_argument on a fault) and starts in the default state.
    void setController(AnimatorController controller);
    void setController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    // Parameters. A name the controller does not declare, or of another type, throws
    // std::invalid_argument: a typo here would otherwise silently do nothing.
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;
    void setInt(std::string_view name, int value);
    int getInt(std::string_view name) const;
    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name) const;
    bool isTriggerSet(std::string_view name) const;

    // Jumps straight to a state, at a normalized time of its clip.
    void play(std::string_view state, float normalizedTime = 0);
    const std::string& currentState() const;
    bool isInState(std::string_view state) const { return currentState() == state; }
    // Time in the current state over its clip's length (1 for a state without a clip).
    float normalizedTime() const;

    // Called when a clip reaches an event of this name; several handlers may listen.
    void onEvent(std::string name, std::function<void()> handler);

    void onEnable() override;
    void update() override;
    void inspect(Inspector& out) const override;

private:
    struct Binding {
        Handle<GameObject> object;
        Handle<Component> colorComponent;
        ColorTarget* colorTarget = nullptr;  // valid while colorComponent is alive
        Renderer2D* renderer = nullptr;      // likewise
        bool bound = false;
    };

    const AnimatorStateInfo& state() const { return controller_->states()[size_t(current_)]; }
    size_t requireParameter(std::string_view name, ParameterType type, const char* call) const;
    void enterState(int index, double time);
    void bindClip();
    void applyPose(double time);
    void advance(double delta);
    bool fireEvents(double from, double to);
    void fireEvent(const std::string& name);
    bool exitTimeReached(float exitTime, double fromTime, double toTime) const;
    bool conditionsHold(const AnimatorTransition& t) const;
    bool takeTransition();
    void reportOnce(const std::string& text);

    std::shared_ptr<const AnimatorController> controller_;
    const AnimationClip* clip_ = nullptr;  // of the current state; null for an empty state
    int current_ = -1;
    double stateTime_ = 0;
    bool freshEntry_ = true;  // the next window includes the state's moment 0
    uint64_t generation_ = 0;  // bumped on every state entry, so callbacks that switch state are noticed
    std::vector<float> values_;  // one per controller parameter
    std::vector<Binding> bindings_;  // one per track of clip_
    std::vector<float> eventTimes_;  // of clip_, for the crossing walk
    std::multimap<std::string, std::function<void()>, std::less<>> handlers_;
    std::set<std::string, std::less<>> reported_;
};

}  // namespace fo
