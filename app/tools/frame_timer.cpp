#include "app/tools/frame_timer.hpp"

#include <climits>

#include "engine/core/runtime.hpp"
#include "engine/harness/engine.hpp"

namespace fo::tools {

namespace {

using Clock = std::chrono::steady_clock;

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The first system of every phase: the frame's own work starts here, drawing starts here.
class FirstMark : public System {
public:
    explicit FirstMark(std::shared_ptr<FrameTimer::Marks> m) : m_(std::move(m)) {}
    int order() const override { return INT_MIN; }
    void beginFrame(Runtime&) override {
        m_->stepBegin = Clock::now();
        m_->stepped = false;
    }
    void render(Runtime&) override {
        m_->renderBegin = Clock::now();
        m_->stepped = true;
    }

private:
    std::shared_ptr<FrameTimer::Marks> m_;
};

// The last system of every phase: drawing ends here, and so does the frame's own work.
class LastMark : public System {
public:
    explicit LastMark(std::shared_ptr<FrameTimer::Marks> m) : m_(std::move(m)) {}
    int order() const override { return INT_MAX; }
    void render(Runtime&) override { m_->renderEnd = Clock::now(); }
    void endFrame(Runtime&) override { m_->stepEnd = Clock::now(); }

private:
    std::shared_ptr<FrameTimer::Marks> m_;
};

}  // namespace

FrameTimer::FrameTimer(Engine& engine) : engine_(engine), marks_(std::make_shared<Marks>()) {
    engine.runtime().addSystem<FirstMark>(marks_);
    engine.runtime().addSystem<LastMark>(marks_);
}

FrameSplit FrameTimer::frame() {
    auto t0 = Clock::now();
    marks_->stepped = false;
    engine_.frame(Engine::kHeadlessFrame);
    auto t1 = Clock::now();
    FrameSplit s;
    s.frameMs = ms(t1 - t0);
    // Without a scene the runtime does nothing at all; the frame is then all surface work.
    double render = marks_->stepped ? ms(marks_->renderEnd - marks_->renderBegin) : 0;
    double step = marks_->stepped ? ms(marks_->stepEnd - marks_->stepBegin) : 0;
    s.renderMs = render;
    s.updateMs = step - render;
    return s;
}

}  // namespace fo::tools
