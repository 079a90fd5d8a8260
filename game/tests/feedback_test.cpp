// Sound, music, vibration and camera shake as the players' switches and the game's calls
// drive them.
#include "engine/graphics/camera_component.hpp"
#include "game/feedback/camera_shake.hpp"
#include "game/feedback/sound_manager.hpp"
#include "game/feedback/speed_tracker.hpp"
#include "game/feedback/vibration_manager.hpp"
#include "game/tests/game_fixture.hpp"

namespace fo::game::testing {
namespace {

// Checks sound, music, haptic pulses, camera shake and speed tracking on a running headless game.
// Tests write stored switches or press the home screen buttons, call the managers through the
// accessors here, then let frames pass with step() and wait(). Results are read from counters,
// timed log entries and the components' own fields. Log times matter because a pulse comes some
// frames after the call that asked for it.
class FeedbackTest : public GameFixture {
protected:
    // The three accessors look the manager up on each call, so none holds on to an object from an
    // engine that boot() has since replaced. They dereference without a check and need an
    // installed game.
    SoundManager& sound() { return *SoundManager::Instance(rt()); }
    VibrationManager& vibration() { return *VibrationManager::Instance(rt()); }
    CameraShake& shake() { return *CameraShake::Instance(rt()); }
    // Times of the entries of a category written after `since`.
    std::vector<float> timesOf(const char* category, float since) {
        std::vector<float> t;
        // The bound is inclusive: an entry logged at the very instant `since` was read counts too.
        for (const LogEntry& e : rt().log().entries())
            if (e.category == category && e.time >= since) t.push_back(e.time);
        return t;
    }
};

// Stored switch values and what must follow from them. Zero means on; the stray 7 in the cases
// below shows that other values mean off, not just 1.
struct SwitchCase {
    int sound, vibrate;
    bool played, pulsed;
};
// Test names and failure lines show the switches of the case.
void PrintTo(const SwitchCase& c, std::ostream* os) { *os << "Sound=" << c.sound << " Vibrate=" << c.vibrate; }


class SwitchMatrixTest : public FeedbackTest, public ::testing::WithParamInterface<SwitchCase> {};

// The pulse is asked for by PlayClip's second argument, so one call exercises both switches.
TEST_P(SwitchMatrixTest, SoundGatesBothAndThePulseFollowsAfterTheGap) {
    const SwitchCase& c = GetParam();
    prefs().setInt("Sound", c.sound);
    prefs().setInt("Vibrate", c.vibrate);
    float t0 = now();
    // Counters run on from start-up, so the checks compare differences.
    uint64_t sounds = count("sound"), pulses = count("haptic");
    sound().PlayClip({"hit"}, true);
    EXPECT_EQ(count("sound") - sounds, c.played ? 1u : 0u);
    wait(0.05f);
    EXPECT_EQ(count("haptic"), pulses);  // not before the gap
    // The two waits straddle the 0.08 s gap: nothing at 0.05 s, the pulse in by 0.15 s.
    wait(0.1f);
    EXPECT_EQ(count("haptic") - pulses, c.pulsed ? 1u : 0u);
    if (c.pulsed) {
        std::vector<float> t = timesOf("haptic", t0);
        ASSERT_EQ(t.size(), 1u);
        // The pulse lands on a frame, so the time may be off by one and a half frames, 0.025 s.
        EXPECT_NEAR(t[0] - t0, 0.08f, 1.5f / 60);
        EXPECT_TRUE(logged("haptic", "rigid"));
    }
}

// With {1, 0} vibration is on, yet no pulse comes, because the sound it accompanies is switched
// off.
INSTANTIATE_TEST_SUITE_P(Switches, SwitchMatrixTest,
                         ::testing::Values(SwitchCase{0, 0, true, true}, SwitchCase{0, 1, true, false},
                                           SwitchCase{1, 0, false, false}, SwitchCase{1, 1, false, false},
                                           SwitchCase{7, 0, false, false}));

TEST_F(FeedbackTest, SwitchButtonsToggleTheStoreTheIconsAndTheMusic) {
    prefs().setInt("Music", 3);  // a stray value: off, and the next toggle turns it on
    // The value was written straight to the store, not through the button, so icons and music are
    // brought into line by hand.
    sound().RefreshIcons();
    sound().RefreshMusic();
    EXPECT_TRUE(shown("Canvas/HomeSCreen/MusicSwitch/Off"));
    EXPECT_FALSE(sound().BG_audiosource->isPlaying());
    press("Canvas/HomeSCreen/MusicSwitch");
    EXPECT_EQ(prefs().getInt("Music"), 0);
    EXPECT_TRUE(shown("Canvas/HomeSCreen/MusicSwitch/On"));
    EXPECT_FALSE(shown("Canvas/HomeSCreen/MusicSwitch/Off"));
    EXPECT_TRUE(sound().BG_audiosource->isPlaying());
    press("Canvas/HomeSCreen/MusicSwitch");
    EXPECT_EQ(prefs().getInt("Music"), 1);
    EXPECT_FALSE(sound().BG_audiosource->isPlaying());
    press("Canvas/HomeSCreen/MusicSwitch");
    EXPECT_EQ(prefs().getInt("Music"), 0);
    press("Canvas/HomeSCreen/SoundSwitch");
    EXPECT_EQ(prefs().getInt("Sound"), 1);
    EXPECT_TRUE(shown("Canvas/HomeSCreen/SoundSwitch/Off"));
    press("Canvas/HomeSCreen/VibrationSwitch");
    EXPECT_EQ(prefs().getInt("Vibrate"), 1);
    EXPECT_TRUE(shown("Canvas/HomeSCreen/VibrationSwitch/Off"));
}

TEST_F(FeedbackTest, PoolTakesTheNextSourceOnlyWhenTheCurrentOneIsBusy) {
    SoundManager& s = sound();
    // Two sources are enough to make the third overlapping clip wrap round.
    s.allAudioSources.resize(2);
    s.curAudNum = 0;
    s.PlayClip({"whistle"}, false);
    EXPECT_EQ(s.curAudNum, 0);
    s.PlayClip({"whistle"}, false);  // source 0 still plays: the next one
    EXPECT_EQ(s.curAudNum, 1);
    s.PlayClip({"whistle"}, false);  // source 1 plays too: back round to 0, playing over it
    EXPECT_EQ(s.curAudNum, 0);
    EXPECT_EQ(countOf("sound", "whistle"), 3);
    s.curAudNum = 41;  // a stray position is taken modulo the pool
    // Lets both whistles end. Then 41 % 2 = 1 picks an idle source, and the position stays at 1.
    wait(3.0f);
    s.PlayClip({"pop"}, false);
    EXPECT_EQ(s.curAudNum, 1);
}

TEST_F(FeedbackTest, EmptyPoolOrMissingClipPlaysNothingAndLogs) {
    uint64_t sounds = count("sound");
    sound().PlayClip({""}, true);
    EXPECT_TRUE(logged("debug", "SoundManager: no clip set"));
    sound().PlayClip({"no_such_clip"}, false);
    EXPECT_TRUE(logged("debug", "no sound clip named 'no_such_clip'"));
    sound().allAudioSources.clear();
    sound().PlayClip({"pop"}, true);
    EXPECT_TRUE(logged("debug", "the effect pool is empty; 'pop' not played"));
    EXPECT_EQ(count("sound"), sounds);
    // Two of the refused calls asked for a pulse; waiting past the gap shows that an unplayed clip
    // brings none.
    wait(0.2f);
    EXPECT_EQ(count("haptic"), 0u);
}

TEST_F(FeedbackTest, RepeatingPulseRunsUntilStoppedOrSwitchedOff) {
    float t0 = now();
    vibration().Vibrate(vibType::success, true);
    wait(0.5f);
    std::vector<float> t = timesOf("haptic", t0);
    // At 0.08 s apart, half a second has room for about six pulses; five leaves slack for frame
    // rounding.
    ASSERT_GE(t.size(), 5u);
    for (size_t i = 1; i < t.size(); ++i) EXPECT_NEAR(t[i] - t[i - 1], 0.08f, 1.5f / 60);
    EXPECT_TRUE(logged("haptic", "success"));
    vibration().StopVibration();
    // Longer than one gap, so a pulse already under way would fall into the baseline and not fail
    // the test.
    wait(0.1f);
    size_t n = timesOf("haptic", t0).size();
    wait(0.5f);
    EXPECT_EQ(timesOf("haptic", t0).size(), n);

    vibration().Vibrate(vibType::warning, true);
    wait(0.2f);
    prefs().setInt("Vibrate", 1);
    // Taken with no frame in between, so not even one more pulse may follow once the switch is
    // off.
    size_t before = timesOf("haptic", t0).size();
    wait(0.5f);
    EXPECT_EQ(timesOf("haptic", t0).size(), before);
}

TEST_F(FeedbackTest, ShakeRestartsAndReturnsExactlyToRest) {
    Camera* cam = Camera::main(rt().scene());
    ASSERT_NE(cam, nullptr);
    Vec3 rest = cam->transform().localPosition;
    struct Case {
        float damping, runFor;
    };
    // A shake lasts 0.5 s divided by the damping, so 2 gives 0.25 s. Zero and negative damping run
    // the full 0.5 s, as 1 does, rather than never ending.
    for (Case c : {Case{1, 0.5f}, Case{2, 0.25f}, Case{0, 0.5f}, Case{-3, 0.5f}}) {
        shake().dampingSpeed = c.damping;
        shake().TriggerShake();
        step();
        EXPECT_NE(cam->shakeOffset, (Vec3{0, 0, 0}));
        EXPECT_LE(cam->shakeOffset.length(), shake().shakeMagnitude + 1e-5f);
        wait(c.runFor * 0.5f);
        // shakeElapsedTime counts down despite its name: above zero halfway through, exactly zero
        // once over.
        EXPECT_GT(shake().shakeElapsedTime, 0) << c.damping;
        wait(c.runFor * 0.5f + 0.05f);
        EXPECT_EQ(shake().shakeElapsedTime, 0) << c.damping;
        EXPECT_EQ(cam->shakeOffset, (Vec3{0, 0, 0}));
        EXPECT_EQ(cam->transform().localPosition, rest);
    }
    // A new shake during one restarts the full time; shakes do not add up.
    shake().dampingSpeed = 1;
    shake().TriggerShake();
    wait(0.4f);
    shake().TriggerShake();
    EXPECT_FLOAT_EQ(shake().shakeElapsedTime, 0.5f);
    // 0.85 s after the first trigger but 0.45 s after the second, so about 0.05 s remains. Without
    // the restart the shake would have ended at 0.5 s.
    wait(0.45f);
    EXPECT_GT(shake().shakeElapsedTime, 0);
}

TEST_F(FeedbackTest, SpeedTrackerKeepsItsSpeedThroughAPause) {
    GameObject& ball = rt().scene().createObject("Ball");
    SpeedTracker& tracker = ball.addComponent<SpeedTracker>();
    // Gives the tracker a frame at the starting position, so the next one measures a move of 0.5
    // in 1/60 s, a speed of 30.
    step();
    ball.transform().localPosition = {0.5f, 0, 0};
    step();
    EXPECT_NEAR(tracker.GetSpeed(), 0.5f * 60, 0.5f);
    float before = tracker.GetSpeed();
    // A paused frame has zero scaled time; dividing the 2.5 moved here by it would give infinity,
    // hence the finite check.
    rt().time().timeScale = 0;
    ball.transform().localPosition = {3, 0, 0};
    step();
    EXPECT_FLOAT_EQ(tracker.GetSpeed(), before);
    EXPECT_TRUE(std::isfinite(tracker.speed));
    rt().time().timeScale = 1;
}

}  // namespace
}  // namespace fo::game::testing
