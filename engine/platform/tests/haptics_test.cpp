/*
 * Checks what a play records against what it sends to the motor, using a probe that overrides
 * rumble, then runs the SDL implementation without a controller. The clock is set by hand through
 * setTime, so recorded times can be compared exactly.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/platform/haptics.hpp"
#include "engine/platform/sdl_haptics.hpp"

namespace fo {
namespace {

// Sees what would reach a motor, which the recording alone cannot show.
class MotorProbe final : public Haptics {
public:
    using Haptics::Haptics;
    // Seconds and intensity of each rumble call, in call order.
    std::vector<std::pair<float, float>> rumbles;

protected:
    void rumble(float seconds, float intensity) override { rumbles.emplace_back(seconds, intensity); }
};

TEST(Haptics, RecordsEachPlayAtTheCallersTimeAndDrivesTheMotor) {
    MotorProbe haptics;
    // A play takes the time set last, so the three plays after setTime(3.0) share one timestamp.
    haptics.setTime(1.5);
    EXPECT_TRUE(haptics.play("goal", 0.4f, 0.8f));
    haptics.setTime(3.0);
    EXPECT_TRUE(haptics.play("hit.light", 0.1f));
    EXPECT_TRUE(haptics.play("hit.hard", 0.2f, 7.0f));   // clamped to full
    EXPECT_TRUE(haptics.play("brush", 0.2f, -1.0f));     // clamped to nothing

    std::vector<HapticEvent> expected = {
        {1.5, "goal", 0.4f, 0.8f}, {3.0, "hit.light", 0.1f, 1.0f}, {3.0, "hit.hard", 0.2f, 1.0f}, {3.0, "brush", 0.2f, 0.0f}};
    EXPECT_EQ(std::vector<HapticEvent>(haptics.played().begin(), haptics.played().end()), expected);
    // The play clamped to zero still reaches rumble; ignoring it is left to the implementation, as
    // SdlHaptics does for intensities of zero or less.
    EXPECT_EQ(haptics.rumbles, (std::vector<std::pair<float, float>>{{0.4f, 0.8f}, {0.1f, 1.0f}, {0.2f, 1.0f}, {0.2f, 0.0f}}));
}

TEST(Haptics, RefusesNonsenseWithALogLineAndRecordsNothing) {
    struct Case {
        const char* pattern;
        float seconds, intensity;
        const char* reason;
    };
    // NaN compares false with everything, so a plain "seconds <= 0" test would let it through;
    // infinity is positive and needs its own refusal as well.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {"", 0.1f, 1.0f, "no name"},
        {"goal", 0.0f, 1.0f, "not a positive number"},
        {"goal", -0.5f, 1.0f, "not a positive number"},
        {"goal", nan, 1.0f, "not a positive number"},
        {"goal", inf, 1.0f, "not a positive number"},
        {"goal", 0.1f, nan, "intensity is NaN"},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh log and probe, so the single expected line belongs to this case.
        // The log is declared first because the sink refers to it.
        std::vector<std::string> lines;
        MotorProbe haptics([&](std::string_view l) { lines.emplace_back(l); });
        EXPECT_FALSE(haptics.play(c.pattern, c.seconds, c.intensity)) << c.reason;
        EXPECT_TRUE(haptics.played().empty()) << c.reason;
        EXPECT_TRUE(haptics.rumbles.empty()) << c.reason;
        // This must stop the test on a mismatch, since the next line reads lines[0].
        ASSERT_EQ(lines.size(), 1u) << c.reason;
        EXPECT_NE(lines[0].find(c.reason), std::string::npos) << lines[0];
    }
}

TEST(Haptics, HistoryKeepsTheMostRecentPlays) {
    Haptics haptics;
    // The plays carry times 0 to limit + 43. Dropping the oldest 44 leaves time 44 at the front
    // and total - 1 at the back.
    const int total = static_cast<int>(Haptics::kHistoryLimit) + 44;
    for (int i = 0; i < total; ++i) {
        haptics.setTime(i);
        haptics.play("tick", 0.05f);
    }
    ASSERT_EQ(haptics.played().size(), Haptics::kHistoryLimit);
    EXPECT_EQ(haptics.played().front().time, 44.0);
    EXPECT_EQ(haptics.played().back().time, total - 1.0);
}

// With the controller subsystem up but no pad attached (CI, dummy drivers) the real
// implementation must behave as the recorder and shrug off events naming absent devices.
TEST(SdlHaptics, WithoutAControllerItRecordsAndSurvivesDeviceEvents) {
    // A failed init does not end the test: SdlHaptics asks SDL_WasInit before it touches
    // controllers and then only records.
    bool sdlUp = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    {
        // The inner scope destroys haptics before the subsystem is shut down below, because
        // closing a controller needs the subsystem still up.
        std::vector<std::string> lines;
        SdlHaptics haptics([&](std::string_view l) { lines.emplace_back(l); });
        EXPECT_FALSE(haptics.hasController());
        haptics.setTime(2.0);
        EXPECT_TRUE(haptics.play("goal", 0.3f, 0.5f));
        ASSERT_EQ(haptics.played().size(), 1u);
        EXPECT_EQ(haptics.played()[0], (HapticEvent{2.0, "goal", 0.3f, 0.5f}));

        SDL_Event added{};
        added.type = SDL_CONTROLLERDEVICEADDED;
        added.cdevice.which = 7;  // no such device
        // True means the event was of a kind it handles, not that a controller was opened.
        EXPECT_TRUE(haptics.handleEvent(added));
        EXPECT_FALSE(haptics.hasController());
        // Without the subsystem openAt returns before it tries the device, so there is no failure
        // to log.
        if (sdlUp) {
            EXPECT_FALSE(lines.empty()) << "a controller that cannot be opened is logged";
        }

        SDL_Event removed{};
        removed.type = SDL_CONTROLLERDEVICEREMOVED;
        removed.cdevice.which = 7;
        // No controller is open, so nothing is closed, yet the removal still counts as handled.
        EXPECT_TRUE(haptics.handleEvent(removed));
        SDL_Event other{};
        other.type = SDL_KEYDOWN;
        EXPECT_FALSE(haptics.handleEvent(other));
        EXPECT_TRUE(haptics.play("hit", 0.1f));
    }
    // SDL counts subsystem inits, so only a successful one is paired with a quit.
    if (sdlUp) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

}  // namespace
}  // namespace fo
