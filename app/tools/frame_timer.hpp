// Splits one engine frame into its two costs: the game's own work (input, physics steps,
// updates, routines, tweens, destroys, scene loads) and drawing (the world and the canvases
// onto the software surface, with its clear and present). Two marker systems, the first and
// the last of every phase, note the time as the frame passes them.
#pragma once

#include <chrono>
#include <memory>

namespace fo {
class Engine;
}

namespace fo::tools {

struct FrameSplit {
    double frameMs = 0;   // the whole Engine::frame
    double updateMs = 0;  // the frame minus drawing
    double renderMs = 0;  // the render phase of the runtime
};

class FrameTimer {
public:
    // Adds the marker systems to the engine's runtime; they live as long as it does, and
    // share their notes with this timer, so either may go first.
    explicit FrameTimer(Engine& engine);

    // Runs one headless frame and says where its time went.
    FrameSplit frame();

    struct Marks {
        using Clock = std::chrono::steady_clock;
        Clock::time_point stepBegin, renderBegin, renderEnd, stepEnd;
        bool stepped = false;
    };

private:
    Engine& engine_;
    std::shared_ptr<Marks> marks_;
};

}  // namespace fo::tools
