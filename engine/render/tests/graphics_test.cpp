/*
 * Draws into real outputs through Graphics and reads the pixels back, and checks that failed
 * creation or saving leaves a reason in the error string. A Graphics comes from createHeadless or
 * createWindow and must be tested for null before use. beginFrame then clears the output and
 * resets the painter, the painter draws, and readPixel or saveScreenshot shows the result. The
 * window tests swap SDL's video driver hint while they run.
 */
#include "engine/render/graphics.hpp"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/render/tests/headless_fixture.hpp"

namespace fo {
namespace {

using testing::near;

TEST(GraphicsHeadless, RejectsSizesItCannotMake) {
    for (auto [w, h] : {std::pair{0, 100}, {100, 0}, {-1, 5}, {20000, 10}}) {
        std::string error;
        EXPECT_FALSE(Graphics::createHeadless(w, h, &error)) << w << "x" << h;
        EXPECT_NE(error.find(std::to_string(w) + "x" + std::to_string(h)), std::string::npos) << error;
    }
}

TEST(GraphicsHeadless, LetterboxesAWideOutputWithBars) {
    std::string error;
    auto g = Graphics::createHeadless(320, 180, &error);
    ASSERT_TRUE(g) << error;
    EXPECT_EQ(g->outputSize(), (PixelSize{320, 180}));
    // A 9:16 column in a 320 by 180 output is about 101 pixels wide and spans roughly x 109 to
    // 211, so column 160 is inside it while 2 and 317 fall on the bars.
    const Rect view = g->gameViewport();
    EXPECT_EQ(view, letterboxViewport({320, 180}));
    g->setBarColor(Colors::grey);
    g->beginFrame(Colors::blue);
    EXPECT_TRUE(near(*g->readPixel(2, 90), Colors::grey));
    EXPECT_TRUE(near(*g->readPixel(317, 90), Colors::grey));
    EXPECT_TRUE(near(*g->readPixel(160, 90), Colors::blue));
    // The painter starts clipped to the game column: bars stay clean.
    g->painter().fillRect({0, 0, 320, 180}, Colors::red);
    EXPECT_TRUE(near(*g->readPixel(2, 90), Colors::grey));
    EXPECT_TRUE(near(*g->readPixel(160, 90), Colors::red));
    EXPECT_FALSE(g->readPixel(320, 0));
    EXPECT_FALSE(g->readPixel(-1, 0));
}

TEST(GraphicsHeadless, BeginFrameUndoesLastFramesPushes) {
    std::string error;
    auto g = Graphics::createHeadless(90, 160, &error);
    ASSERT_TRUE(g) << error;
    g->beginFrame(Colors::black);
    // Neither push is popped. If either survived the second beginFrame, the white square would be
    // moved off the 90 by 160 output or clipped away.
    g->painter().pushTransform(Affine2::translate({500, 500}));
    g->painter().pushClip({0, 0, 1, 1});
    g->beginFrame(Colors::black);
    g->painter().fillRect({10, 10, 20, 20}, Colors::white);
    EXPECT_TRUE(near(*g->readPixel(15, 15), Colors::white));
    EXPECT_THROW(g->painter().popTransform(), std::logic_error);
}

class ScreenshotTest : public testing::HeadlessTest {};

TEST_F(ScreenshotTest, WritesAPngOfTheFrame) {
    painter().fillRect({0, 0, 90, 320}, Colors::red);
    painter().fillCircle({135, 160}, 30, Colors::yellow);
    const std::string path = ::testing::TempDir() + "faceoff_render_shot.png";
    std::string error;
    ASSERT_TRUE(graphics().saveScreenshot(path, &error)) << error;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_TRUE(loaded) << IMG_GetError();
    // RGBA32 puts the bytes in r, g, b, a order in memory on any platform, whatever format the
    // image loader chose, so the lambda below can index them directly.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_TRUE(rgba);
    EXPECT_EQ(rgba->w, kW);
    EXPECT_EQ(rgba->h, kH);
    auto pixel = [&](int x, int y) {
        const Uint8* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
        return Color::rgb(p[0], p[1], p[2], p[3]);
    };
    EXPECT_TRUE(near(pixel(10, 10), Colors::red));
    EXPECT_TRUE(near(pixel(135, 160), Colors::yellow));
    EXPECT_TRUE(near(pixel(170, 10), Colors::black));
    SDL_FreeSurface(rgba);
    std::remove(path.c_str());
}

TEST_F(ScreenshotTest, UnwritablePathsFailWithTheReason) {
    for (const std::string path : {"/no/such/directory/shot.png", ""}) {
        std::string error;
        EXPECT_FALSE(graphics().saveScreenshot(path, &error)) << path;
        EXPECT_FALSE(error.empty());
        if (!path.empty()) {
            EXPECT_NE(error.find(path), std::string::npos) << error;
        }
    }
}

// Restores the video driver hint however the test ends.
class VideoDriverHint {
  public:
    explicit VideoDriverHint(const char* driver) {
        const char* old = SDL_GetHint(SDL_HINT_VIDEODRIVER);
        // The text is copied because SDL may free the returned pointer when the hint changes. An
        // unset hint comes back as null and is stored as empty.
        saved_ = old ? old : "";
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
    }
    // An empty saved value goes back as null, meaning unset. The override priority is needed
    // again, since SDL ignores a weaker write over an override.
    ~VideoDriverHint() { SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, saved_.empty() ? nullptr : saved_.c_str(), SDL_HINT_OVERRIDE); }

  private:
    std::string saved_;
};

TEST(GraphicsWindow, OpensOnTheDummyDriverWithASoftwareFallback) {
    // Declared before g, so it is destroyed after it: the window is gone before the driver hint
    // changes back.
    VideoDriverHint hint("dummy");
    std::string error;
    auto g = Graphics::createWindow("Faceoff test", 270, 480, &error);
    ASSERT_TRUE(g) << error;
    EXPECT_FALSE(g->headless());
    EXPECT_EQ(g->outputSize(), (PixelSize{270, 480}));
    g->beginFrame(Colors::green);
    g->painter().fillCircle({135, 240}, 20, Colors::white);
    EXPECT_TRUE(near(*g->readPixel(135, 240), Colors::white));
    EXPECT_TRUE(near(*g->readPixel(5, 5), Colors::green));
    g->endFrame();
}

TEST(GraphicsWindow, WithoutADisplaySaysSo) {
    VideoDriverHint hint("no-such-display-driver");
    std::string error;
    EXPECT_FALSE(Graphics::createWindow("Faceoff test", 270, 480, &error));
    EXPECT_NE(error.find("no display"), std::string::npos) << error;
    EXPECT_FALSE(Graphics::createWindow("Faceoff test", 0, 480, &error));
    EXPECT_NE(error.find("0x480"), std::string::npos) << error;
}

}  // namespace
}  // namespace fo
