// Steady drawing must not touch the heap: a frame of every kind of shape and a few static
// labels, drawn again, allocates nothing. Counted by replacing the global allocator for
// this test program.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/render/sprite.hpp"
#include "engine/render/tests/headless_fixture.hpp"

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
}  // namespace

// GCC cannot see that these replace the allocator as a pair and flags free() on memory from
// operator new; they are a matched malloc/free pair.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace fo {
namespace {

class SteadyFrameTest : public testing::HeadlessTest {
  protected:
    void drawScene() {
        Painter& p = painter();
        const Vec2 star[] = {{90, 20}, {100, 50}, {130, 50}, {105, 65}, {115, 95}, {90, 75}, {65, 95}, {75, 65}, {50, 50}, {80, 50}};
        const Vec2 zig[] = {{10, 120}, {40, 100}, {70, 130}, {100, 100}, {130, 140}};
        const Vec2 tri[] = {{10, 200}, {60, 200}, {30, 240}};
        const Color colors[] = {Colors::red, Colors::green, Colors::blue};
        p.pushTransform(Affine2::trs({0, 0}, 0, {1, 1}));
        p.pushClip({0, 0, 180, 320});
        p.fillCircle({30, 30}, 20, Colors::red);
        p.ring({150, 30}, 10, 20, Colors::blue);
        p.arc({150, 80}, 5, 20, -90, 200, Colors::green);
        p.fillRect({10, 150, 40, 20}, Colors::yellow);
        p.fillRoundedRect({60, 150, 50, 30}, 8, Colors::white);
        p.strokeRoundedRect({120, 150, 50, 30}, 8, 3, Colors::white.withAlpha(0.5f));
        p.fillPolygon(star, Colors::yellow);
        p.strokePolyline(zig, 6, false, Colors::white, LineCap::Round);
        p.strokePolyline(zig, 4, true, Colors::grey);
        p.line({10, 260}, {170, 300}, 5, Colors::red);
        p.fillTriangles(tri, colors);
        p.text("Round 3", 20, Colors::white, TextAlign::centered(), {90, 220});
        p.text("Blue\nwins", 16, Colors::blue, {HAlign::Right, VAlign::Bottom}, {170, 310}, true);
        drawSprite(p, sprite_, Affine2::trs({120, 250}, 30, {1, 1}), Colors::white, true, false);
        p.measureText("Round 3", 20);
        p.popClip();
        p.popTransform();
    }

    SpriteRecipe sprite_ = SpriteRecipe::roundedBox({30, 12}, 4, Colors::green)
                               .add(SpritePolygon{{{-5, 0}, {5, -4}, {2, 0}, {5, 4}}, Colors::white})
                               .add(SpriteText{"7", 10, Colors::black});
};

TEST_F(SteadyFrameTest, SecondFrameAllocatesNothing) {
    drawScene();  // warms buffers, caches and fonts
    graphics().endFrame();
    graphics().beginFrame(Colors::black);
    allocations = 0;
    counting = true;
    drawScene();
    counting = false;
    EXPECT_EQ(allocations.load(), 0);
    EXPECT_TRUE(lit(30, 30));  // and it really drew
}

}  // namespace
}  // namespace fo
