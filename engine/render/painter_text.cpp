#include "engine/render/painter.hpp"

#include "engine/render/internal/painter_parts.hpp"

namespace fo {

namespace {

// Beyond this the glyphs are scaled up instead: a few huge numerals are not worth tens of
// megabytes of texture.
constexpr int kMaxRasterPx = 512;

float alignFraction(HAlign a) { return a == HAlign::Left ? 0.0f : a == HAlign::Center ? 0.5f : 1.0f; }
float alignFraction(VAlign a) { return a == VAlign::Top ? 0.0f : a == VAlign::Middle ? 0.5f : 1.0f; }

// Calls fn(line, index) for each '\n'-separated line, without copying.
template <typename Fn>
void forEachLine(std::string_view text, Fn&& fn) {
    int index = 0;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        fn(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start), index++);
        if (end == std::string_view::npos) return;
        start = end + 1;
    }
}

}  // namespace

struct Painter::TextLayout {
    int rasterPx;
    float texelsPerUnit;  // raster pixels per local unit
    Vec2 across, down;    // the text's reading direction and its downwards, in local units
    float lineSkip, lineHeight;  // local units
};

bool Painter::layoutText(float fontPx, bool bold, TextLayout& out) {
    const float scale = transform_.approxScale();
    if (!(fontPx > 0) || !(scale > 0)) return false;
    out.rasterPx = std::clamp(int(std::lround(fontPx * scale)), 1, kMaxRasterPx);
    out.texelsPerUnit = float(out.rasterPx) / fontPx;
    out.across = {1, 0};
    // A mirroring transform (a y-up camera) would flip the glyphs; lay the text out upwards
    // in local terms there so it reads the right way round on screen.
    out.down = transform_.determinant() > 0 ? Vec2{0, 1} : Vec2{0, -1};
    out.lineSkip = float(textCache_.lineSkip(out.rasterPx, bold)) / out.texelsPerUnit;
    out.lineHeight = float(textCache_.fontHeight(out.rasterPx, bold)) / out.texelsPerUnit;
    return true;
}

void Painter::text(std::string_view utf8, float fontPx, Color color, TextAlign align, Vec2 anchor, bool bold) {
    if (clippedAway() || utf8.empty() || !(color.a > 0)) return;
    TextLayout layout;
    if (!layoutText(fontPx, bold, layout)) return;
    int lines = 0;
    forEachLine(utf8, [&](std::string_view, int) { ++lines; });
    const float blockHeight = float(lines - 1) * layout.lineSkip + layout.lineHeight;
    const Vec2 top = anchor - layout.down * (alignFraction(align.v) * blockHeight);
    const float hf = alignFraction(align.h);
    const SDL_Color tint = toSdlColor(color);
    // Read from the far end of the table: reading right to left and downwards up the screen.
    const Vec2 acrossPx = transform_.applyVector(layout.across), downPx = transform_.applyVector(layout.down);
    const bool halfTurn = acrossPx.x < 0 && std::fabs(acrossPx.y) < 1e-4f * -acrossPx.x && downPx.y < 0 &&
                          std::fabs(downPx.x) < 1e-4f * -downPx.y;
    forEachLine(utf8, [&](std::string_view text, int index) {
        if (text.empty()) return;
        const std::optional<TextCache::Line> line = textCache_.line(text, layout.rasterPx, bold, tint, halfTurn);
        if (!line) {
            reportTextError();
            return;
        }
        const float width = float(line->w) / layout.texelsPerUnit;
        const Vec2 topLeft = top + layout.down * (float(index) * layout.lineSkip) - layout.across * (hf * width);
        drawTextLine(TextLine{*line}, topLeft, layout, color);
    });
}

void Painter::drawTextLine(const TextLine& text, Vec2 topLeft, const TextLayout& layout, Color color) {
    const TextCache::Line& line = text.line;
    const float w = float(line.w), h = float(line.h);
    const float lw = w / layout.texelsPerUnit, lh = h / layout.texelsPerUnit;
    Vec2 px[4] = {topLeft, topLeft + layout.across * lw, topLeft + layout.across * lw + layout.down * lh,
                  topLeft + layout.down * lh};
    const Vec2 acrossPx = transform_.applyVector(layout.across), downPx = transform_.applyVector(layout.down);
    const float sizeRatio = acrossPx.length() / layout.texelsPerUnit;
    const bool axisAligned = (std::fabs(acrossPx.y) < 1e-4f * std::fabs(acrossPx.x)) ||
                             (std::fabs(acrossPx.x) < 1e-4f * std::fabs(acrossPx.y));
    if (axisAligned && sizeRatio > 0.9f && sizeRatio < 1.1f) {
        // One texel per pixel on whole-pixel corners: no resampling, so the glyphs stay as
        // crisp as SDL_ttf drew them, whichever way round the text faces.
        const Vec2 a = acrossPx.normalized(), d = downPx.normalized();
        const Vec2 p0 = transform_.apply(topLeft);
        const Vec2 origin{std::round(p0.x), std::round(p0.y)};
        if (line.turned) {
            // The raster is already turned: lay it upright from the corner that is top-left
            // on screen, where the line ends.
            const Vec2 screenTopLeft = origin - Vec2{w, h};
            px[0] = screenTopLeft;
            px[1] = screenTopLeft + Vec2{w, 0};
            px[2] = screenTopLeft + Vec2{w, h};
            px[3] = screenTopLeft + Vec2{0, h};
        } else {
            px[0] = origin;
            px[1] = origin + a * w;
            px[2] = origin + a * w + d * h;
            px[3] = origin + d * h;
        }
    } else {
        for (Vec2& p : px) p = transform_.apply(p);
    }
    // A turned raster drawn through the transform (scaled text) starts from its far corner.
    const bool startFar = line.turned && !(axisAligned && sizeRatio > 0.9f && sizeRatio < 1.1f);
    const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const Vec2 uvFar[4] = {{1, 1}, {0, 1}, {0, 0}, {1, 0}};
    const SDL_Color modulate = line.tinted ? SDL_Color{255, 255, 255, 255} : toSdlColor(color);
    const int first = mesh_.vertexCount();
    for (int i = 0; i < 4; ++i) mesh_.vertex(px[i], modulate, startFar ? uvFar[i] : uv[i]);
    mesh_.triangle(first, first + 1, first + 2);
    mesh_.triangle(first, first + 2, first + 3);
    mesh_.submit(parts_->renderer, line.texture->get(), rasterBias_);
}

Vec2 Painter::measureText(std::string_view utf8, float fontPx, bool bold) {
    TextLayout layout;
    if (utf8.empty() || !layoutText(fontPx, bold, layout)) return {};
    float width = 0;
    int lines = 0;
    forEachLine(utf8, [&](std::string_view text, int) {
        ++lines;
        if (text.empty()) return;
        if (const std::optional<TextCache::Line> line = textCache_.measure(text, layout.rasterPx, bold)) {
            width = std::max(width, float(line->w) / layout.texelsPerUnit);
        } else {
            reportTextError();
        }
    });
    return {width, float(lines - 1) * layout.lineSkip + layout.lineHeight};
}

void Painter::reportTextError() {
    // Once per distinct failure: a label that cannot render would otherwise log every frame.
    if (textCache_.lastError() == reportedTextError_) return;
    reportedTextError_ = textCache_.lastError();
    SDL_LogError(SDL_LOG_CATEGORY_RENDER, "%s", reportedTextError_.c_str());
}

}  // namespace fo
