// Draws the 3D solids through the main camera's PerspectiveCamera3D, when it has one
// enabled: after the world's background, before the canvases (which stay on top). Every
// face of every active SolidRenderer3D is projected, turned-away faces dropped, the rest
// flat-shaded by one light and drawn far to near as batches of triangles; a face that lands
// on screen as an upright rectangle (a floor seen from straight above) is filled as one.
#pragma once

#include <vector>

#include "engine/core/system.hpp"
#include "engine/physics3d/perspective_lens.hpp"
#include "engine/render/painter.hpp"

namespace fo {

class SolidRenderer3D;

class SceneRenderer3D : public System {
public:
    // A face as drawn: who it belongs to, its depth and colour, its middle on screen.
    struct DrawnFace {
        const SolidRenderer3D* renderer = nullptr;  // null for a shadow
        int layer = 0;
        float depth = 0;
        Color color;
        Vec2 screenCentre;
        uint32_t firstVertex = 0, vertexCount = 0;  // into the screen polygon list
    };

    // `painter` may be null (runs without drawing): the faces are still worked out.
    explicit SceneRenderer3D(Painter* painter) : painter_(painter) {}
    int order() const override { return 55; }

    // Where the light comes from (towards it), and the share of colour every face keeps.
    Vec3 light = Vec3{-0.3f, 1.0f, -0.35f}.normalized();
    float ambient = 0.6f;

    void render(Runtime& rt) override;
    void sceneWillUnload(Runtime& rt, Scene& scene) override;
    // The faces of the scene as `lens` sees them, in drawing order.
    const std::vector<DrawnFace>& collect(Runtime& rt, const PerspectiveLens& lens);
    const std::vector<DrawnFace>& drawnLastFrame() const { return faces_; }

private:
    void add(const SolidRenderer3D& r, const PerspectiveLens& lens);
    void addShadow(const SolidRenderer3D& r, const PerspectiveLens& lens);

    Painter* painter_;
    std::vector<const SolidRenderer3D*> renderers_;
    std::vector<Vec3> world_;     // one solid's vertices in the world
    std::vector<Vec3> view_;      // and in the camera's frame
    std::vector<Vec2> polygons_;  // every kept face's corners on screen
    std::vector<DrawnFace> faces_;
    std::vector<Vec2> triangles_;
    std::vector<Color> colors_;
};

}  // namespace fo
