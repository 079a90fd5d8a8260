/*
 * Runs a CameraShake beside a Camera in a small scene and measures the offset it writes to the
 * camera frame by frame. Shakes are started through shake(), advanced by stepping the runtime, and
 * must end with an offset of exactly zero and the camera's own position unchanged.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.hpp"
#include "engine/effects/camera_shake.hpp"
#include "engine/graphics/camera_component.hpp"

namespace fo {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Shaking : ::testing::Test {
    Runtime rt;
    Camera* cam = nullptr;
    CameraShake* shake = nullptr;
    void SetUp() override {
        rt.registerScene("main", [this](Scene& s) {
            auto& g = s.createObject("Main Camera");
            // A position away from the origin, so a shake that wrote to the transform or reset it
            // would be noticed.
            g.transform().localPosition = {1, 2, -10};
            cam = &g.addComponent<Camera>();
            shake = &g.addComponent<CameraShake>();
        });
        rt.loadScene("main");
        rt.step(kFrame);
    }
    float offsetLength() const { return Vec3{cam->shakeOffset}.length(); }
};

TEST_F(Shaking, ShakeRunsItsTimeThenReturnsExactlyToRest) {
    struct Case {
        float damping;
        float lasts;  // seconds the 0.5 s shake takes at this damping
    };
    // Damping divides the time: 0.5 s at 2 lasts 0.25 s. Zero and negative values run as if the
    // damping were 1.
    for (Case c : {Case{1, 0.5f}, Case{2, 0.25f}, Case{0, 0.5f}, Case{-3, 0.5f}}) {
        shake->dampingSpeed = c.damping;
        shake->shake(0.5f, 0.3f);
        float largest = 0;
        int frames = 0;
        // Stops about a frame short of the end, after 29 steps of 30 for 0.5 s, so the shake must
        // still be running throughout. The three steps that follow cross the end even if rounding
        // moves it by a frame.
        for (; frames < int(c.lasts / kFrame) - 1; ++frames) {
            rt.step(kFrame);
            largest = std::max(largest, offsetLength());
            ASSERT_TRUE(shake->isShaking()) << "damping " << c.damping << ", frame " << frames;
        }
        EXPECT_GT(largest, 0.1f);
        EXPECT_LE(largest, 0.3f + 1e-5f) << "never beyond the magnitude";
        for (int i = 0; i < 3; ++i) rt.step(kFrame);
        EXPECT_FALSE(shake->isShaking()) << "damping " << c.damping;
        EXPECT_EQ(cam->shakeOffset, Vec3(0, 0, 0)) << "exactly at rest";
        EXPECT_EQ(cam->transform().localPosition, Vec3(1, 2, -10)) << "the transform is never touched";
    }
}

TEST_F(Shaking, StoppingOrSwitchingOffReturnsToRestAtOnce) {
    shake->shake(2, 0.5f);
    rt.step(kFrame);
    ASSERT_GT(offsetLength(), 0);
    shake->stop();
    EXPECT_EQ(cam->shakeOffset, Vec3(0, 0, 0));

    shake->shake(2, 0.5f);
    rt.step(kFrame);
    shake->setEnabled(false);
    EXPECT_EQ(cam->shakeOffset, Vec3(0, 0, 0));
    EXPECT_FALSE(shake->isShaking());
}

TEST_F(Shaking, OverlappingShakesKeepTheStrongerOfEach) {
    shake->shake(1, 0.1f);
    rt.step(kFrame);
    shake->shake(0.2f, 0.4f);  // shorter but harder
    // The longer time left wins, 1 s less one frame, not the new 0.2 s. The reach above 0.1
    // checked below proves that the stronger magnitude was taken as well.
    EXPECT_NEAR(shake->remaining(), 1 - kFrame, 1e-4f);
    float largest = 0;
    for (int i = 0; i < 30; ++i) {
        rt.step(kFrame);
        largest = std::max(largest, offsetLength());
    }
    EXPECT_GT(largest, 0.1f);
    EXPECT_THROW(shake->shake(-1, 0.1f), std::invalid_argument);
    EXPECT_THROW(shake->shake(1, std::nanf("")), std::invalid_argument);
}

TEST_F(Shaking, FadingShakeEasesOut) {
    shake->fadeOut = true;
    shake->shake(1, 0.4f);
    // Leaves 10 of the 60 frames. As the shake lasts 1 s, remaining() is also the share left, so
    // the reach is at most 0.4 × 0.167, or about 0.067, and shrinks from there.
    for (int i = 0; i < 50; ++i) rt.step(kFrame);
    for (int i = 0; i < 8; ++i) {
        rt.step(kFrame);
        EXPECT_LE(offsetLength(), 0.4f * shake->remaining() + 1e-5f) << "in the last sixth, the reach shrinks";
    }
}

}  // namespace
}  // namespace fo
