// Draws a home-screen-like canvas offscreen and saves it as a PNG to look at: titles, the top
// player's turned half, buttons, a dropdown, a slider, a toggle, radial timers, a clipped
// scrolling list and two joysticks with their knobs pushed. A second PNG ("..._open.png")
// shows the same screen with the dropdown's list open over it.
//   ui_demo [out.png] [width height]
#include <chrono>
#include <cstdio>
#include <string>

#include "engine/core/runtime.hpp"
#include "engine/input/input_system.hpp"
#include "engine/render/graphics.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/ui_builder.hpp"
#include "engine/ui/ui_system.hpp"

using namespace fo;

namespace {

constexpr Color kNight = Color::rgb(18, 20, 30);

// One player's half: a tinted panel, a heading, a play button, a timer ring and a joystick.
RectTransform& buildHalf(GameObject& canvas, const std::string& name, Color side, bool top) {
    RectTransform& half = makeUiObject(canvas, name);
    half.setStretch(0, top ? 1010 : 0, 0, top ? 0 : 1010);
    if (top) half.rotation = 180;  // reads the right way up from the far end of the table
    Image& panel = makeImage(half.gameObject(), "Panel", side.withAlpha(0.18f), ImageShape::RoundedRect);
    panel.cornerRadius = 40;
    rectOf(panel).setStretch(24, 24, 24, 24);

    Label& heading = makeLabel(half.gameObject(), "Heading", top ? "Blue player" : "Red player", 72, side);
    heading.bold = true;
    heading.alignment = TextAnchor::UpperLeft;
    rectOf(heading).setStretch(70, 0, 70, 60);

    Button& ready = makeButton(half.gameObject(), "Ready", "Ready!", side);
    rectOf(ready).setAnchored({0, 1}, {0, 1}, {70, -170}, {360, 130});

    Image& ringBack = makeImage(half.gameObject(), "Timer Back", Colors::white.withAlpha(0.15f), ImageShape::Ring);
    ringBack.ringThickness = 22;
    rectOf(ringBack).setAnchored({1, 1}, {1, 1}, {-70, -150}, {170, 170});
    Image& ring = makeImage(ringBack.gameObject(), "Timer", Colors::yellow, ImageShape::Ring);
    ring.ringThickness = 22;
    ring.setFill(FillMethod::Radial360, FillOrigin::Top, true);
    ring.setFillAmount(top ? 0.35f : 0.65f);
    rectOf(ring).setFill();
    Label& secs = makeLabel(ringBack.gameObject(), "Seconds", top ? "7" : "13", 64);
    secs.bold = true;

    Joystick& stick = makeJoystick(half.gameObject(), "Stick", JoystickMode::Fixed);
    rectOf(stick).setAnchored({1, 0}, {1, 0}, {-60, 60}, {420, 420});
    stick.ringRadius = 150;
    stick.knobRadius = 62;
    stick.ringColor = side;
    stick.knobColor = side;
    return half;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string out = argc > 1 ? argv[1] : "/tmp/ui_demo.png";
    const int w = argc > 3 ? std::atoi(argv[2]) : 720, h = argc > 3 ? std::atoi(argv[3]) : 1280;
    std::string error;
    auto graphics = Graphics::createHeadless(w, h, &error);
    if (!graphics) {
        std::fprintf(stderr, "ui_demo: %s\n", error.c_str());
        return 1;
    }
    Runtime rt;
    InputSystem& input = rt.addSystem<InputSystem>();
    UiSystem& ui = rt.addSystem<UiSystem>(&graphics->painter());
    ui.setViewport(graphics->gameViewport());
    rt.registerScene("home", [](Scene&) {});
    rt.loadScene("home");

    Canvas& canvas = makeCanvas(rt.scene(), "Canvas");
    GameObject& root = canvas.gameObject();
    rectOf(makeImage(root, "Backdrop", kNight)).setFill();

    RectTransform& blue = buildHalf(root, "Blue", Colors::blue, true);
    RectTransform& red = buildHalf(root, "Red", Colors::red, false);

    // The middle band: the title, best-fitted to its strip.
    Label& title = makeLabel(root, "Title", "FACEOFF", 200, Colors::yellow);
    title.bold = true;
    title.setAutoFit(40, 200);
    rectOf(title).setAnchored({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {900, 130});

    // The blue side also has the game list, scrolled part way so the clip shows.
    ScrollView& games = makeScrollView(blue.gameObject(), "Games");
    rectOf(games).setAnchored({0, 0}, {0, 0}, {70, 70}, {520, 480});
    const char* names[] = {"Air hockey", "Tanks", "Sumo", "Pong", "Snakes", "Darts", "Reflex"};
    for (const char* n : names) {
        Button& b = makeButton(games.content->gameObject(), n, n, Color::rgb(60, 70, 100));
        rectOf(b).sizeDelta.y = 110;
    }

    // The red side: settings-like controls.
    GameObject& r = red.gameObject();
    Dropdown& rounds = makeDropdown(r, "Rounds", {"3 rounds", "5 rounds", "7 rounds", "Best of 9"});
    rectOf(rounds).setAnchored({0, 1}, {0, 1}, {70, -330}, {440, 110});
    rounds.setValueWithoutNotify(1);
    Slider& volume = makeSlider(r, "Volume", 0, 10, 6);
    rectOf(volume).setAnchored({0, 1}, {0, 1}, {100, -520}, {500, 80});
    Toggle& sound = makeToggle(r, "Sound", "Sound", true);
    rectOf(sound).setAnchored({0, 1}, {0, 1}, {70, -630}, {440, 100});
    Button& settings = makeButton(r, "Settings", "Settings", Colors::grey);
    rectOf(settings).setAnchored({0, 0}, {0, 0}, {70, 40}, {360, 110});
    settings.setInteractable(false);
    Image& pie = makeImage(r, "Pie", Colors::green, ImageShape::Ellipse);
    pie.setFill(FillMethod::Radial360, FillOrigin::Top, false);
    pie.setFillAmount(0.4f);
    rectOf(pie).setAnchored({0, 0}, {0, 0}, {470, 30}, {130, 130});
    // A progress bar under the timer, filled from the left.
    Image& bar = makeImage(r, "Bar", Colors::yellow, ImageShape::RoundedRect);
    bar.cornerRadius = 20;
    bar.setFill(FillMethod::Horizontal, FillOrigin::Left);
    bar.setFillAmount(0.7f);
    rectOf(bar).setAnchored({1, 1}, {1, 1}, {-70, -360}, {300, 40});

    rt.step(1 / 60.0f);  // lays everything out
    games.setScrollPosition(170);
    // Push both knobs: red's up and to the right, blue's towards its own left.
    const Vec2 redStick = rectOf(*r.find("Stick")).screenCenter();
    const Vec2 blueStick = rectOf(*blue.gameObject().find("Stick")).screenCenter();
    const float px = canvas.scaleFactor();
    input.pointerDown(1, redStick);
    input.pointerMove(1, redStick + Vec2{90, -70} * px);
    input.pointerDown(2, blueStick);
    input.pointerMove(2, blueStick + Vec2{120, 0} * px);
    rt.step(1 / 60.0f);

    const std::string stem = out.size() > 4 && out.ends_with(".png") ? out.substr(0, out.size() - 4) : out;
    for (const std::string& path : {out, stem + "_open.png"}) {
        graphics->beginFrame(Colors::black);
        rt.step(1 / 60.0f);
        if (!graphics->saveScreenshot(path, &error)) {
            std::fprintf(stderr, "ui_demo: %s\n", error.c_str());
            return 1;
        }
        rounds.show();
    }
    rounds.hide();
    // What a frame of this screen costs: layout, drawing and the frame around them.
    constexpr int kFrames = 200;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kFrames; ++i) {
        graphics->beginFrame(Colors::black);
        rt.step(1 / 60.0f);
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / kFrames;
    std::printf("%.2f ms a frame over %d frames (clear included)\n", ms, kFrames);

    auto* redJoy = r.find("Stick")->getComponent<Joystick>();
    auto* blueJoy = blue.gameObject().find("Stick")->getComponent<Joystick>();
    std::printf("wrote %s (%dx%d, scale %.3f); red stick (%.2f, %.2f), blue stick (%.2f, %.2f), %zu graphics\n",
                out.c_str(), w, h, canvas.scaleFactor(), redJoy->Horizontal(), redJoy->Vertical(),
                blueJoy->Horizontal(), blueJoy->Vertical(), ui.drawnLastFrame());
    return 0;
}
