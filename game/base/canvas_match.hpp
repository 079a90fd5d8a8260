// The canvas match weight for a screen: narrow phones follow the width, squarer tablets
// the height, blended in between.
#pragma once

namespace fo::game {

// r = width / height rounded to 3 decimals (ties to even), weight = (r - 0.439) / 0.311;
// unclamped, as the formula gives it. A 0 x 0 screen counts as 9:16.
float canvasMatchWeight(float width, float height);
// The weight the canvas uses: the above clamped to 0..1.
float clampedCanvasMatchWeight(float width, float height);

}  // namespace fo::game
