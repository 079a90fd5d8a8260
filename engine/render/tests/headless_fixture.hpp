// A small portrait offscreen target for tests that check real rendered pixels.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/graphics.hpp"

namespace fo::testing {

// The default allows three 8-bit steps in each channel, alpha included, which absorbs rounding in
// blends.
inline bool near(Color a, Color b, float tolerance = 3.0f / 255.0f) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
           std::fabs(a.b - b.b) <= tolerance && std::fabs(a.a - b.a) <= tolerance;
}

// SetUp leaves a black frame open, so a test can draw straight away and read pixels back without
// ending the frame.
class HeadlessTest : public ::testing::Test {
  protected:
    // 9:16, so the game viewport (and the painter's base clip) is the whole output.
    static constexpr int kW = 180, kH = 320;

    void SetUp() override {
        std::string error;
        graphics_ = Graphics::createHeadless(kW, kH, &error);
        ASSERT_TRUE(graphics_) << error;
        graphics_->beginFrame(Colors::black);
    }

    Painter& painter() { return graphics_->painter(); }
    Graphics& graphics() { return *graphics_; }

    Color at(int x, int y) const { return graphics_->readPixel(x, y).value_or(Colors::clear); }
    // Floors instead of truncating, so -0.5 becomes -1, outside the output, and not column 0.
    Color at(Vec2 p) const { return at(int(std::floor(p.x)), int(std::floor(p.y))); }
    bool lit(int x, int y) const {
        const Color c = at(x, y);
        // Alpha is ignored. The channel sum must pass about 13 of 255 steps, so faint rounding
        // noise counts as dark.
        return c.r + c.g + c.b > 0.05f;
    }
    bool lit(Vec2 p) const { return lit(int(std::floor(p.x)), int(std::floor(p.y))); }

    // Lit pixels' bounding box, in whole pixels; empty when nothing is lit.
    Rect litBounds() const {
        // The box starts inside out, so x1 stays -1 if no pixel is lit. The far edges are
        // inclusive, hence the + 1 below: a lone pixel at (5, 7) gives {5, 7, 1, 1}.
        int x0 = kW, y0 = kH, x1 = -1, y1 = -1;
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x) {
                if (!lit(x, y)) continue;
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
        }
        return x1 < 0 ? Rect{} : Rect{float(x0), float(y0), float(x1 - x0 + 1), float(y1 - y0 + 1)};
    }

    std::vector<Color> capture() const {
        // Filled row by row from the top, so pixel (x, y) is at index y * kW + x.
        std::vector<Color> pixels;
        pixels.reserve(kW * kH);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) pixels.push_back(at(x, y));
        return pixels;
    }

    void clear() { graphics_->beginFrame(Colors::black); }

    std::unique_ptr<Graphics> graphics_;
};

}  // namespace fo::testing
