// The master's limiter: quiet sums pass untouched, loud ones bend smoothly and never reach
// full scale, and the device's post-mix pass undoes the headroom it mixed with.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/audio/master_bus.hpp"

namespace fo::master {
namespace {

TEST(MasterLimiter, PassesEverythingUpToTheKneeUntouched) {
    for (float x : {0.0f, 0.05f, -0.2f, 0.45f, -0.55f, kKnee, -kKnee}) EXPECT_FLOAT_EQ(limit(x), x) << x;
}

TEST(MasterLimiter, BendsLoudSumsBelowTheCeilingWithoutAKink) {
    float previous = 0;
    for (int i = 1; i <= 2000; ++i) {
        const float x = i * 0.005f;  // up to 10: far beyond anything the device can carry
        const float y = limit(x);
        EXPECT_LE(y, kCeiling) << x;
        EXPECT_LT(y, 1.0f) << x;
        EXPECT_GE(y, previous) << "the curve must never fold back, at " << x;
        EXPECT_FLOAT_EQ(limit(-x), -y) << "both halves of the wave are treated alike, at " << x;
        previous = y;
    }
    // Just past the knee the curve still runs along the line, so the bend is inaudible there.
    const float justPast = kKnee + 0.01f;
    EXPECT_NEAR(limit(justPast), justPast, 0.01f * 0.05f);
}

TEST(MasterLimiter, DevicePassKeepsQuietSamplesAndNeverReachesFullScale) {
    struct Case {
        float sum;  // in clip units, as the device would have mixed it at kHeadroom
        float heard;
    };
    const Case cases[] = {{0.3f, 0.3f}, {-0.5f, -0.5f}, {0.0f, 0.0f}, {kLargestSum, limit(kLargestSum)}};
    std::vector<std::int16_t> buffer;
    for (const Case& c : cases) buffer.push_back(static_cast<std::int16_t>(std::lround(c.sum * kHeadroom * 32767.0f)));
    buffer.push_back(32767);  // a sum the device saturated
    buffer.push_back(-32768);
    processInt16(buffer.data(), buffer.size());
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_NEAR(buffer[i] / 32767.0f, cases[i].heard, 4.0f / 32767.0f) << cases[i].sum;
    for (std::int16_t s : buffer) EXPECT_LT(std::abs(int(s)), 32767);
}

}  // namespace
}  // namespace fo::master
