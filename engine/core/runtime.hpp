// The runtime: the clock, the current scene, the scheduler, the systems, the logs and the
// random numbers. One frame runs in this order:
//   input -> fixed steps (fixedUpdate, physics, contact callbacks) -> update ->
//   delayed calls and routines -> tweens -> lateUpdate -> render ->
//   end-of-frame destroys and scene loads.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scheduler.hpp"
#include "engine/core/system.hpp"
#include "engine/core/time.hpp"

namespace fo {

using SceneBuilder = std::function<void(Scene&)>;

class Runtime {
public:
    explicit Runtime(uint64_t seed = 1);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Log& log() { return log_; }
    Random& random() { return random_; }
    Scheduler& scheduler() { return scheduler_; }

    // Scenes are built by name from registered builders.
    void registerScene(const std::string& name, SceneBuilder builder);
    bool hasScene(const std::string& name) const { return builders_.count(name) > 0; }
    // Loads at the end of the current frame (at once when no frame is running). The name is
    // taken by value: callers pass scene().name(), which the load itself destroys.
    bool loadScene(std::string name);
    Scene& scene() { return *scene_; }
    bool hasActiveScene() const { return scene_ != nullptr; }
    uint64_t sceneLoadCount() const { return sceneLoads_; }

    // Runs one frame that took `realDelta` seconds.
    void step(float realDelta);
    bool inFrame() const { return inFrame_; }

    template <class T, class... Args>
    T& addSystem(Args&&... args) {
        auto s = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *s;
        systems_.push_back(std::move(s));
        sortSystems();
        return ref;
    }
    template <class T>
    T* findSystem() const {
        for (const auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<System>>& systems() const { return systems_; }

    // Scene values and services a game installs once (e.g. the game's own managers); kept
    // across scene loads. Keyed by name.
    void setValue(const std::string& key, std::shared_ptr<void> value) { values_[key] = std::move(value); }
    template <class T>
    T* value(const std::string& key) const {
        auto it = values_.find(key);
        return it == values_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    // The game asks to close (the player confirmed quitting). The loop that drives the
    // runtime (the window loop, a headless run) ends after the frame it was asked in.
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Counts of component callbacks that threw (each is also a log error).
    uint64_t callbackErrors() const { return callbackErrors_; }

    // Goes up whenever any component is added, enabled, disabled, destroyed or removed, or
    // any object is (de)activated, moved, destroyed or unloaded. While it stands still,
    // whatever was learnt about which components are live still holds, so hot loops (the
    // physics contact delivery) may check once and trust it. Kept by the runtime rather
    // than each scene so it never goes back when a scene is replaced: a value seen before
    // a load can never be mistaken for one after it. The address is stable.
    const uint64_t& structureGeneration() const { return structureGeneration_; }
    void noteStructureChange() { ++structureGeneration_; }

private:
    void performLoad(const std::string& name);
    void collectComponents();
    template <class F>
    void callEach(const char* phase, F&& f);
    void sortSystems();

    Time time_;
    Log log_;
    Random random_;
    Scheduler scheduler_;
    std::unique_ptr<Scene> scene_;
    std::map<std::string, SceneBuilder> builders_;
    std::string pendingLoad_;
    std::vector<std::unique_ptr<System>> systems_;
    std::map<std::string, std::shared_ptr<void>> values_;
    std::vector<Component*> frameComponents_;
    double fixedAccumulator_ = 0;
    bool inFrame_ = false;
    bool quitRequested_ = false;
    uint64_t sceneLoads_ = 0;
    uint64_t callbackErrors_ = 0;
    uint64_t structureGeneration_ = 0;
};

}  // namespace fo
