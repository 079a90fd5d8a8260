// Game controllers and the wheel as SDL reports them: pads take sides by the order they
// connect in, whatever SDL's player index, and a pad pulled out lets go and frees its side.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/harness/engine.hpp"
#include "engine/input/input_system.hpp"

namespace fo {
namespace {

// Gives each test a fresh engine with an empty scene and no rendering. The helpers build SDL
// events by hand and pass them straight to the engine, so no device is needed; a test sends
// events, runs a frame, then reads the input state.
struct PadEvents : ::testing::Test {
    std::unique_ptr<Engine> engine;
    void SetUp() override {
        EngineConfig c;
        c.render = false;
        c.memoryStore = true;
        std::string error;
        engine = Engine::create(c, &error);
        ASSERT_TRUE(engine) << error;
        engine->runtime().registerScene("empty", [](Scene&) {});
        engine->runtime().loadScene("empty");
    }
    InputSystem& input() { return engine->input(); }
    void button(SDL_JoystickID pad, SDL_GameControllerButton b, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        e.cbutton.which = pad;
        e.cbutton.button = Uint8(b);
        engine->handleEvent(e);
    }
    // Takes SDL's raw axis value, -32768 to 32767, so the scaling to -1..1 is part of what is
    // tested.
    void axis(SDL_JoystickID pad, SDL_GameControllerAxis a, Sint16 value) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.which = pad;
        e.caxis.axis = Uint8(a);
        e.caxis.value = value;
        engine->handleEvent(e);
    }
    // In a removal event `which` is the instance id, the same id that button and axis events
    // carry; in an added event SDL puts a device index there.
    void removed(SDL_JoystickID pad) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERDEVICEREMOVED;
        e.cdevice.which = pad;
        engine->handleEvent(e);
    }
    void frame() { engine->frame(Engine::kHeadlessFrame); }
};

// No added event is sent here: a pad gets its side with the first event heard from it, so 42
// becomes pad0 and 17 becomes pad1 although 17 is the smaller id.
TEST_F(PadEvents, SidesFollowTheOrderPadsArriveInAndARemovedPadFreesItsSide) {
    // Instance ids as SDL hands them out: large, and in no particular order of slots.
    button(42, SDL_CONTROLLER_BUTTON_A, true);
    button(17, SDL_CONTROLLER_BUTTON_BACK, true);
    axis(17, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    // SDL's vertical axis is negative upwards, so this full push up must read as y = +1.
    axis(17, SDL_CONTROLLER_AXIS_LEFTY, -32768);
    axis(42, SDL_CONTROLLER_AXIS_RIGHTX, 32767);  // not the left stick: no stick moves
    frame();
    EXPECT_TRUE(input().keyHeld("pad0 a")) << "the first pad heard from is red";
    EXPECT_TRUE(input().keyHeld("pad1 back")) << "the second is blue";
    EXPECT_EQ(input().stick(1), Vec2(1, 1)) << "y up, and -32768 reads as full, not past it";
    EXPECT_EQ(input().stick(0), Vec2());

    // No button-up was sent for this pad, so the removal itself has to release its held key.
    removed(42);
    frame();
    EXPECT_FALSE(input().keyHeld("pad0 a")) << "a pad that is gone holds nothing";
    EXPECT_TRUE(input().keyHeld("pad1 back")) << "the other pad keeps its side and its keys";
    // Side 0 is free while 17 still holds side 1, so the newcomer must become pad0, not pad2.
    button(99, SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    frame();
    EXPECT_TRUE(input().keyHeld("pad0 dpup")) << "a new pad takes the side that was freed";
    removed(1234);  // a pad never seen: nothing happens
    frame();
    EXPECT_TRUE(input().keyHeld("pad1 back"));
}

TEST_F(PadEvents, TheWheelTurnsOverThePointer) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    // Only the precise amount is set and the whole-step `y` stays 0, so the fraction can reach the
    // input only from this field.
    e.wheel.preciseY = -1.5f;
    e.wheel.mouseX = 120;
    e.wheel.mouseY = 300;
    engine->handleEvent(e);
    // The same event is sent again with just the direction changed: the sign must turn, making
    // -1.5 into 1.5. Both arrive within one frame and must stay two separate turns, in order.
    e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;  // "natural" scrolling
    engine->handleEvent(e);
    frame();
    ASSERT_EQ(input().wheels().size(), 2u);
    EXPECT_EQ(input().wheels()[0].screen, Vec2(120, 300));
    EXPECT_FLOAT_EQ(input().wheels()[0].notches, -1.5f);
    EXPECT_FLOAT_EQ(input().wheels()[1].notches, 1.5f);
    frame();
    EXPECT_TRUE(input().wheels().empty()) << "a turn lasts one frame";
}

// Two virtual pads through SDL itself: attached before controller support starts, as pads
// plugged in before the game, so SDL announces them at start.
TEST_F(PadEvents, TwoVirtualPadsPlayAsRedAndBlue) {
    // Only the joystick part starts here; controller support has to wait until both pads are
    // attached.
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) GTEST_SKIP() << SDL_GetError();
    SDL_VirtualJoystickDesc d{};
    d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    d.naxes = SDL_CONTROLLER_AXIS_MAX;
    d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    d.name = "test pad";
    const int first = SDL_JoystickAttachVirtualEx(&d);
    const int second = SDL_JoystickAttachVirtualEx(&d);
    // The conditions run in order, so controller support starts only if both attachments worked.
    // On failure just the joystick part needs shutting down.
    if (first < 0 || second < 0 || SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
        GTEST_SKIP() << "no virtual pads here: " << SDL_GetError();
    }
    // Virtual pads only record what they are set to. The update makes SDL read them and queue
    // events, the loop hands those to the engine, and the frame makes them readable as input.
    auto pump = [&] {
        SDL_GameControllerUpdate();
        SDL_PumpEvents();
        SDL_Event e;
        while (SDL_PollEvent(&e)) engine->handleEvent(e);
        frame();
    };
    pump();  // the added events open both
    // Attaching returned device indexes, which are turned into instance ids first. The lookup
    // finds only joysticks already open, so a non-null result shows that the engine opened the
    // pad. The pointers must be fetched before any detach, since that shifts the indexes.
    SDL_Joystick* red = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(first));
    SDL_Joystick* blue = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(second));
    ASSERT_TRUE(red && blue) << "the engine opened the pads SDL announced";
    // The second pad is pressed before the first, so sides must come from the order of connection
    // and not from who presses first.
    SDL_JoystickSetVirtualButton(blue, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualButton(red, SDL_CONTROLLER_BUTTON_START, 1);
    SDL_JoystickSetVirtualAxis(red, SDL_CONTROLLER_AXIS_LEFTX, -32767);
    SDL_JoystickSetVirtualAxis(blue, SDL_CONTROLLER_AXIS_LEFTY, 32767);
    pump();
    EXPECT_TRUE(input().keyHeld("pad1 a"));
    EXPECT_TRUE(input().keyHeld("pad0 start"));
    EXPECT_EQ(input().stick(0), Vec2(-1, 0));
    EXPECT_EQ(input().stick(1), Vec2(0, -1)) << "pushed towards the player reads down";

    // Detaching leaves the start button and the stick pushed, so the checks below show that the
    // removal let go of both.
    SDL_JoystickDetachVirtual(first);
    pump();
    EXPECT_FALSE(input().keyHeld("pad0 start"));
    EXPECT_EQ(input().stick(0), Vec2());
    EXPECT_TRUE(input().keyHeld("pad1 a"));
    // Device indexes close up after a detach: with just the two virtual pads attached, the second
    // one has moved to index 0.
    SDL_JoystickDetachVirtual(0);
    pump();
    EXPECT_FALSE(input().keyHeld("pad1 a"));
    // Each shutdown pairs with one successful start above, in reverse order, so SDL's subsystem
    // counts are back where they were for the next test.
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

}  // namespace
}  // namespace fo
