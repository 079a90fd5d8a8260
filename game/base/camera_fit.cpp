/*
 * Chooses an orthographic size, position and rotation for the camera, from which wallPlacement
 * derives the edges of the view.
 */
#include "game/base/camera_fit.hpp"

#include <cmath>

namespace fo::game {

float screenAspect(float width, float height) {
    if (!(width > 0) || !(height > 0) || !std::isfinite(width) || !std::isfinite(height)) return kTargetAspect;
    return width / height;
}

CameraFitResult fitCamera(const CameraFitInput& in) {
    CameraFitResult r;
    r.referenceOrthographicSize = in.camSize;
    r.currentAspectRatio = screenAspect(in.screenWidth, in.screenHeight);
    // Half the visible width is aspect times size, so this division holds it at camSize * 0.5625.
    // Size 5 on a 1080 x 2400 screen (0.45) becomes 5 / 0.8 = 6.25.
    r.adjustedSize = r.referenceOrthographicSize / (r.currentAspectRatio / r.targetAspectRatio);
    if (in.isCam_90_Degree) {
        r.position = {0, 0, -10};
        r.eulerDegrees = {0, 0, -90};
    } else if (in.useCamPosRot) {
        r.position = in.camPos;
        r.eulerDegrees = in.camRot;
        r.usedPosRot = true;
    }
    if (r.adjustedSize < in.camSize) r.adjustedSize = in.camSize;
    // Runs last, so its position replaces camPos too, while the rotation chosen above stays.
    if (in.roomy && r.adjustedSize < in.camSize + 0.5f) {
        r.adjustedSize = in.camSize + 1;
        r.position = {0, -1, -10};
    }
    return r;
}

WallPlacement wallPlacement(const CameraFitResult& fit) {
    float halfWidth = fit.currentAspectRatio * fit.adjustedSize;
    return {-halfWidth, halfWidth, -fit.adjustedSize, fit.adjustedSize};
}

}  // namespace fo::game
