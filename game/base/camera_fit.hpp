// How a mini-game's camera is fitted to the screen when its controller wakes: the width a
// 9:16 screen sees is kept, so a taller screen sees more above and below and a wider one
// never zooms in. Pure maths, so every screen size can be checked in a table.
#pragma once

#include "engine/core/math.hpp"

namespace fo::game {

inline constexpr float kTargetAspect = 0.5625f;  // 9:16

struct CameraFitInput {
    float screenWidth = 0, screenHeight = 0;
    float camSize = 5;
    // The game needs extra room at its top and bottom on a screen no taller than 9:16.
    bool roomy = false;
    bool isCam_90_Degree = false;
    bool useCamPosRot = false;
    Vec3 camPos{0, 0, 0};
    Vec3 camRot{0, 0, 0};  // Euler degrees
};

struct CameraFitResult {
    float targetAspectRatio = kTargetAspect;
    float currentAspectRatio = kTargetAspect;
    float referenceOrthographicSize = 5;
    float adjustedSize = 5;
    Vec3 position{0, 0, -10};
    Vec3 eulerDegrees{0, 0, 0};
    bool usedPosRot = false;
};

// A screen with no area (a minimised window reports 0 x 0) counts as 9:16, so nothing
// divides by zero.
float screenAspect(float width, float height);
CameraFitResult fitCamera(const CameraFitInput& in);

// Where the four walls go for an unrotated camera: left, right, bottom, top.
struct WallPlacement {
    float left, right, bottom, top;
};
WallPlacement wallPlacement(const CameraFitResult& fit);

}  // namespace fo::game
