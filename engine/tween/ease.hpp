// Easing curves: how a tween's progress (0..1 in time) maps to progress along its values.
// These are the well-known Penner curves, so a designer's "OutBack, 0.3 s" looks the same
// here as anywhere else.
#pragma once

#include <optional>
#include <string_view>

namespace fo {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// Every curve gives 0 at t = 0 and 1 at t = 1. Back and elastic overshoot in between; t
// outside 0..1 is clamped first, so a late frame never extrapolates a curve.
float evaluateEase(Ease ease, float t);

// "OutBack" and so on, for dumps and for data that names an ease.
std::string_view easeName(Ease ease);
std::optional<Ease> easeFromName(std::string_view name);

}  // namespace fo
