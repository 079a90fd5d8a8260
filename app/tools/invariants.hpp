// What must hold after every frame of a run, whatever the players did: no error lines (an
// exception in a component, a routine or a delayed call lands there), no frame over a
// second, no routine running for an object that is inactive or gone, no time scale left at
// 0 without an ad flow that paused it, a bounded number of live objects, and — once every
// finger is up — no pointer still held and, on the frame the last finger lifted, no widget
// that still thinks it is pressed or dragged (that scene walk is too dear for every frame).
#pragma once

#include <cstdint>
#include <string>

namespace fo {
class Engine;
}

namespace fo::tools {

class InvariantChecker {
public:
    static constexpr double kLongestFrameSeconds = 1.0;
    // Live objects (game objects and components) the whole process may hold: several
    // times what all thirty-one mini-games and the front end build.
    static constexpr size_t kMaxLiveObjects = 200000;
    // How far the objects live just after a reload may drift above the first reload's
    // count (a reload always builds the same home screen).
    static constexpr size_t kReloadSlack = 64;

    // The error lines and callback failures logged so far (start-up's own reports, such as
    // a damaged preference file) are taken as the baseline, not as faults.
    explicit InvariantChecker(Engine& engine);

    // The first broken rule after a frame that took `wallSeconds`, or empty. `fingersUp`:
    // the driver has let go of everything before this frame (lifted every finger it put
    // down, released every key, centred every stick).
    std::string afterFrame(double wallSeconds, bool fingersUp);

    uint64_t framesChecked() const { return frames_; }
    size_t reloadBaseline() const { return reloadBaseline_; }

private:
    std::string newErrors();
    std::string routineOwners();
    std::string pausedWithoutAd();
    std::string liveObjects();
    std::string heldWithoutFinger(bool fingersUp);

    Engine& engine_;
    uint64_t errors_ = 0;
    uint64_t callbackErrors_ = 0;
    uint64_t sceneLoads_ = 0;
    size_t reloadBaseline_ = 0;
    bool haveBaseline_ = false;
    uint64_t frames_ = 0;
    bool fingersWereDown_ = false;
};

}  // namespace fo::tools
