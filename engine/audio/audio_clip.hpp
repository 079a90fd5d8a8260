// One synthesised sound, held as mono float PCM in memory. Clips are immutable once made
// so a backend may cache converted copies of them by serial number.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fo {

// Every clip in the game is mono at this rate; backends convert to whatever the device wants.
inline constexpr int kSampleRate = 44100;

class AudioClip {
public:
    // Samples must be finite and are clamped to -1..1. An empty clip is refused: nothing
    // could play it, and a silent zero-length loop would spin forever.
    AudioClip(std::string name, std::vector<float> samples, bool loopable = false);

    const std::string& name() const { return name_; }
    const std::vector<float>& samples() const { return samples_; }
    std::size_t sampleCount() const { return samples_.size(); }
    double durationSeconds() const { return static_cast<double>(samples_.size()) / kSampleRate; }
    // A loopable clip was made so that its end runs into its start without a click.
    bool loopable() const { return loopable_; }
    // Unique for each constructed clip in a run; copies share it because they share content.
    std::uint64_t serial() const { return serial_; }

    float peak() const;
    // Signed 16-bit PCM for APIs and files that want integers.
    std::vector<std::int16_t> toInt16() const;

private:
    std::string name_;
    std::vector<float> samples_;
    bool loopable_ = false;
    std::uint64_t serial_ = 0;
};

}  // namespace fo
