// The solids of a 3D view: meshes whose faces all face outward, and real pixels through the
// main camera's perspective: nearer faces over farther ones, turned-away faces dropped, a
// turned pin seen from above, the canvases over everything, and the flat view back once
// the perspective camera is off.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/runtime.hpp"
#include "engine/graphics/camera_component.hpp"
#include "engine/graphics/scene_renderer.hpp"
#include "engine/physics3d/physics3d.hpp"
#include "engine/render/graphics.hpp"
#include "engine/ui/ui_builder.hpp"
#include "engine/ui/ui_system.hpp"

namespace fo {
namespace {

// Checks solid meshes first by geometry, then by rendered pixels. The parameterized part builds a
// mesh from a stored callable, derives a normal and a centre per face, and requires the normal to
// point away from a point inside the solid. The fixture renders offscreen: a test places solids,
// calls frame(), projects world points to the screen through the lens and classifies the colour
// read back there. Two tests also read the renderer's list of drawn faces, which likewise reflects
// the last frame().
std::vector<LatheRing> pinRings(Color body, Color stripe) {
    return {{0.06f, -0.5f, body}, {0.1f, -0.36f, body}, {0.12f, -0.16f, body}, {0.1f, 0.02f, stripe},
            {0.06f, 0.2f, body},  {0.075f, 0.34f, body}, {0.05f, 0.46f, body}, {0.0f, 0.5f, body}};
}

// Sums one term per edge (Newell's method), so the result points to the side from which the
// corners run counterclockwise, and its length is twice the area. Corners (0,0,0), (1,0,0),
// (0,1,0) give (0,0,1). A repeated corner adds nothing to the sum and does no harm.
Vec3 newell(const SolidMesh& m, const SolidFace& f, Vec3* centre) {
    Vec3 n, c;
    for (uint32_t k = 0; k < f.count; ++k) {
        const Vec3 a = m.vertices[m.indices[f.first + k]], b = m.vertices[m.indices[f.first + (k + 1) % f.count]];
        n += Vec3{(a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y)};
        c += a;
    }
    *centre = c / float(f.count);
    return n;
}

struct MeshCase {
    const char* what;
    std::function<SolidMesh()> make;
    // A point inside the solid. The prisms stand on y = 0, so with the origin here their bottom
    // face would give a dot product of 0 and fail.
    Vec3 middle;
};

class Meshes : public ::testing::TestWithParam<MeshCase> {};

TEST_P(Meshes, EveryFaceFacesOutward) {
    const SolidMesh m = GetParam().make();
    ASSERT_GT(m.faceCount(), 0u);
    for (size_t i = 0; i < m.faces.size(); ++i) {
        Vec3 centre;
        const Vec3 n = newell(m, m.faces[i], &centre);
        // Strictly greater, so a face of zero area fails as well.
        EXPECT_GT(Vec3::dot(n, centre - GetParam().middle), 0) << "face " << i;
    }
}

const Vec2 kSquare[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
// The same corners in reverse order: prism() has to turn its faces outward for either winding.
const Vec2 kSquareTheOtherWay[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};

INSTANTIATE_TEST_SUITE_P(
    Solids, Meshes,
    ::testing::Values(MeshCase{"box", [] { return SolidMesh::box({1, 2, 3}, Colors::white); }, {}},
                      MeshCase{"sphere", [] { return SolidMesh::sphere(0.35f, 8, 12, nullptr); }, {}},
                      MeshCase{"pin", [] { return SolidMesh::lathe(pinRings(Colors::white, Colors::red), 10); }, {}},
                      MeshCase{"prism", [] { return SolidMesh::prism(kSquare, 0, 0.1f, Colors::white); }, {0, 0.05f, 0}},
                      MeshCase{"prismWoundTheOtherWay", [] { return SolidMesh::prism(kSquareTheOtherWay, 0, 0.1f, Colors::white); },
                               {0, 0.05f, 0}}),
    [](const auto& info) { return std::string(info.param.what); });

// A runtime drawing into a small 9:16 offscreen surface through a camera looking straight
// down from 20 units.
class View3D : public ::testing::Test {
protected:
    static constexpr int kW = 180, kH = 320;
    Runtime rt;
    std::unique_ptr<Graphics> gfx;
    Camera* cam = nullptr;
    PerspectiveCamera3D* lens = nullptr;

    void SetUp() override {
        std::string error;
        gfx = Graphics::createHeadless(kW, kH, &error);
        // A fatal failure here keeps the test body from running with a null gfx.
        ASSERT_TRUE(gfx) << error;
        rt.addSystem<SceneRenderer>(&gfx->painter()).setViewport(gfx->gameViewport());
        rt.addSystem<SceneRenderer3D>(&gfx->painter());
        rt.addSystem<UiSystem>(&gfx->painter()).setViewport(gfx->gameViewport());
        rt.registerScene("main", [](Scene&) {});
        rt.loadScene("main");
        GameObject& c = rt.scene().createObject("Main Camera");
        c.tag = "MainCamera";
        cam = &c.addComponent<Camera>();
        cam->background = Colors::black;
        c.transform().setPosition(Vec3{0, 20, 0});
        c.transform().setRotation(Quat::euler(90, 0, 0));
        lens = &c.addComponent<PerspectiveCamera3D>();
        // At 20 units this spans 2 * 20 * tan(15°) = 10.7 units over 180 pixels, about 17 pixels
        // per unit at y = 0.
        lens->horizontalFieldOfView = 30;
    }
    SolidRenderer3D& solid(const std::string& name, Vec3 at, SolidMesh mesh, int layer = 0) {
        GameObject& g = rt.scene().createObject(name);
        g.transform().setPosition(at);
        auto& r = g.addComponent<SolidRenderer3D>();
        r.mesh = std::make_shared<SolidMesh>(std::move(mesh));
        r.layer = layer;
        return r;
    }
    void frame() {
        gfx->beginFrame(Colors::black);
        rt.step(1.0f / 60);
        gfx->endFrame();
    }
    // Fractions are cut off, and a point without a pixel reads as Colors::clear instead of
    // stopping the test.
    Color at(Vec2 p) const { return gfx->readPixel(int(p.x), int(p.y)).value_or(Colors::clear); }
    Vec2 screenOf(Vec3 w) const { return lens->worldToScreen(w); }
    // Compares channels by ratio so that shading may darken a face: (0.5, 0, 0) still counts as
    // red, while white fails because 1 > 2 * 1 is false.
    static bool reddish(Color c) { return c.r > 0.3f && c.r > 2 * c.g && c.r > 2 * c.b; }
    static bool greenish(Color c) { return c.g > 0.3f && c.g > 2 * c.r && c.g > 2 * c.b; }
    static bool blueish(Color c) { return c.b > 0.3f && c.b > 2 * c.r && c.b > 2 * c.g; }
};

TEST_F(View3D, NearerFacesCoverFartherOnesWhateverTheOrderTheyWereMade) {
    // The near box is made first, so only the depth sort can put it on top.
    solid("near", {0, 3, 0}, SolidMesh::box({1, 1, 1}, Colors::red));
    solid("far", {0.3f, 0, 0}, SolidMesh::box({3, 1, 3}, Colors::green));
    frame();
    EXPECT_TRUE(reddish(at(screenOf({0, 3.5f, 0}))));
    // The near box's top, 16.5 from the eye, hides about 0.5 * 19.5 / 16.5 = 0.59 units either way
    // at this height, so this point shows the far box.
    EXPECT_TRUE(greenish(at(screenOf({1.5f, 0.5f, 1.2f}))));
    // Seen from above only the top of each box faces the eye, and the sides that lean its way.
    const auto& faces = rt.findSystem<SceneRenderer3D>()->drawnLastFrame();
    // An eye outside a box sees at most three of its six faces, hence 3 + 3 for the two boxes.
    EXPECT_LE(faces.size(), 6u);
    ASSERT_FALSE(faces.empty());
    // The list is in drawing order, so its last face is the one on top.
    EXPECT_EQ(faces.back().renderer->gameObject().name, "near");
}

// The lane's top is at y = 1 and the marking's at 0.02, so depth alone would hide the marking; the
// layer has to outrank it.
TEST_F(View3D, ALowerLayerStaysUnderAHigherOneThoughNearer) {
    solid("lane", {0, 0.5f, 0}, SolidMesh::box({4, 1, 8}, Colors::green), 1);
    solid("marking", {0, 0, 0}, SolidMesh::prism(kSquare, 0, 0.02f, Colors::red), 2);
    frame();
    EXPECT_TRUE(reddish(at(screenOf({0, 1, 0})))) << "the marking is drawn over the lane";
}

TEST_F(View3D, ATurnedPinSeenFromAboveShowsItsBodyRoundItsHead) {
    constexpr Color kBlue{0, 0, 1, 1};
    solid("pin", {0, 0.5f, 0}, SolidMesh::lathe(pinRings(kBlue, Colors::red), 12)).shadowRadius = 0.15f;
    frame();
    const Vec2 middle = screenOf({0, 1, 0});
    EXPECT_TRUE(blueish(at(middle))) << "the head's tip";
    // The belly reaches 0.12 out; seen from above it shows past the head (0.075).
    EXPECT_TRUE(blueish(at(screenOf({0.105f, 0.34f, 0}))));
    // 0.3 is outside both the belly (0.12) and the shadow radius (0.15), so the background must
    // show.
    EXPECT_EQ(at(screenOf({0.3f, 0, 0})), Colors::black) << "nothing beyond the pin";
}

TEST_F(View3D, TheCanvasesDrawOverTheSolids) {
    solid("box", {0, 0, 0}, SolidMesh::box({6, 1, 6}, Colors::red));
    GameObject& canvasObject = rt.scene().createObject("Canvas");
    canvasObject.addComponent<RectTransform>();
    canvasObject.addComponent<Canvas>();
    rectOf(makeImage(canvasObject, "Panel", Colors::green)).setCentered({300, 300});
    frame();
    EXPECT_TRUE(greenish(at({kW / 2.0f, kH / 2.0f})));
    // About 43 pixels from the middle, which is still on the box but has to be clear of the panel.
    EXPECT_TRUE(reddish(at(screenOf({2.5f, 0.5f, 0}))));
}

TEST_F(View3D, WithThePerspectiveCameraOffTheCameraIsFlatAgainAndNoSolidIsDrawn) {
    solid("box", {0, 0, 0}, SolidMesh::box({6, 1, 6}, Colors::red));
    frame();
    EXPECT_FALSE(cam->orthographic);
    EXPECT_TRUE(reddish(at({kW / 2.0f, kH / 2.0f})));
    lens->setEnabled(false);
    // The flag flips as soon as the lens is disabled, before another frame runs.
    EXPECT_TRUE(cam->orthographic);
    frame();
    EXPECT_EQ(at({kW / 2.0f, kH / 2.0f}), Colors::black);
    EXPECT_TRUE(rt.findSystem<SceneRenderer3D>()->drawnLastFrame().empty());
}

}  // namespace
}  // namespace fo
