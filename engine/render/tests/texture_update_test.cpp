// Textures rewritten in place: a blank one draws nothing, and an update changes exactly the
// block it names.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/tests/headless_fixture.hpp"
#include "engine/render/texture.hpp"

namespace fo {
namespace {

using testing::HeadlessTest;
using testing::near;

// The 4 x 2 grid covers pixels 10 to 170 across and 10 to 90 down. A test must call redraw() after
// each change, because texelOnScreen() reads the last drawn frame and not the texture itself.
class TextureUpdateTest : public HeadlessTest {
  public:
    // 4 x 2 texels drawn 40 pixels each from (10, 10): texel (i, j) centres on a pixel.
    static constexpr float kTexel = 40;
    // Texel (1, 1) is read at pixel 10 + 1.5 * 40 = 70 on both axes. Linear filtering mixes
    // neighbours near texel borders, so only the middle gives a nearly pure colour.
    Color texelOnScreen(int i, int j) const {
        return at(int(10 + (float(i) + 0.5f) * kTexel), int(10 + (float(j) + 0.5f) * kTexel));
    }
    // Each call starts from a black frame, so pixels of an earlier draw can't pass for the current
    // texture's.
    void redraw(const Texture& t) {
        graphics().beginFrame(Colors::black);
        painter().drawTexture(t, t.bounds(), Quad::fromRect({10, 10, 4 * kTexel, 2 * kTexel}));
    }
};

TEST_F(TextureUpdateTest, ABlankTextureShowsWhatLiesUnderIt) {
    std::string error;
    const Texture t = Texture::blank(painter(), 4, 2, &error);
    ASSERT_TRUE(t) << error;
    EXPECT_EQ(t.width(), 4);
    EXPECT_EQ(t.height(), 2);
    redraw(t);
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(near(texelOnScreen(i, j), Colors::black)) << i << "," << j;
}

TEST_F(TextureUpdateTest, AnUpdateRewritesOnlyItsBlock) {
    std::string error;
    Texture t = Texture::blank(painter(), 4, 2, &error);
    ASSERT_TRUE(t) << error;
    // A 2 x 1 block of a wider buffer: the pitch steps over the texels not sent.
    const std::vector<std::uint8_t> rows{255, 0, 0, 255, 0, 255, 0, 255, 9, 9, 9, 9};
    // The pitch of 12 bytes is three texels, of which the block takes the first two.
    ASSERT_TRUE(t.update(1, 1, 2, 1, rows.data(), 12, &error)) << error;
    redraw(t);
    EXPECT_TRUE(near(texelOnScreen(1, 1), Color::rgb(255, 0, 0), 0.05f));
    EXPECT_TRUE(near(texelOnScreen(2, 1), Color::rgb(0, 255, 0), 0.05f));
    // These are the six texels outside the block; they are still transparent, so the black
    // background shows.
    for (auto [i, j] : {std::pair{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {3, 1}})
        EXPECT_TRUE(near(texelOnScreen(i, j), Colors::black, 0.05f)) << i << "," << j;
    // Rewritten again, the block shows its new texels.
    const std::vector<std::uint8_t> blue{0, 0, 255, 255};
    // Only half of the earlier block is sent, so the red at (1, 1) must survive.
    ASSERT_TRUE(t.update(2, 1, 1, 1, blue.data(), 4, &error)) << error;
    redraw(t);
    EXPECT_TRUE(near(texelOnScreen(2, 1), Color::rgb(0, 0, 255), 0.05f));
    EXPECT_TRUE(near(texelOnScreen(1, 1), Color::rgb(255, 0, 0), 0.05f));
}

TEST_F(TextureUpdateTest, BlocksAndSizesOutsideTheTextureAreRefused) {
    std::string error;
    EXPECT_FALSE(Texture::blank(painter(), 0, 4, &error));
    EXPECT_NE(error.find("0x4"), std::string::npos) << error;
    // 100000 is over the side limit of 8192, so it is refused before SDL is asked for a texture.
    EXPECT_FALSE(Texture::blank(painter(), 4, 100000, &error));

    Texture t = Texture::blank(painter(), 4, 2, &error);
    ASSERT_TRUE(t) << error;
    const std::vector<std::uint8_t> texels(4 * 4 * 2, 255);
    struct Block {
        int x, y, w, h, pitch;
    };
    // Each block breaks one rule: 3 + 2 passes the width of 4, row 2 is below the last row, x is
    // negative, the width is zero, and a pitch of 8 is shorter than a row of 16 bytes.
    for (const Block& b : {Block{3, 0, 2, 1, 16}, Block{0, 2, 1, 1, 16}, Block{-1, 0, 1, 1, 16},
                           Block{0, 0, 0, 1, 16}, Block{0, 0, 4, 1, 8}}) {
        // Cleared so that the previous block's message can't satisfy the search below.
        error.clear();
        EXPECT_FALSE(t.update(b.x, b.y, b.w, b.h, texels.data(), b.pitch, &error)) << b.x << "," << b.y;
        EXPECT_NE(error.find("not inside"), std::string::npos) << error;
    }
    Texture empty;
    EXPECT_FALSE(empty.update(0, 0, 1, 1, texels.data(), 4, &error));
    EXPECT_NE(error.find("empty"), std::string::npos) << error;
}

}  // namespace
}  // namespace fo
