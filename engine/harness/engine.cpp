/*
 * Builds a runnable engine from a config, feeds it SDL events and time, and answers questions
 * about the running scene for tests and tools. create() sets up drawing, storage, audio and
 * platform services first, since the systems it then adds to the runtime are given them. After
 * that, handleEvent() passes input to the InputSystem and frame() advances and draws; tap() and
 * advance() are built on frame(). The press checks explain why a tap on an object would not reach
 * it, using the same screen positions that screenPositionOf() gives.
 */
#include "engine/harness/engine.hpp"

#include <algorithm>
#include <ctime>
#include <iostream>

#include "engine/audio/clip_library.hpp"
#include "engine/audio/mixer_audio_backend.hpp"
#include "engine/audio/null_audio_backend.hpp"
#include "engine/graphics/camera_component.hpp"
#include "engine/graphics/scene_renderer.hpp"
#include "engine/harness/dump.hpp"
#include "engine/harness/pad_sides.hpp"
#include "engine/harness/services.hpp"
#include "engine/input/input_system.hpp"
#include "engine/physics2d/physics_world2d.hpp"
#include "engine/physics2d/collider_pointer_raycaster.hpp"
#include "engine/physics3d/physics_world3d.hpp"
#include "engine/physics3d/scene_renderer3d.hpp"
#include "engine/platform/platform_services.hpp"
#include "engine/render/graphics.hpp"
#include "engine/store/damaged_file.hpp"
#include "engine/store/data_dir.hpp"
#include "engine/store/guarded_pref_store.hpp"
#include "engine/store/memory_pref_store.hpp"
#include "engine/store/sqlite_pref_store.hpp"
#include "engine/tween/tween_system.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"

namespace fo {

// Side 1 gives "pad1 ", and its button "a" becomes the key "pad1 a". The trailing space matters
// when a pad is removed: releasing keys that start with "pad1 " cannot touch those of a side 10.
std::string padKeyPrefix(int side) { return "pad" + std::to_string(side) + " "; }

// Can run before the services exist, while create() is still opening the store. The message is
// therefore kept in storeNotice_ as well, and create() hands it to the services once they are
// added. A later message replaces an earlier one.
void Engine::noteStore(const std::string& message) {
    storeNotice_ = message;
    runtime_->log().error(message);
    if (config_.storeNoticesToStderr) std::cerr << "faceoff: " << message << "\n";
    if (services_) services_->storeNotice = message;
}

std::unique_ptr<Engine> Engine::create(const EngineConfig& config, std::string* error) {
    std::unique_ptr<Engine> e(new Engine());
    e->config_ = config;
    e->pads_ = std::make_unique<PadSides>();
    e->runtime_ = std::make_unique<Runtime>(config.seed);
    Runtime& rt = *e->runtime_;
    rt.log().setEcho(config.echoLog);
    auto logSink = [&rt](std::string_view line) { rt.log().debug(line); };

    // A windowed run always has graphics; a headless one has them only when rendering is asked
    // for. Everywhere else graphics_ may be null.
    if (config.render || !config.headless) {
        std::string why;
        e->graphics_ = config.headless ? Graphics::createHeadless(config.width, config.height, &why)
                                       : Graphics::createWindow(config.title, config.width, config.height, &why);
        if (!e->graphics_) {
            if (error) *error = why;
            return nullptr;
        }
    }

    // Preferences: a damaged file is moved aside and reported once; play goes on.
    if (config.memoryStore) {
        e->prefs_ = std::make_unique<MemoryPrefStore>();
    } else {
        std::string problem;
        std::filesystem::path dir;
        if (config.dataDir.empty()) {
            dir = defaultDataDir(&problem);
        } else if (ensureDataDir(config.dataDir, &problem)) {
            dir = config.dataDir;
        }
        // Either branch above leaves dir empty on failure, with the reason in problem. Play then
        // continues on a store in memory.
        if (dir.empty()) {
            e->noteStore("No data directory (" + problem + "); statistics last only this session.");
            e->prefs_ = std::make_unique<MemoryPrefStore>();
        } else {
            const std::filesystem::path path = prefsPathIn(dir);
            std::string report;
            std::unique_ptr<PrefStore> opened = SqlitePrefStore::open(path, &report);
            if (!report.empty()) e->noteStore(report);
            // A file that stops taking changes later is set aside like one found damaged now.
            auto replace = [path](std::string* out) -> std::unique_ptr<PrefStore> {
                std::string why;
                auto aside = moveAside(path, std::time(nullptr), &why);
                if (!aside) {
                    *out = "it could not be set aside (" + why + ")";
                    return nullptr;
                }
                std::string opening;
                auto fresh = SqlitePrefStore::open(path, &opening);
                *out = "it was set aside as " + aside->string() + (opening.empty() ? "" : " (" + opening + ")");
                return fresh;
            };
            // A raw pointer is enough: the engine owns the store that holds this callback, and its
            // address stays the same when the unique_ptr is returned.
            Engine* engine = e.get();
            e->prefs_ = std::make_unique<GuardedPrefStore>(std::move(opened), replace,
                                                           [engine](const std::string& m) { engine->noteStore(m); });
        }
    }

    if (!config.headless) {
        std::string why;
        e->audio_ = MixerAudioBackend::openMixerOrNull(&why);
        if (!e->audio_) rt.log().debug("no audio device (" + why + "); sounds are recorded only");
    }
    // Headless runs and machines without an audio device both end up here, so audio_ is never null
    // when the services receive it.
    if (!e->audio_) e->audio_ = std::make_unique<NullAudioBackend>();
    if (!config.headless && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        rt.log().debug(std::string("game controllers unavailable: ") + SDL_GetError());
    e->clips_ = std::make_unique<ClipLibrary>();
    e->platform_ = std::make_unique<PlatformServices>(config.headless ? PlatformServices::makeHeadless(logSink)
                                                                        : PlatformServices::makeReal(logSink));
    e->platform_->reachability.setOnline(!config.offline);

    // Null in a run without graphics; the drawing systems are still added, so the viewport and
    // layout work the same.
    Painter* painter = e->graphics_ ? &e->graphics_->painter() : nullptr;
    e->input_ = &rt.addSystem<InputSystem>();
    e->services_ = &rt.addSystem<Services>(*e->prefs_, *e->audio_, *e->clips_, *e->platform_);
    // Passes on a notice raised while the store was being opened, when there were no services to
    // tell.
    e->services_->storeNotice = e->storeNotice_;
    e->physics_ = &rt.addSystem<PhysicsWorld2D>();
    // Empty until a game brings 3D bodies and a perspective camera: then it costs nothing.
    rt.addSystem<PhysicsWorld3D>();
    rt.addSystem<TweenSystem>();
    e->sceneRenderer_ = &rt.addSystem<SceneRenderer>(painter);
    rt.addSystem<SceneRenderer3D>(painter);
    e->ui_ = &rt.addSystem<UiSystem>(painter);

    e->shapeRaycaster_ = std::make_unique<ShapePointerRaycaster>(rt);
    e->input_->addRaycaster(*e->shapeRaycaster_);
    e->input_->addRaycaster(e->physics_->pointerRaycaster());
    // The scene and camera are looked up on each call, as either can change during a run. Without
    // them the screen point passes through unchanged.
    e->input_->setScreenToWorld([&rt](Vec2 s) {
        if (!rt.hasActiveScene()) return s;
        Camera* cam = Camera::main(rt.scene());
        return cam ? cam->screenToWorld(s) : s;
    });
    // Needs sceneRenderer_ and ui_, so it comes after the systems are added. It gives them a valid
    // area before the first frame.
    e->syncViewport();
    return e;
}

// Left to themselves, the members would be destroyed in the reverse of their declaration order.
Engine::~Engine() {
    // The scene goes first: its components still reach the services while they tear down.
    runtime_.reset();
}

void Engine::syncViewport() {
    Rect v = graphics_ ? graphics_->gameViewport() : Rect{0, 0, float(config_.width), float(config_.height)};
    if (!graphics_) {
        // Without drawing, lay out as a window of the configured size would.
        v = letterboxViewport({config_.width, config_.height});
    }
    sceneRenderer_->setViewport(v);
    ui_->setViewport(v);
}

// The viewport is refreshed first, so a resized window is laid out correctly in the same frame.
// Drawing happens inside step(), which is why it sits between beginFrame and endFrame.
void Engine::frame(float seconds) {
    syncViewport();
    if (graphics_) graphics_->beginFrame(Colors::black);
    runtime_->step(seconds);
    if (graphics_) graphics_->endFrame();
}

void Engine::advance(float seconds) {
    // Rounds to the nearest whole frame: 2.4 frames' worth of time runs 2 and 2.6 runs 3. Less
    // than half a frame runs none.
    int frames = static_cast<int>(seconds / kHeadlessFrame + 0.5f);
    for (int i = 0; i < frames; ++i) frame(kHeadlessFrame);
}

// Takes two frames, one with the pointer down and one after its release, so the game sees the
// press and the release in separate steps.
void Engine::tap(Vec2 screen, int pointerId) {
    input_->pointerDown(pointerId, screen);
    frame(kHeadlessFrame);
    input_->pointerUp(pointerId);
    frame(kHeadlessFrame);
}

// Returns false only for a quit request, which tells the caller to stop. Events not handled here
// still return true.
bool Engine::handleEvent(const SDL_Event& ev) {
    if (ev.type == SDL_QUIT) return false;
    platform_->handleEvent(ev);
    auto toPixels = [&](int x, int y) {
        // Mouse coordinates are window points; the renderer works in real pixels.
        int ww = 1, wh = 1;
        if (graphics_ && graphics_->window()) SDL_GetWindowSize(graphics_->window(), &ww, &wh);
        PixelSize out = graphics_ ? graphics_->outputSize() : PixelSize{ww, wh};
        // With a 540 x 960 window on a 1080 x 1920 output, a click at (270, 480) becomes (540,
        // 960). Without graphics both sizes are 1 and the point is unchanged. The max guards
        // against dividing by a zero-sized window.
        return Vec2{x * float(out.w) / std::max(ww, 1), y * float(out.h) / std::max(wh, 1)};
    };
    switch (ev.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL can also report a touch as a mouse event. Those are dropped here and below, or
            // one finger would press twice: as pointer 0 and under its own id.
            if (ev.button.which != SDL_TOUCH_MOUSEID && ev.button.button == SDL_BUTTON_LEFT)
                input_->pointerDown(0, toPixels(ev.button.x, ev.button.y));
            break;
        case SDL_MOUSEMOTION:
            // Movement counts only while the left button is held, so plain hovering sends nothing.
            if (ev.motion.which != SDL_TOUCH_MOUSEID && (ev.motion.state & SDL_BUTTON_LMASK))
                input_->pointerMove(0, toPixels(ev.motion.x, ev.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (ev.button.which != SDL_TOUCH_MOUSEID && ev.button.button == SDL_BUTTON_LEFT) input_->pointerUp(0);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            PixelSize out = graphics_ ? graphics_->outputSize() : PixelSize{config_.width, config_.height};
            // SDL gives finger positions as fractions of the window, so 0.5 across a 1080 pixel
            // output is 540.
            Vec2 p{ev.tfinger.x * out.w, ev.tfinger.y * out.h};
            // Finger ids are large and arbitrary; keep them clear of the mouse's 0.
            int id = 1 + static_cast<int>(ev.tfinger.fingerId & 0xffff);
            if (ev.type == SDL_FINGERDOWN) input_->pointerDown(id, p);
            else if (ev.type == SDL_FINGERMOTION) input_->pointerMove(id, p);
            else input_->pointerUp(id);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeat is ignored, so a held key gives one press and one release.
            if (!ev.key.repeat) {
                std::string name = SDL_GetKeyName(ev.key.keysym.sym);
                // Key names are matched in lower case: "Space" becomes "space". The cast to
                // unsigned char is needed because tolower is undefined for negative values.
                for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                input_->keyEvent(name, ev.type == SDL_KEYDOWN);
            }
            break;
        case SDL_MOUSEWHEEL: {
            // A touchpad gives fractions of a notch; "natural" scrolling reports itself flipped.
            float notches = ev.wheel.preciseY;
            if (ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
            if (ev.wheel.which != SDL_TOUCH_MOUSEID) input_->wheel(toPixels(ev.wheel.mouseX, ev.wheel.mouseY), notches);
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERAXISMOTION:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: handlePadEvent(ev); break;
        case SDL_WINDOWEVENT:
            if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && graphics_) graphics_->handleResize();
            // The release of a button may go to another window once focus is lost, which would
            // leave a pointer held down.
            if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input_->cancelAllPointers();
            break;
        default: break;
    }
    return true;
}

void Engine::handlePadEvent(const SDL_Event& ev) {
    switch (ev.type) {
        case SDL_CONTROLLERDEVICEADDED: {
            // SDL announces the pads already plugged in when its controller support starts,
            // so those arrive here too. An added event names a device index, the rest an
            // instance id; a pad already seen is not opened twice.
            SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(ev.cdevice.which);
            // Three kinds of device stop here: one that has already gone (a negative id), one
            // already known, and a joystick that SDL has no controller mapping for.
            if (id < 0 || pads_->known(id) || !SDL_IsGameController(ev.cdevice.which)) break;
            // Opened controllers report through SDL's events; SDL closes them at shutdown.
            SDL_GameController* pad = SDL_GameControllerOpen(ev.cdevice.which);
            if (!pad) break;
            // The pad's lights (where it has them) show the side it now plays.
            SDL_GameControllerSetPlayerIndex(pad, pads_->sideOf(id));
            break;
        }
        case SDL_CONTROLLERDEVICEREMOVED:
            if (std::optional<int> side = pads_->remove(ev.cdevice.which)) {
                // Nothing stays held by a pad that is gone.
                input_->releaseKeysStartingWith(padKeyPrefix(*side));
                input_->setStick(*side, {});
            }
            // Null when the pad was never opened, so only an open one is closed.
            if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(ev.cdevice.which))
                SDL_GameControllerClose(pad);
            break;
        case SDL_CONTROLLERAXISMOTION: {
            const auto axis = static_cast<SDL_GameControllerAxis>(ev.caxis.axis);
            // Only the left stick steers; the right stick and the triggers are ignored. Each event
            // carries one axis, while setStick takes the whole stick, so pads_ turns the one into
            // the other.
            if (axis != SDL_CONTROLLER_AXIS_LEFTX && axis != SDL_CONTROLLER_AXIS_LEFTY) break;
            const int side = pads_->sideOf(ev.caxis.which);
            input_->setStick(side, pads_->moveLeftStick(ev.caxis.which, axis, ev.caxis.value));
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const auto button = static_cast<SDL_GameControllerButton>(ev.cbutton.button);
            // SDL gives null for a button it has no name for, and such a button is ignored.
            if (const char* name = SDL_GameControllerGetStringForButton(button))
                input_->keyEvent(padKeyPrefix(pads_->sideOf(ev.cbutton.which)) + name,
                                 ev.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        }
        default: break;
    }
}

bool Engine::screenshot(const std::string& path, std::string* error) {
    if (!graphics_) {
        if (error) *error = path + ": cannot take a screenshot of a run without drawing";
        return false;
    }
    return graphics_->saveScreenshot(path, error);
}

nlohmann::json Engine::dump() { return buildDump(*runtime_, prefs_.get()); }

// Says in words why a press at the object's centre would not reach it. An empty result means no
// obstacle was found, which is also the answer when there is no InputSystem to ask.
std::optional<std::string> Engine::whyPressMisses(const std::string& path) {
    GameObject* g = runtime_->hasActiveScene() ? runtime_->scene().find(path) : nullptr;
    if (!g) return "no object at '" + path + "'";
    if (!g->activeInHierarchy()) return "'" + path + "' is not active";
    auto* rect = g->getComponent<RectTransform>();
    auto* input = runtime_->findSystem<InputSystem>();
    if (!input) return std::nullopt;
    // An object without a RectTransform stands in the world, where the camera decides its screen
    // position.
    if (!rect) return whyWorldPressMisses(*input, path);
    const Vec2 centre = rect->screenCenter();
    GameObject* handler = input->handlerUnder(centre);
    // Walks up the parents from inner, and an object counts as within itself.
    auto within = [](GameObject* inner, GameObject* outer) {
        for (GameObject* a = inner; a; a = a->parent())
            if (a == outer) return true;
        return false;
    };
    // Both directions count: a press on a label may be handled by the button around it, and a
    // press on a panel by a child at its centre.
    if (handler && (within(handler, g) || within(g, handler))) return std::nullopt;
    GameObject* top = handler;
    if (!top) {
        // No object handles a press here, so the first active one hit supplies the name for the
        // message.
        for (const PointerHit& hit : input->raycastAll(centre)) {
            if (GameObject* o = hit.object.get(); o && o->activeInHierarchy()) {
                top = o;
                break;
            }
        }
    }
    if (!top) return "nothing at the centre of '" + path + "' takes a press (scrolled out of view?)";
    return "'" + path + "' is covered at its centre by '" + top->name + "'";
}

std::optional<std::string> Engine::whyWorldPressMisses(const InputSystem& input, const std::string& path) {
    // Which world collider takes it is the game's own business; but the UI is asked first,
    // so a widget over the object's centre takes the press instead (an exit button over a
    // piece would end the match).
    std::optional<Vec2> centre = screenPositionOf(path);
    if (!centre) return std::nullopt;
    // The first active hit decides. Below UI priority it belongs to the world and the press gets
    // through; otherwise the message names the handler or, without one, the widget that was hit.
    for (const PointerHit& hit : input.raycastAll(*centre)) {
        GameObject* o = hit.object.get();
        if (!o || !o->activeInHierarchy()) continue;
        if (hit.priority < PointerRaycaster::kUiPriority) return std::nullopt;
        GameObject* handler = input.handlerUnder(*centre);
        return "'" + path + "' is covered at its centre by '" + (handler ? handler : o)->name + "'";
    }
    return std::nullopt;
}

std::optional<Vec2> Engine::screenPositionOf(const std::string& path) {
    if (!runtime_->hasActiveScene()) return std::nullopt;
    GameObject* g = runtime_->scene().find(path);
    if (!g) return std::nullopt;
    if (auto* rect = g->getComponent<RectTransform>()) return rect->screenCenter();
    Camera* cam = Camera::main(runtime_->scene());
    Vec2 world = g->transform().position2D();
    // With no camera the world position is returned as it is, matching the fallback that create()
    // gives the input system, so a tap there still lands on the object.
    return cam ? cam->worldToScreen(world) : world;
}

}  // namespace fo
