#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <stdexcept>

#include "engine/audio/clip_library.hpp"
#include "engine/audio/tests/signal_probe.hpp"

namespace fo {
namespace {

const char* const kStandardNames[] = {"pop",  "tick",   "whistle", "countdown_tick", "win",  "lose",
                                      "hit",  "click",  "swoosh",  "bounce",         "explosion", "coin",
                                      "draw", "line",   "place",   "music",          "crowd"};
const char* const kLoopNames[] = {"music", "crowd"};

// Building the library is the expensive part; every check shares one.
class StandardClips : public ::testing::TestWithParam<const char*> {
protected:
    static void SetUpTestSuite() { library_ = new ClipLibrary(); }
    static void TearDownTestSuite() {
        delete library_;
        library_ = nullptr;
    }
    static ClipLibrary* library_;
};
ClipLibrary* StandardClips::library_ = nullptr;

TEST_P(StandardClips, IsPresentAndPleasantToPlay) {
    const AudioClip* clip = library_->get(GetParam());
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), GetParam());
    const std::vector<float>& s = clip->samples();
    EXPECT_TRUE(probe::allFinite(s));
    EXPECT_GT(clip->durationSeconds(), 0.01);
    EXPECT_LT(clip->durationSeconds(), 10.0);
    EXPECT_GT(clip->peak(), 0.1f) << "too quiet to hear over the game";
    EXPECT_LE(clip->peak(), kPeakCeiling);
    EXPECT_NEAR(probe::mean(s), 0.0, 1e-4) << "DC offset";
    if (clip->loopable()) return;  // a loop's ends meet each other instead (below)
    // Starts and ends on silence: no click when it starts or is cut off.
    EXPECT_LT(std::fabs(s.front()), 1e-3f);
    EXPECT_LT(std::fabs(s.back()), 1e-3f);
    // The very first milliseconds rise gently rather than jumping.
    EXPECT_LT(probe::peak(s, 0, 8), 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Library, StandardClips, ::testing::ValuesIn(kStandardNames),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(StandardClips, HoldsExactlyTheStandardNamesAndNothingForOthers) {
    EXPECT_EQ(library_->size(), std::size(kStandardNames));
    for (const char* unknown : {"", "Pop", "pop ", "boing", "musi"}) {
        EXPECT_EQ(library_->get(unknown), nullptr) << unknown;
    }
}

class LoopingClips : public StandardClips {};

TEST_P(LoopingClips, LoopWithoutASeam) {
    const AudioClip* loop = library_->get(GetParam());
    ASSERT_NE(loop, nullptr);
    EXPECT_TRUE(loop->loopable());
    EXPECT_GE(loop->durationSeconds(), 3.0);
    const std::vector<float>& s = loop->samples();
    // The jump from the last sample back to the first is no bigger than the ordinary steps
    // either side of it, so the join cannot be heard.
    const float seam = std::fabs(s.front() - s.back());
    const float neighbours = std::max(probe::largestStep({s.end() - 200, s.end()}), probe::largestStep({s.begin(), s.begin() + 200}));
    EXPECT_LE(seam, neighbours);
    // Nor does the level dip around the join: the last and first tenth of a second are as
    // loud as the loop's middle, within a factor of two.
    const std::size_t tenth = static_cast<std::size_t>(kSampleRate / 10);
    const double middle = probe::rms({s.begin() + static_cast<std::ptrdiff_t>(s.size() / 2 - tenth), s.begin() + static_cast<std::ptrdiff_t>(s.size() / 2 + tenth)});
    const double join = std::sqrt(0.5 * (std::pow(probe::rms({s.end() - static_cast<std::ptrdiff_t>(tenth), s.end()}), 2) +
                                         std::pow(probe::rms({s.begin(), s.begin() + static_cast<std::ptrdiff_t>(tenth)}), 2)));
    EXPECT_GT(join, middle * 0.5);
    EXPECT_LT(join, middle * 2.0);
}

INSTANTIATE_TEST_SUITE_P(Library, LoopingClips, ::testing::ValuesIn(kLoopNames),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(StandardClips, OnlyTheBedsLoop) {
    // One-shot sounds are meant to be cut by their envelope.
    for (const char* name : kStandardNames) {
        const bool bed = std::find_if(std::begin(kLoopNames), std::end(kLoopNames),
                                      [&](const char* l) { return std::string(l) == name; }) != std::end(kLoopNames);
        EXPECT_EQ(library_->get(name)->loopable(), bed) << name;
    }
}

TEST(ClipLibraryTest, SynthesisOfTheWholeLibraryIsFast) {
    const auto start = std::chrono::steady_clock::now();
    ClipLibrary library;
    const double wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::cout << "[ measure  ] standard clip library: " << library.size() << " clips, "
              << library.synthesisMilliseconds() << " ms synthesis, " << wallMs << " ms total\n";
    RecordProperty("library_ms", static_cast<int>(std::lround(wallMs)));
    EXPECT_LE(library.synthesisMilliseconds(), wallMs);
#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__)
    // Only an optimised build says anything about start-up on a phone.
    EXPECT_LT(wallMs, 100.0);
#endif
}

TEST(ClipLibraryTest, GameClipsCanBeAddedButNamesAreNeverReplaced) {
    ClipLibrary library(std::vector<ClipRecipe>{{"buzz", tone(Wave::Saw, 110, 0.2f)}});
    const AudioClip* buzz = library.get("buzz");
    ASSERT_NE(buzz, nullptr);

    const AudioClip& zap = library.add({"zap", sweep(Wave::Square, 2000, 200, 0.1f)});
    EXPECT_EQ(library.get("zap"), &zap);
    EXPECT_EQ(library.get("buzz"), buzz);  // earlier pointers survive later additions

    EXPECT_THROW(library.add({"buzz", tone(Wave::Sine, 440, 0.1f)}), std::invalid_argument);
    EXPECT_THROW(library.add({"", tone(Wave::Sine, 440, 0.1f)}), std::invalid_argument);
    EXPECT_THROW(library.add({"bad", tone(Wave::Sine, -1, 0.1f)}), std::invalid_argument);
    EXPECT_EQ(library.get("bad"), nullptr);
    EXPECT_EQ(library.names(), (std::vector<std::string>{"buzz", "zap"}));
}

}  // namespace
}  // namespace fo
