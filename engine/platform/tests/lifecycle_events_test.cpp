// Focus and low-memory notices driven by synthetic SDL events, and their routing through
// PlatformServices.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/platform/focus.hpp"
#include "engine/platform/low_memory.hpp"
#include "engine/platform/platform_services.hpp"
#include "engine/platform/xdg_link_opener.hpp"

namespace fo {
namespace {

// Feeds hand-built SDL events to the focus and low-memory services, first directly and then
// through PlatformServices, and checks both the returned "handled" flag and what the listeners
// heard. No SDL event queue is involved: the two helpers zero an event and fill in just the fields
// the handlers read. The remaining tests cover removal during notification and which
// implementations the headless and real bundles contain.
SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

SDL_Event appEvent(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

TEST(Focus, ListenersHearEachRealChangeOnce) {
    Focus focus;
    std::vector<bool> heard;
    focus.addListener([&](bool f) { heard.push_back(f); });
    struct Step {
        SDL_Event event;
        bool handled;
    };
    const Step steps[] = {
        {windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), true},  // already focused: no news
        {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), true},
        {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), true},    // duplicate from the window manager
        {windowEvent(SDL_WINDOWEVENT_MOVED), false},
        {appEvent(SDL_KEYDOWN), false},
        {windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), true},
        {appEvent(SDL_APP_WILLENTERBACKGROUND), true},
        {appEvent(SDL_APP_DIDENTERFOREGROUND), true},
    };
    // Handled means the kind of event was recognised, not that the state changed, so duplicates
    // return true as well.
    for (const Step& s : steps) EXPECT_EQ(focus.handleEvent(s.event), s.handled) << s.event.type;
    // Eight events give four notices: the opening gain and the repeated loss change nothing, and
    // the move and the key press are not focus events.
    EXPECT_EQ(heard, (std::vector<bool>{false, true, false, true}));
    EXPECT_TRUE(focus.focused());

    focus.setFocused(false);  // a headless driver can do what the window would
    EXPECT_FALSE(focus.focused());
    EXPECT_EQ(heard.back(), false);
}

TEST(LowMemory, WarningsReachListenersFromEventsOrDirectly) {
    LowMemory lowMemory;
    int dropped = 0, other = 0;
    lowMemory.addListener([&] { ++dropped; });
    ListenerId gone = lowMemory.addListener([&] { ++other; });
    lowMemory.removeListener(gone);

    EXPECT_TRUE(lowMemory.handleEvent(appEvent(SDL_APP_LOWMEMORY)));
    EXPECT_FALSE(lowMemory.handleEvent(appEvent(SDL_APP_TERMINATING)));
    lowMemory.raise();
    // One from the SDL event and one from raise(); the terminating event adds none.
    EXPECT_EQ(dropped, 2);
    EXPECT_EQ(other, 0);
}

TEST(Listeners, AListenerMayRemoveItselfOrALaterOneWhileBeingNotified) {
    Listeners<int> listeners;
    std::vector<std::string> calls;
    ListenerId first = 0, third = 0;
    // Captured by reference because the ids are assigned after add() returns; copies taken here
    // would still be 0, which matches no listener, as ids start at 1.
    first = listeners.add([&](int v) {
        calls.push_back("first " + std::to_string(v));
        listeners.remove(first);
        listeners.remove(third);
    });
    listeners.add([&](int v) { calls.push_back("second " + std::to_string(v)); });
    third = listeners.add([&](int v) { calls.push_back("third " + std::to_string(v)); });

    // The third listener is in the snapshot taken for this round, but is removed before its turn
    // and so stays silent.
    listeners.notify(1);
    listeners.notify(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 1", "second 2"}));
}

TEST(PlatformServices, HeadlessServicesRecordAndReceiveRoutedEvents) {
    auto services = PlatformServices::makeHeadless();
    bool lostFocus = false, lowMemory = false;
    services.focus.addListener([&](bool f) { lostFocus = !f; });
    services.lowMemory.addListener([&] { lowMemory = true; });

    EXPECT_TRUE(services.handleEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)));
    EXPECT_TRUE(services.handleEvent(appEvent(SDL_APP_LOWMEMORY)));
    EXPECT_FALSE(services.handleEvent(appEvent(SDL_MOUSEMOTION)));
    EXPECT_TRUE(lostFocus);
    EXPECT_TRUE(lowMemory);

    // The cast gives null for any other opener, and the assertion stops the test before open()
    // could start a process.
    auto* links = dynamic_cast<RecordingLinkOpener*>(services.links.get());
    ASSERT_NE(links, nullptr) << "headless must never start a browser";
    EXPECT_TRUE(services.links->open("https://example.com"));
    EXPECT_EQ(links->opened().size(), 1u);
    EXPECT_TRUE(services.haptics->play("goal", 0.2f));
    EXPECT_EQ(services.haptics->played().size(), 1u);
    EXPECT_TRUE(services.reachability.online());
}

TEST(PlatformServices, RealServicesUseTheDesktopOpener) {
    auto services = PlatformServices::makeReal();
    // Checks the type without opening a link, so the test launches no browser.
    EXPECT_NE(dynamic_cast<XdgLinkOpener*>(services.links.get()), nullptr);
    services.reachability.setOnline(false);  // what --offline does
    EXPECT_FALSE(services.reachability.online());
    EXPECT_TRUE(services.haptics->play("goal", 0.2f));  // no controller here: records only
}

}  // namespace
}  // namespace fo
