/*
 * Checks and clamps a clip's samples once at construction, which lets the peak and the 16-bit
 * conversion rely on their range.
 */
#include "engine/audio/audio_clip.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <stdexcept>

namespace fo {

namespace {
std::uint64_t nextClipSerial() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}
}  // namespace

AudioClip::AudioClip(std::string name, std::vector<float> samples, bool loopable)
    : name_(std::move(name)), samples_(std::move(samples)), loopable_(loopable), serial_(nextClipSerial()) {
    // Reads the members, as the parameters have been moved from by now.
    if (samples_.empty()) {
        throw std::invalid_argument("AudioClip '" + name_ + "': no samples");
    }
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        float& s = samples_[i];
        if (!std::isfinite(s)) {
            throw std::invalid_argument("AudioClip '" + name_ + "': sample " + std::to_string(i) +
                                        " is not a finite number");
        }
        // Clamping comes after the finite check because std::clamp hands NaN back unchanged.
        s = std::clamp(s, -1.0f, 1.0f);
    }
}

float AudioClip::peak() const {
    float p = 0;
    for (float s : samples_) p = std::max(p, std::fabs(s));
    return p;
}

std::vector<std::int16_t> AudioClip::toInt16() const {
    std::vector<std::int16_t> out(samples_.size());
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        // Scaling by 32767 keeps both signs alike: -1 becomes -32767, and 0.5 gives 16383.5, which
        // rounds to 16384. The clamped samples cannot overflow the cast.
        out[i] = static_cast<std::int16_t>(std::lround(samples_[i] * 32767.0f));
    }
    return out;
}

}  // namespace fo
