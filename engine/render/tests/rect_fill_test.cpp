// One-colour axis-aligned quads are filled as rectangles on the software renderer, straight
// into the offscreen surface or through the renderer. Either way every pixel must come out
// as the triangles would have drawn it: a seam of a pixel between the middle of a rounded
// rect and its corners, or a row blended twice, would show on every panel of the game.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/internal/painter_parts.hpp"
#include "engine/render/tests/headless_fixture.hpp"

namespace fo::testing {
namespace {

struct Scene {
    const char* name;
    std::function<void(Painter&)> draw;
};

const Color kPanel{0.96f, 0.95f, 0.93f, 1.0f};
const Color kDim{0.06f, 0.07f, 0.10f, 0.67f};
const Color kRed{0.91f, 0.25f, 0.29f, 1.0f};

void background(Painter& p) { p.fillRect({0, 0, 180, 320}, {0.2f, 0.4f, 0.8f, 1.0f}); }

const Scene kScenes[] = {
    {"FractionalRects",
     [](Painter& p) {
         background(p);
         for (int i = 0; i < 12; ++i) {
             const float f = float(i) * 0.37f;
             p.fillRect({3.3f + f * 9, 4.7f + f * 20, 20.45f + f, 9.5f + f}, i % 2 ? kRed : kPanel);
         }
     }},
    {"RoundedPanelsOpaqueAndTranslucent",
     [](Painter& p) {
         background(p);
         p.fillRoundedRect({10.4f, 12.6f, 150.3f, 90.2f}, 14.3f, kPanel);
         p.fillRoundedRect({20.5f, 120.5f, 139.0f, 60.0f}, 9.5f, {0.9f, 0.3f, 0.3f, 0.5f});
         p.fillRoundedRect({30.2f, 200.7f, 110.1f, 70.3f}, 3.0f, kRed);
     }},
    {"DimOverAPanelAndRectsClipped",
     [](Painter& p) {
         background(p);
         p.fillRoundedRect({10, 10, 160, 300}, 12, kPanel);
         p.pushClip({15.5f, 40.2f, 100.0f, 200.4f});
         p.fillRect({-50, -50, 400, 500}, kDim);
         p.fillRect({20.6f, 30.0f, 40.0f, 300.0f}, kRed);
         p.popClip();
     }},
    {"MirroredAndTurnedTransforms",
     [](Painter& p) {
         background(p);
         p.pushTransform(Affine2::trs({90, 160}, 180, {1.5f, 1.5f}));
         p.fillRect({-20.3f, -30.1f, 41.0f, 22.6f}, kPanel);
         p.fillRoundedRect({-40, 5, 80, 40}, 8, kRed);
         p.popTransform();
         p.pushTransform(Affine2::trs({90, 250}, 30, {1, 1}));
         p.fillRect({-30, -10, 60, 20}, kPanel);  // turned: stays triangles
         p.popTransform();
         p.pushTransform(Affine2::trs({40, 60}, 0, {1, -1}));
         p.fillRect({-10.2f, -10.7f, 20.4f, 21.1f}, kRed);
         p.popTransform();
     }},
    {"TrianglesOfManyColoursKeepTheirOrder",
     [](Painter& p) {
         background(p);
         // Overlapping squares of different colours in one mesh: the later must stay on top.
         std::vector<Vec2> v;
         std::vector<Color> c;
         for (int i = 0; i < 6; ++i) {
             const float x = 20.0f + float(i) * 12.5f, y = 40.0f + float(i) * 9.25f;
             const Vec2 q[6] = {{x, y}, {x + 40, y}, {x + 40, y + 40}, {x, y}, {x + 40, y + 40}, {x, y + 40}};
             const Color col = i % 2 ? Color{1, 1, 0, 0.6f} : Color{0, 1, 0.5f, 1};
             for (Vec2 pt : q) {
                 v.push_back(pt);
                 c.push_back(col);
             }
         }
         p.fillTriangles(v, c);
     }},
};

class RectFillTest : public HeadlessTest, public ::testing::WithParamInterface<Scene> {
  protected:
    std::vector<Color> render(bool rectFills) {
        graphics().beginFrame(Colors::black);
        painter().setRectFills(rectFills);
        GetParam().draw(painter());
        SDL_RenderFlush(graphics().renderer());
        return capture();
    }
    static int differences(const std::vector<Color>& got, const std::vector<Color>& want) {
        int n = 0;
        // Blends may round a unit differently; a seam or a row blended twice is far more.
        for (std::size_t i = 0; i < want.size(); ++i) n += near(got[i], want[i]) ? 0 : 1;
        return n;
    }
};

TEST_P(RectFillTest, MatchTheTrianglesPixelForPixel) {
    const std::vector<Color> triangles = render(false);
    // Graphics gives an offscreen painter its surface to fill in place.
    EXPECT_EQ(differences(render(true), triangles), 0) << "pixels unlike the triangles' when filled in place";
    setDirectTarget(painter(), nullptr);
    EXPECT_EQ(differences(render(true), triangles), 0) << "pixels unlike the triangles' through SDL's rectangle fill";
}

INSTANTIATE_TEST_SUITE_P(Scenes, RectFillTest, ::testing::ValuesIn(kScenes),
                         [](const ::testing::TestParamInfo<Scene>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fo::testing
