// The headless engine as tests and tools use it: replays drive it, dumps read it back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "engine/graphics/camera_component.hpp"
#include "engine/graphics/renderer2d.hpp"
#include "engine/harness/dump.hpp"
#include "engine/harness/engine.hpp"
#include "engine/harness/headless_run.hpp"
#include "engine/harness/services.hpp"
#include "engine/input/input_system.hpp"
#include "engine/render/graphics.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/ui_builder.hpp"

namespace fo {
namespace {

// Wanders about at random and counts button presses, so a dump shows both the seed and the
// input at work.
class Wanderer : public Component {
public:
    int presses = 0;
    void update() override {
        // Each update draws one random number, so x depends on both the seed and the number of
        // frames run.
        transform().localPosition.x += random().range(-0.1f, 0.1f);
    }
    void inspect(Inspector& out) const override { out.field("presses", presses).field("x", transform().localPosition.x); }
};

void buildTestScene(Scene& s) {
    auto& cam = s.createObject("Main Camera");
    cam.tag = "MainCamera";
    cam.addComponent<Camera>().orthographicSize = 8;
    auto& w = s.createObject("Wanderer");
    auto& wanderer = w.addComponent<Wanderer>();
    auto& shape = w.addComponent<ShapeRenderer>();
    shape.shape = ShapeRenderer::Shape::Circle;
    shape.color = Colors::red;
    shape.radius = 2;
    auto& canvas = makeCanvas(s, "Canvas");
    auto& button = makeButton(canvas.gameObject(), "Press", "Press me", Colors::blue);
    // The button lies well off the centre of the canvas, 600 units away with a half height of 80,
    // so it does not cover the circle whose colour the screenshot test samples.
    rectOf(button.gameObject()).setCentered({400, 160}, {0, -600});
    // The callback holds a handle rather than a reference, so a click after the Wanderer is gone
    // does nothing.
    Handle<Wanderer> h(&wanderer);
    button.onClick.add([h] {
        if (h) ++h->presses;
        if (h) Services::of(h->runtime()).playClip(h->runtime(), "click");
    });
}

std::unique_ptr<Engine> makeEngine(uint64_t seed, bool render = true) {
    EngineConfig c;
    c.headless = true;
    c.render = render;
    c.memoryStore = true;
    c.seed = seed;
    std::string error;
    auto e = Engine::create(c, &error);
    EXPECT_TRUE(e) << error;
    // The builder must be registered before loadScene asks for it by name.
    e->runtime().registerScene("test", buildTestScene);
    e->runtime().loadScene("test");
    return e;
}

std::string runReplay(uint64_t seed, const std::string& text) {
    // Each call builds its own engine, so nothing carries over between the runs being compared.
    auto e = makeEngine(seed);
    std::string error;
    auto script = parseReplay(text, "t.txt", &error);
    EXPECT_TRUE(script) << error;
    Options o;
    o.headless = true;
    HeadlessResult r = runHeadless(*e, o, &*script);
    EXPECT_EQ(r.exitCode, 0) << r.error;
    return e->dump().dump(1);
}

// The waits add up to 1.2 seconds, which the frame count in the test depends on. The tap at 10 10
// must miss the button, since exactly one press is expected.
const char* kScript =
    "wait 0.5\npress Canvas/Press\nwait 0.5\ntap 10 10\npref set Sound int 1\nkey a down\nwait 0.2\n";

TEST(EngineRun, SameReplayAndSeedGiveTheSameDumpByteForByte) {
    std::string a = runReplay(7, kScript), b = runReplay(7, kScript), c = runReplay(8, kScript);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c) << "the seed must reach the game's random numbers";
    auto dump = nlohmann::json::parse(a);
    // The replay carries the value as text; here it must come back as the number 1.
    EXPECT_EQ(dump["prefs"]["Sound"]["value"], 1);
    // At 60 frames a second the waits take 30 + 30 + 12 = 72 frames, and one more makes 73.
    EXPECT_EQ(dump["frame"], 73);  // 1.2 s of waits + the closing frame
    bool pressed = false;
    // components[0] is the Wanderer because buildTestScene adds it before the ShapeRenderer;
    // swapping the two would break this lookup.
    for (const auto& o : dump["objects"])
        if (o["path"] == "Wanderer") pressed = o["components"][0]["fields"]["presses"] == 1;
    EXPECT_TRUE(pressed) << "press PATH reaches the button";
    // playClip writes to the sound log only once it has found the clip, so this also shows that
    // the name "click" resolves. The rfind from position 0 tests for a prefix.
    EXPECT_EQ(dump["logs"]["sound"][0]["text"].get<std::string>().rfind("click", 0), 0u);
}

TEST(EngineRun, ReplayFailuresNameTheLine) {
    auto e = makeEngine(1, false);
    std::string error;
    auto script = parseReplay("wait 0.1\npress Canvas/Nope\n", "r.txt", &error);
    Options o;
    o.headless = true;
    HeadlessResult r = runHeadless(*e, o, &*script);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.error, "r.txt:2: no object at 'Canvas/Nope'");

    o.dumpPath = "/nonexistent-dir/out.json";
    // The same engine runs again without a script, so the error can only come from writing the
    // dump.
    r = runHeadless(*e, o, nullptr);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.error, "/nonexistent-dir/out.json: cannot write the file");
}

// Every command runs, however the waits round to frames, and --seconds only ever lengthens
// the run: the dump at the end of each script is written.
TEST(EngineRun, EveryCommandOfAReplayRuns) {
    struct Case {
        const char* waits;
        std::optional<float> seconds;
        uint64_t frames;  // the run's length
    };
    const Case cases[] = {
        {"wait 0.01\nwait 0.01\n", std::nullopt, 3},  // each wait rounds up to a frame
        {"wait 0.1429\nwait 0.1429\n", std::nullopt, 19},
        {"wait 0.004\n", std::nullopt, 1},             // a wait shorter than half a frame takes none
        {"wait 1\n", 0.5f, 61},                        // --seconds shorter than the script: the script wins
        {"wait 0.5\n", 2.0f, 120},                     // longer: the run goes on after the script
    };
    const std::string out = (std::filesystem::temp_directory_path() / ("faceoff-every-command-" + std::to_string(::getpid()) + ".json")).string();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.waits);
        std::filesystem::remove(out);
        auto e = makeEngine(1, false);
        std::string error;
        auto script = parseReplay(std::string(c.waits) + "dump " + out + "\n", "w.txt", &error);
        ASSERT_TRUE(script) << error;
        Options o;
        o.headless = true;
        o.seconds = c.seconds;
        HeadlessResult r = runHeadless(*e, o, &*script);
        EXPECT_EQ(r.exitCode, 0) << r.error;
        EXPECT_TRUE(std::filesystem::exists(out)) << "the last command did not run";
        EXPECT_EQ(e->runtime().time().frameCount, c.frames);
    }
    std::filesystem::remove(out);
}

// A dump never stops half way: text that is not UTF-8 is written replaced, the file lands
// whole or not at all.
TEST(EngineRun, ADumpWithTextThatIsNotUtf8IsWrittenWhole) {
    const std::string out = (std::filesystem::temp_directory_path() / ("faceoff-bad-text-" + std::to_string(::getpid()) + ".json")).string();
    nlohmann::json j{{"name", std::string("caf\xc3")}, {"ok", 1}};
    std::string error;
    ASSERT_TRUE(writeJsonFile(out, j, &error)) << error;
    std::ifstream in(out);
    auto back = nlohmann::json::parse(in);
    EXPECT_EQ(back["ok"], 1);
    EXPECT_EQ(back["name"], "caf\xef\xbf\xbd");  // U+FFFD in place of the stray byte
    EXPECT_FALSE(std::filesystem::exists(out + ".part"));
    std::filesystem::remove(out);
    EXPECT_FALSE(writeJsonFile("/nonexistent-dir/out.json", j, &error));
    EXPECT_FALSE(std::filesystem::exists("/nonexistent-dir/out.json.part"));
}

// Asks the runtime to close when "q" goes down, as the game's confirmed quit does.
class Quitter : public Component {
public:
    void update() override {
        InputSystem* input = runtime().findSystem<InputSystem>();
        if (input && input->keyDown("q")) runtime().requestQuit();
    }
};

TEST(EngineRun, AHeadlessRunEndsWhenTheGameAsksToQuit) {
    auto e = makeEngine(1, false);
    e->runtime().scene().createObject("Quitter").addComponent<Quitter>();
    std::string error;
    auto script = parseReplay("wait 0.5\nkey q down\nwait 5\npref set Late int 1\n", "q.txt", &error);
    ASSERT_TRUE(script) << error;
    Options o;
    o.headless = true;
    o.seconds = 10.0f;
    HeadlessResult r = runHeadless(*e, o, &*script);
    // The run ends there, and says the rest of the script was not played.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.error, "q.txt:4: the game quit before this line ran (1 command(s) not played)");
    EXPECT_TRUE(e->runtime().quitRequested());
    // The frame the key went down in is the last one: nothing after it is played.
    EXPECT_EQ(e->runtime().time().frameCount, 31u);
    EXPECT_FALSE(e->prefs().hasKey("Late"));
}

TEST(EngineRun, APressThatWouldNotReachItsButtonSaysWhy) {
    struct Case {
        const char* name;
        std::function<void(Engine&)> arrange;
        const char* path;
        std::optional<std::string> why;
    };
    const Case cases[] = {
        {"Shown", [](Engine&) {}, "Canvas/Press", std::nullopt},
        {"Hidden", [](Engine& e) { e.runtime().scene().find("Canvas/Press")->setActive(false); }, "Canvas/Press",
         "'Canvas/Press' is not active"},
        {"UnderAPanel",
         [](Engine& e) {
             auto& cover = makeImage(*e.runtime().scene().find("Canvas"), "Cover", Colors::black);
             rectOf(cover.gameObject()).setCentered({2000, 4000}, {0, 0});
         },
         "Canvas/Press", "'Canvas/Press' is covered at its centre by 'Cover'"},
        {"ScrolledOutOfItsList",
         [](Engine& e) {
             ScrollView& list = makeScrollView(*e.runtime().scene().find("Canvas"), "List");
             GameObject& rows = list.content->gameObject();
             makeUiObject(rows, "Spacer").sizeDelta = {700, 3000};
             rectOf(makeButton(rows, "Row", "Row", Colors::blue)).sizeDelta = {700, 120};
         },
         "Canvas/List/Content/Row", "nothing at the centre of 'Canvas/List/Content/Row' takes a press (scrolled out of view?)"},
        {"AWorldObjectInTheOpen", [](Engine&) {}, "Wanderer", std::nullopt},
        // The UI takes a pointer before the world: pressing the piece would press the button.
        {"AWorldObjectUnderAButton",
         [](Engine& e) {
             e.frame(Engine::kHeadlessFrame);
             Vec2 button = *e.screenPositionOf("Canvas/Press");
             Vec2 world = Camera::main(e.runtime().scene())->screenToWorld(button);
             e.runtime().scene().find("Wanderer")->transform().setPosition(world);
         },
         "Wanderer", "'Wanderer' is covered at its centre by 'Press'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto e = makeEngine(1, false);
        c.arrange(*e);
        e->frame(Engine::kHeadlessFrame);
        EXPECT_EQ(e->whyPressMisses(c.path), c.why);
        // A replay's press stops on the same reason, naming its line.
        auto script = parseReplay(std::string("press ") + c.path + "\n", "r.txt", nullptr);
        Options o;
        o.headless = true;
        HeadlessResult r = runHeadless(*e, o, &*script);
        EXPECT_EQ(r.exitCode, c.why ? 2 : 0);
        if (c.why) {
            EXPECT_EQ(r.error, "r.txt:1: " + *c.why);
        }
    }
}

TEST(EngineRun, ScreenshotShowsTheSceneAndInspectReadsFields) {
    auto e = makeEngine(1);
    e->advance(0.1f);
    std::string path = (std::filesystem::temp_directory_path() / "faceoff_engine_run.png").string();
    std::string error;
    ASSERT_TRUE(e->screenshot(path, &error)) << error;
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
    // The red circle sits at the centre of the screen.
    auto px = e->graphics()->readPixel(270, 480);
    // (270, 480) is the middle of a 540 by 960 screen. In 0.1 s the Wanderer makes about six
    // updates of at most 0.1 each, so it drifts by about 0.6, and its circle of radius 2 still
    // covers this point.
    ASSERT_TRUE(px);
    EXPECT_GT(px->r, 0.8f);
    EXPECT_LT(px->b, 0.5f);
    std::filesystem::remove(path);

    auto fields = inspectComponent(e->runtime(), "Wanderer", "Wanderer");
    EXPECT_EQ(fields["presses"], 0);
    // An unknown component gives JSON null rather than an exception.
    EXPECT_TRUE(inspectComponent(e->runtime(), "Wanderer", "Nope").is_null());
}

}  // namespace
}  // namespace fo

namespace fo {
namespace {

TEST(EngineEvents, KeysAndTheMouseBecomeInput) {
    auto e = makeEngine(1, false);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_SPACE;
    EXPECT_TRUE(e->handleEvent(key));
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 100;
    click.button.y = 200;
    e->handleEvent(click);
    // Events are only queued until the next frame applies them, so the key and pointer state can
    // be read only after this call.
    e->frame(Engine::kHeadlessFrame);
    EXPECT_TRUE(e->input().keyHeld("space"));
    // The left mouse button is tracked as pointer 0. The ASSERT stops the test before the next
    // line would dereference null.
    ASSERT_NE(e->input().pointer(0), nullptr);
    EXPECT_EQ(e->input().pointer(0)->position, Vec2(100, 200));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(e->handleEvent(quit)) << "closing the window ends the game loop";
}

}  // namespace
}  // namespace fo
