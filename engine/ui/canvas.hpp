// The root of a UI tree. Screens are authored for a 1080 x 1920 portrait reference; the canvas
// scales that onto whatever viewport the app reports, blending the width and height ratios.
// Canvas units: reference units, y up, origin at the bottom-left of the viewport. The canvas
// object's own RectTransform is driven by the canvas (it always covers the whole viewport).
#pragma once

#include "engine/core/component.hpp"
#include "engine/ui/canvas_scale.hpp"
#include "engine/ui/ui_frame.hpp"

namespace fo {

class Canvas : public Component {
public:
    // Canvases draw (and take presses) in ascending sortingOrder; ties keep scene order.
    int sortingOrder = 0;

    Vec2 referenceResolution() const { return reference_; }
    // Throws std::invalid_argument unless both sides are positive.
    void setReferenceResolution(Vec2 reference);
    float matchWidthOrHeight() const { return match_; }
    // 0 matches the width, 1 the height. Throws std::invalid_argument outside 0..1.
    void setMatchWidthOrHeight(float match);

    // The output rect in pixels the canvas covers (the UiSystem's viewport; the reference
    // size at the origin when there is no UiSystem).
    Rect viewport() const;
    float scaleFactor() const { return scale().factor; }
    // The canvas in reference units.
    Vec2 size() const { return scale().size; }
    CanvasScale scale() const;
    // Canvas units -> output pixels, and back.
    Affine2 canvasToScreen() const;
    Affine2 screenToCanvas() const { return canvasToScreen().inverse(); }
    // The frame of the canvas object itself: the whole canvas, identity map.
    UiFrame rootFrame() const { return {Rect{0, 0, size().x, size().y}, Affine2{}}; }

    // A canvas with no canvas above it draws by itself; nested canvases are part of theirs.
    bool isRootCanvas() const;
    // Runs layout groups below this canvas so rects are current before drawing or hit tests.
    void layout();

    void inspect(Inspector& in) const override;
    std::string typeName() const override { return "Canvas"; }

private:
    Vec2 reference_{1080, 1920};
    float match_ = 0.5f;
};

}  // namespace fo
