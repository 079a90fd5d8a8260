/*
 * Drives the game one frame at a time and swaps whole scenes. step() advances the clock, snapshots
 * the live components into a list and runs each phase over it, with the scheduler and the systems
 * called at set points in between. A load asked for during a frame waits in pendingLoad_ until the
 * deferred destroys have run, when the snapshot is no longer read. A component callback that
 * throws a standard exception is logged and counted, and the frame goes on.
 */
#include "engine/core/runtime.hpp"

#include <algorithm>
#include <exception>

namespace fo {

Runtime::Runtime(uint64_t seed) : random_(seed), scheduler_(log_) {
    log_.setClock([this] { return std::pair<float, uint64_t>{time_.time, time_.frameCount}; });
}

Runtime::~Runtime() {
    if (scene_) {
        // Systems hear of the unload while the objects still exist. They are cleared last by hand
        // because members are destroyed in reverse order, which would end them before the scene.
        for (auto& s : systems_) s->sceneWillUnload(*this, *scene_);
        scene_->unloadAll();
        scene_.reset();
    }
    systems_.clear();
}

void Runtime::sortSystems() {
    // Stable, so systems with equal order() keep the order they were added in.
    std::stable_sort(systems_.begin(), systems_.end(),
                     [](const auto& a, const auto& b) { return a->order() < b->order(); });
}

void Runtime::registerScene(const std::string& name, SceneBuilder builder) { builders_[name] = std::move(builder); }

bool Runtime::loadScene(std::string name) {
    if (!builders_.count(name)) {
        log_.error("no scene named '" + name + "'");
        return false;
    }
    if (inFrame_) {
        // A second request in the same frame replaces the first; the true below means accepted,
        // not yet built.
        pendingLoad_ = name;
    } else {
        performLoad(name);
    }
    return true;
}

void Runtime::performLoad(const std::string& name) {
    std::vector<std::unique_ptr<GameObject>> carried;
    if (scene_) {
        // detachRoot erases entry i and the next root slides into its place, so i moves on only
        // when a root stays.
        for (size_t i = 0; i < scene_->rootCount();) {
            GameObject* r = scene_->root(i);
            if (r->survivesLoad() && !r->isDestroyed()) {
                carried.push_back(scene_->detachRoot(*r));
            } else {
                ++i;
            }
        }
        for (auto& s : systems_) s->sceneWillUnload(*this, *scene_);
        scene_->unloadAll();
        scene_.reset();
    }
    scene_ = std::make_unique<Scene>(*this, name);
    fixedAccumulator_ = 0;
    {
        // Holds back awake and onEnable until this block closes, so components wake with the whole
        // scene in place. If the builder throws a standard exception, what it had built stays and
        // still wakes, and sceneLoaded still follows.
        Scene::ActivationBatch batch(*scene_);
        for (auto& c : carried) scene_->adoptRoot(std::move(c));
        try {
            builders_[name](*scene_);
        } catch (const std::exception& ex) {
            log_.error("building scene '" + name + "' threw: " + ex.what());
        }
    }
    ++sceneLoads_;
    for (auto& s : systems_) s->sceneLoaded(*this, *scene_);
}

namespace {
// Depth first over active objects only: an inactive object hides its whole subtree.
void collectActive(GameObject& g, std::vector<Component*>& out) {
    if (!g.activeInHierarchy()) return;
    for (size_t i = 0, n = g.componentCount(); i < n; ++i) out.push_back(g.component(i));
    for (size_t i = 0, n = g.childCount(); i < n; ++i) collectActive(*g.child(i), out);
}
}  // namespace

void Runtime::collectComponents() {
    frameComponents_.clear();
    if (!scene_) return;
    for (size_t i = 0, n = scene_->rootCount(); i < n; ++i) collectActive(*scene_->root(i), frameComponents_);
}

template <class F>
void Runtime::callEach(const char* phase, F&& f) {
    // Destruction is deferred to the end of the frame, so these pointers stay valid here.
    for (Component* c : frameComponents_) {
        // Checked per call because an earlier callback may have disabled this one. A component
        // enabled after the start pass has not started, so it waits for a later frame.
        if (!c->isActiveAndEnabled() || !c->hasStarted()) continue;
        try {
            f(*c);
        } catch (const std::exception& ex) {
            ++callbackErrors_;
            log_.error(std::string(phase) + " of " + c->typeName() + " on " + c->gameObject().path() +
                       " threw: " + ex.what());
        } catch (...) {
            ++callbackErrors_;
            log_.error(std::string(phase) + " of " + c->typeName() + " threw");
        }
    }
}

void Runtime::step(float realDelta) {
    if (!scene_) return;
    inFrame_ = true;
    float unscaled = std::clamp(realDelta, 0.0f, Time::kMaxDeltaTime);
    float scale = std::max(0.0f, time_.timeScale);
    time_.unscaledDeltaTime = unscaled;
    time_.deltaTime = unscaled * scale;
    time_.unscaledTime += unscaled;
    time_.time += time_.deltaTime;
    ++time_.frameCount;
    scheduler_.advance(time_.deltaTime, unscaled);

    for (auto& s : systems_) s->beginFrame(*this);

    collectComponents();
    // start: once, before the first update, for components that were live when the frame began.
    for (Component* c : frameComponents_) {
        if (c->hasStarted() || !c->isActiveAndEnabled()) continue;
        // Set before the call, so a start() that throws is not tried again.
        c->started_ = true;
        try {
            c->start();
        } catch (const std::exception& ex) {
            ++callbackErrors_;
            log_.error("start of " + c->typeName() + " on " + c->gameObject().path() + " threw: " + ex.what());
        } catch (...) {
            ++callbackErrors_;
            log_.error("start of " + c->typeName() + " threw");
        }
    }

    fixedAccumulator_ += time_.deltaTime;
    int steps = 0;
    const float frameDelta = time_.deltaTime;
    // With a 0.02 s step, 0.05 s in the accumulator gives two steps, if the cap allows, and
    // carries 0.01 s over. The 1e-7 keeps rounding from delaying a step that is due.
    while (fixedAccumulator_ + 1e-7 >= time_.fixedDeltaTime && steps < Time::kMaxFixedStepsPerFrame) {
        time_.inFixedStep = true;
        // Code reading deltaTime in fixedUpdate sees the step length; the frame's own value is put
        // back after the loop.
        time_.deltaTime = time_.fixedDeltaTime;
        time_.fixedTime += time_.fixedDeltaTime;
        callEach("fixedUpdate", [](Component& c) { c.fixedUpdate(); });
        for (auto& s : systems_) s->fixedStep(*this, time_.fixedDeltaTime);
        scheduler_.fixedStepDone();
        fixedAccumulator_ -= time_.fixedDeltaTime;
        ++steps;
    }
    // Once the cap is hit, at most one step of backlog is kept, so slow frames cannot pile up an
    // ever longer debt.
    if (steps == Time::kMaxFixedStepsPerFrame) fixedAccumulator_ = std::min<double>(fixedAccumulator_, time_.fixedDeltaTime);
    time_.inFixedStep = false;
    time_.deltaTime = frameDelta;

    callEach("update", [](Component& c) { c.update(); });
    scheduler_.tick();
    for (auto& s : systems_) s->afterRoutines(*this);
    callEach("lateUpdate", [](Component& c) { c.lateUpdate(); });
    for (auto& s : systems_) s->render(*this);

    // inFrame_ is still true here, so an onDestroy that asks for a load has it queued and served
    // just below.
    scene_->processDestroys();
    inFrame_ = false;
    if (!pendingLoad_.empty()) {
        std::string name = std::move(pendingLoad_);
        pendingLoad_.clear();
        performLoad(name);
    }
    for (auto& s : systems_) s->endFrame(*this);
    frameComponents_.clear();
}

}  // namespace fo
