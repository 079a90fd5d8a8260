// The text cache: rasterise once, evict least recently used past its bounds; and the fonts.
#include "engine/render/text_cache.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "engine/render/graphics.hpp"

namespace fo {
namespace {

TEST(StaticLabel, IsRasterisedOnceOverManyFrames) {
    std::string error;
    auto g = Graphics::createHeadless(90, 160, &error);
    ASSERT_TRUE(g) << error;
    for (int frame = 0; frame < 120; ++frame) {
        g->beginFrame(Colors::black);
        g->painter().text("Round 3", 18, Colors::white, TextAlign::centered(), {45, 40});
        // Red does not cause another raster, because colour is not part of the cache key; only the
        // bold flag separates this line from the one above.
        g->painter().text("Round 3", 18, Colors::red, TextAlign::centered(), {45, 80}, true);
        g->endFrame();
    }
    const TextCache::Stats& s = g->painter().textCache().stats();
    EXPECT_EQ(s.rasterisations, 2u);  // regular and bold
    // Two lookups a frame over 120 frames make 240; the first regular and the first bold lookup
    // miss, which leaves 238 hits.
    EXPECT_EQ(s.hits, 2u * 120 - 2);
}

class TextCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        graphics_ = Graphics::createHeadless(64, 64, &error);
        ASSERT_TRUE(graphics_) << error;
        auto files = FontLibrary::findSystemFonts(&error);
        ASSERT_TRUE(files) << error;
        fonts_ = FontLibrary::open(*files, &error);
        ASSERT_TRUE(fonts_) << error;
    }
    // The default byte bound of 1 GiB is far beyond what these tests store, so only the entry
    // bound acts unless a test passes its own. TextCache cannot be copied, so the return builds it
    // directly in the caller's variable. The cache keeps a raw renderer pointer and a reference to
    // fonts_, so it must not outlive the fixture.
    TextCache make(std::size_t entries, std::size_t bytes = std::size_t(1) << 30) {
        return TextCache(graphics_->renderer(), *fonts_, TextCache::Settings{entries, bytes, TextTint::Auto});
    }
    std::unique_ptr<Graphics> graphics_;
    std::unique_ptr<FontLibrary> fonts_;
};

TEST_F(TextCacheTest, EvictsTheLeastRecentlyUsedLineAtItsEntryBound) {
    TextCache cache = make(3);
    for (const char* s : {"a", "b", "c"}) ASSERT_TRUE(cache.line(s, 20, false));
    // From most to least recent the order was c, b, a; this hit makes it a, c, b, so adding d
    // pushes out b and leaves d, a, c.
    ASSERT_TRUE(cache.line("a", 20, false));  // a is now the most recent; b the oldest
    ASSERT_TRUE(cache.line("d", 20, false));
    EXPECT_EQ(cache.size(), 3u);
    EXPECT_EQ(cache.stats().evictions, 1u);
    EXPECT_EQ(cache.stats().rasterisations, 4u);
    ASSERT_TRUE(cache.line("a", 20, false));
    ASSERT_TRUE(cache.line("d", 20, false));
    EXPECT_EQ(cache.stats().rasterisations, 4u);  // both still cached
    // A miss at the bound evicts again. After the two hits above the order is d, a, c, so this
    // time c goes and a second eviction is counted.
    ASSERT_TRUE(cache.line("b", 20, false));
    EXPECT_EQ(cache.stats().rasterisations, 5u);  // b had gone
}

TEST_F(TextCacheTest, KeysOnSizeAndWeightAsWellAsText) {
    // Room for all three lines matters here: each result points at a texture inside its cache
    // entry, and an eviction would leave that pointer dangling.
    TextCache cache = make(16);
    const auto small = cache.line("Score", 16, false);
    const auto large = cache.line("Score", 32, false);
    const auto bold = cache.line("Score", 16, true);
    ASSERT_TRUE(small && large && bold);
    EXPECT_EQ(cache.size(), 3u);
    EXPECT_GT(large->h, small->h);
    EXPECT_NE(small->texture, bold->texture);
    EXPECT_GE(bold->w, small->w);
}

TEST_F(TextCacheTest, RespectsItsByteBoundButKeepsTheNewestLine) {
    TextCache probe = make(16);
    ASSERT_TRUE(probe.line("0123456789", 24, false));
    // The cost of one line is measured rather than assumed, since it depends on the font and on
    // whether the cache bakes colours (8 bytes a pixel) or not (4).
    const std::size_t lineBytes = probe.bytes();
    ASSERT_GT(lineBytes, 0u);

    // Room for two and a half lines. The strings are the same ten digits in rotated order, so they
    // take about the same space: two fit and a third always forces an eviction.
    TextCache cache = make(100, lineBytes * 2 + lineBytes / 2);
    for (const char* s : {"0123456789", "1234567890", "2345678901", "3456789012"}) ASSERT_TRUE(cache.line(s, 24, false));
    EXPECT_LE(cache.bytes(), cache.settings().maxBytes);
    EXPECT_EQ(cache.size(), 2u);

    // Sixteen bytes hold four pixels at most, so no real line fits within this bound.
    TextCache tiny = make(100, 16);
    ASSERT_TRUE(tiny.line("far too big for the bound", 24, false));
    EXPECT_EQ(tiny.size(), 1u);  // over the bound alone, but about to be drawn
    // Both lines are over the bound, but eviction stops at one entry, so the older line goes and
    // the new one stays.
    ASSERT_TRUE(tiny.line("another", 24, false));
    EXPECT_EQ(tiny.size(), 1u);
}

TEST_F(TextCacheTest, MeasuringDoesNotRasterise) {
    TextCache cache = make(16);
    // Measuring has to come first: once the line is cached, measure() reads the size off its
    // texture and the comparison with the font's own metrics would prove nothing.
    const auto measured = cache.measure("Player two", 20, false);
    ASSERT_TRUE(measured);
    EXPECT_EQ(cache.stats().rasterisations, 0u);
    const auto drawn = cache.line("Player two", 20, false);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(measured->w, drawn->w);
    EXPECT_EQ(measured->h, drawn->h);
}

TEST(FontLibrary, FindsASystemSansWithABoldFace) {
    std::string error;
    auto files = FontLibrary::findSystemFonts(&error);
    ASSERT_TRUE(files) << error;
    // This only checks that the file can be opened for reading, not that it parses as a font.
    EXPECT_TRUE(std::ifstream(files->regular).good()) << files->regular;
    EXPECT_TRUE(std::ifstream(files->bold).good()) << files->bold;
}

TEST(FontLibrary, NamesTheFileThatCannotBeUsed) {
    const std::string notAFont = ::testing::TempDir() + "not_a_font.ttf";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // library tries to open the file.
    std::ofstream(notAFont) << "plain text, no glyphs";
    std::string error;
    auto files = FontLibrary::findSystemFonts(&error);
    ASSERT_TRUE(files) << error;

    struct Case {
        FontFiles files;
        std::string mentions;
    };
    // Each case spoils one of the two paths and keeps a working file for the other, so the failure
    // can be traced to the spoiled one.
    const Case cases[] = {
        {{"/no/such/dir/font.ttf", files->bold, false}, "/no/such/dir/font.ttf"},
        {{files->regular, notAFont, false}, notAFont},
        {{"", files->bold, false}, "no font file"},
    };
    for (const Case& c : cases) {
        // Without this, a message left by an earlier case could satisfy the search below.
        error.clear();
        EXPECT_FALSE(FontLibrary::open(c.files, &error));
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
    std::remove(notAFont.c_str());
}

}  // namespace
}  // namespace fo
