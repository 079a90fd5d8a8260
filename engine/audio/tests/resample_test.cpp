#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "engine/audio/resample.hpp"
#include "engine/audio/synth.hpp"
#include "engine/audio/tests/signal_probe.hpp"

namespace fo {
namespace {

TEST(Resample, LengthShrinksAndPitchRisesByTheFactor) {
    const std::vector<float> src = render(tone(Wave::Sine, 441, 1.0f));
    const int srcCrossings = probe::zeroCrossings(src);
    for (float pitch : {0.5f, 1.0f, 1.5f, 2.0f, 3.0f}) {
        SCOPED_TRACE(pitch);
        std::vector<float> out = resampleForPitch(src, pitch, false);
        EXPECT_EQ(out.size(), static_cast<std::size_t>(std::lround(src.size() / pitch)));
        // Same number of cycles in fewer samples is a proportionally higher frequency.
        EXPECT_NEAR(probe::zeroCrossings(out), srcCrossings, 3);
    }
    EXPECT_EQ(resampleForPitch(src, 1.0f, false), src);  // unit pitch is an exact copy
    EXPECT_EQ(resampleForPitch({0.5f}, 8.0f, false).size(), 1u);
}

TEST(Resample, WrappedCopyOfALoopStaysSeamless) {
    // 441 whole cycles of 100 samples, so the source loops perfectly. Started at its crest
    // so that reading past the end into silence and wrapping to the start differ.
    std::vector<float> loop = render(tone(Wave::Sine, 441, 1.0f));
    std::rotate(loop.begin(), loop.begin() + 25, loop.end());
    std::vector<float> wrapped = resampleForPitch(loop, 1.3f, true);
    std::vector<float> seam{wrapped.end() - 50, wrapped.end()};
    seam.insert(seam.end(), wrapped.begin(), wrapped.begin() + 50);
    EXPECT_LE(probe::largestStep(seam), probe::largestStep(wrapped) * 1.05f);

    // Without wrapping, the read past the end sees silence and bends the last samples.
    std::vector<float> clamped = resampleForPitch(loop, 1.3f, false);
    EXPECT_NE(clamped.back(), wrapped.back());
}

TEST(Resample, RefusesNothingToReadAndNonPositivePitch) {
    EXPECT_THROW(resampleForPitch({}, 1.0f, false), std::invalid_argument);
    EXPECT_THROW(resampleForPitch({0.1f, 0.2f}, 0.0f, false), std::invalid_argument);
    EXPECT_THROW(resampleForPitch({0.1f, 0.2f}, -2.0f, true), std::invalid_argument);
}

}  // namespace
}  // namespace fo
