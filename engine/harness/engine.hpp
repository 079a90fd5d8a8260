// One running game: the runtime with its systems (input, physics, tweens, world renderer,
// UI, services), the drawing target (a window or an offscreen surface), audio, the
// preference store and the platform services. The executable, the tests and the tools all
// build one of these, so a test plays the game the way a person does.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/runtime.hpp"
#include "engine/platform/window_event.hpp"

namespace fo {

class Graphics;
class InputSystem;
class SceneRenderer;
class UiSystem;
class TweenSystem;
class PhysicsWorld2D;
class Services;
class PrefStore;
class AudioBackend;
class ClipLibrary;
struct PlatformServices;
class ColliderPointerRaycaster;
class ShapePointerRaycaster;
class PadSides;

// Pad buttons arrive as keys named after the pad's side: "pad0 a", "pad1 start", ...
std::string padKeyPrefix(int side);

struct EngineConfig {
    bool headless = true;
    int width = 540, height = 960;
    uint64_t seed = 1;
    // Where prefs.sqlite3 lives; empty: the user's data directory. Ignored with memoryStore.
    std::string dataDir;
    bool memoryStore = false;
    bool offline = false;
    bool echoLog = false;
    bool render = true;  // headless without drawing (fast tests); screenshots need it on
    std::string title = "Faceoff";
    // Whether what becomes of the preferences file (set aside, unusable, no longer taking
    // changes) is also written to standard error, once each, for the player who started
    // the game from a terminal. Always logged, and offered to the home screen.
    bool storeNoticesToStderr = false;
};

class Engine {
public:
    // Null with `error` set when the window or the drawing target cannot be made.
    static std::unique_ptr<Engine> create(const EngineConfig& config, std::string* error);
    ~Engine();

    static constexpr float kHeadlessFrame = 1.0f / 60.0f;

    Runtime& runtime() { return *runtime_; }
    InputSystem& input() { return *input_; }
    SceneRenderer& sceneRenderer() { return *sceneRenderer_; }
    UiSystem& ui() { return *ui_; }
    Services& services() { return *services_; }
    // The latest word on the preferences file for the player (empty when all is well).
    const std::string& storeNotice() const { return storeNotice_; }
    PrefStore& prefs() { return *prefs_; }
    AudioBackend& audio() { return *audio_; }
    PlatformServices& platform() { return *platform_; }
    Graphics* graphics() { return graphics_.get(); }
    const EngineConfig& config() const { return config_; }

    // Runs one frame of `seconds` and shows it.
    void frame(float seconds);
    // Headless: `seconds` of game frames at 1/60 s.
    void advance(float seconds);
    // Window: turns SDL events into input; false when the player closed the window. Game
    // controllers play by the order they were connected in: the first red (pad 0, stick
    // 0), the second blue (pad 1).
    bool handleEvent(const SDL_Event& event);

    bool screenshot(const std::string& path, std::string* error);
    nlohmann::json dump();
    // Where a named object sits on screen: a UI rect's centre, or a world object through the
    // main camera. Null when the object is missing.
    std::optional<Vec2> screenPositionOf(const std::string& path);
    // Why a press at the centre of a named object would not reach it, or null when it
    // would: the object is missing or inactive, or (for a UI rect) something else takes a
    // press there — a panel over it, or the edge of a list it has scrolled out of; for a
    // world object, a UI widget over its centre, which the UI takes before the world.
    std::optional<std::string> whyPressMisses(const std::string& path);

    // Convenience for tests and replays: a press and lift at one point, one frame apart.
    void tap(Vec2 screen, int pointerId = 0);

private:
    Engine() = default;
    std::optional<std::string> whyWorldPressMisses(const InputSystem& input, const std::string& path);
    void syncViewport();
    void handlePadEvent(const SDL_Event& event);
    void noteStore(const std::string& message);

    EngineConfig config_;
    std::unique_ptr<Graphics> graphics_;
    std::unique_ptr<PrefStore> prefs_;
    std::unique_ptr<AudioBackend> audio_;
    std::unique_ptr<ClipLibrary> clips_;
    std::unique_ptr<PlatformServices> platform_;
    std::unique_ptr<Runtime> runtime_;
    std::unique_ptr<ShapePointerRaycaster> shapeRaycaster_;
    std::unique_ptr<PadSides> pads_;
    InputSystem* input_ = nullptr;
    SceneRenderer* sceneRenderer_ = nullptr;
    UiSystem* ui_ = nullptr;
    Services* services_ = nullptr;
    PhysicsWorld2D* physics_ = nullptr;
    std::string storeNotice_;
};

}  // namespace fo
