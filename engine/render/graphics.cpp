/*
 * Builds the drawing target, runs each frame on it, and reads finished pixels back. Both factories
 * make a renderer, over a memory surface or over a window, then share finishSetup(), which adds
 * the fonts and the painter and readies that painter for use. A frame is beginFrame(), drawing
 * through painter(), then endFrame(). The stored output size ties the parts together: the game
 * viewport, the painter's base clip and the bounds of screenshots and pixel reads all derive from
 * it, so handleResize() runs before they are used.
 */
#include "engine/render/graphics.hpp"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdio>

#include "engine/render/internal/painter_parts.hpp"
#include "engine/render/rect_filler.hpp"

namespace fo {

namespace {

// Takes the message by value and drops it when the caller passed a null `error`.
void setError(std::string* error, std::string message) {
    if (error) *error = std::move(message);
}

// Far beyond any screen; keeps a typo from asking for gigabytes of surface.
constexpr int kMaxSide = 16384;

}  // namespace

std::unique_ptr<Graphics> Graphics::createHeadless(int w, int h, std::string* error) {
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) {
        setError(error, "Graphics::createHeadless: size " + std::to_string(w) + "x" + std::to_string(h) +
                            " must be between 1 and " + std::to_string(kMaxSide) + " on each side");
        return nullptr;
    }
    // Plain new because the constructor is private, out of reach of make_unique. From here on an
    // early return destroys `g`, and the destructor releases whatever had been created by then.
    std::unique_ptr<Graphics> g(new Graphics());
    g->surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!g->surface_) {
        setError(error, std::string("Graphics::createHeadless: cannot make a surface: ") + SDL_GetError());
        return nullptr;
    }
    g->renderer_ = SDL_CreateSoftwareRenderer(g->surface_);
    if (!g->renderer_) {
        setError(error, std::string("Graphics::createHeadless: no software renderer: ") + SDL_GetError());
        return nullptr;
    }
    if (!g->finishSetup(error)) return nullptr;
    return g;
}

std::unique_ptr<Graphics> Graphics::createWindow(const std::string& title, int w, int h, std::string* error) {
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) {
        setError(error, "Graphics::createWindow: size " + std::to_string(w) + "x" + std::to_string(h) +
                            " must be between 1 and " + std::to_string(kMaxSide) + " on each side");
        return nullptr;
    }
    std::unique_ptr<Graphics> g(new Graphics());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        setError(error, std::string("Graphics::createWindow: no display: ") + SDL_GetError());
        return nullptr;
    }
    // Set only once the subsystem has started, so the destructor's SDL_QuitSubSystem() pairs with
    // a successful init.
    g->videoStarted_ = true;
    g->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!g->window_) {
        setError(error, std::string("Graphics::createWindow: cannot open a window: ") + SDL_GetError());
        return nullptr;
    }
    g->renderer_ = SDL_CreateRenderer(g->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!g->renderer_) {
        // No GPU (virtual machines, some kiosks): the software renderer draws the same frames.
        g->renderer_ = SDL_CreateRenderer(g->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!g->renderer_) {
        setError(error, std::string("Graphics::createWindow: no renderer: ") + SDL_GetError());
        return nullptr;
    }
    if (!g->finishSetup(error)) return nullptr;
    return g;
}

// Needs renderer_ to be set already. Both font steps write to `why`, so the single check on fonts_
// reports whichever of them failed.
bool Graphics::finishSetup(std::string* error) {
    std::string why;
    std::optional<FontFiles> files = FontLibrary::findSystemFonts(&why);
    if (files) fonts_ = FontLibrary::open(*files, &why);
    if (!fonts_) {
        setError(error, "Graphics: no usable font: " + why);
        return false;
    }
    painter_ = makePainter(renderer_, *fonts_);
    // Headless only: with a window surface_ is null, and the painter's rectangles keep going
    // through SDL.
    if (surface_) setDirectTarget(*painter_, surface_);
    // Fills output_, from which the next line's gameViewport() is computed; before this it is
    // still zero by zero.
    handleResize();
    painter_->reset(gameViewport());  // usable (measuring, drawing) even before a first frame
    return true;
}

// Order matters. The painter goes first because it holds textures of the renderer and was built on
// the fonts; the renderer goes before the surface or window it draws to; the video subsystem stops
// last.
Graphics::~Graphics() {
    painter_.reset();
    fonts_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// When SDL cannot report a size, the output becomes 0 x 0, which makes saveScreenshot() and
// readPixel() refuse instead of working from a stale size.
void Graphics::handleResize() {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) w = h = 0;
    output_ = {w, h};
}

// Rereads the size every frame, so a missed resize event lasts no longer than one frame. The clip
// left by the previous frame's painter is lifted first, as it would otherwise cut off the viewport
// fill.
void Graphics::beginFrame(Color clear) {
    handleResize();
    SDL_RenderSetClipRect(renderer_, nullptr);
    const Rect view = gameViewport();
    const SDL_Color bar = toSdlColor(barColor_), fill = toSdlColor(clear);
    if (surface_) {
        clearSurface(view, bar, fill);
    } else {
        // Without blending, a clear colour with alpha below 255 replaces the old pixels instead of
        // mixing with them.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        // When the viewport covers the whole output, one clear in the game colour is enough.
        // Otherwise the clear lays down the bar colour and the viewport is filled over it.
        const bool letterboxed = view.w < float(output_.w) || view.h < float(output_.h);
        const SDL_Color first = letterboxed ? bar : fill;
        SDL_SetRenderDrawColor(renderer_, first.r, first.g, first.b, first.a);
        SDL_RenderClear(renderer_);
        if (letterboxed) {
            const SDL_Rect r{int(view.x), int(view.y), int(view.w), int(view.h)};
            SDL_SetRenderDrawColor(renderer_, fill.r, fill.g, fill.b, fill.a);
            SDL_RenderFillRect(renderer_, &r);
        }
    }
    painter_->reset(view);
}

void Graphics::clearSurface(Rect view, SDL_Color bar, SDL_Color fill) {
    // The offscreen surface is ours, so it is filled directly: SDL's own fill uses streaming
    // stores that measured more than twice as slow here, a sixth of a busy frame's budget.
    SDL_RenderFlush(renderer_);
    // The flush above has run SDL's queued drawing, so none of it can land later on top of these
    // direct writes. Both colours are packed once, in the surface's own pixel format.
    const Uint32 barPixel = SDL_MapRGBA(surface_->format, bar.r, bar.g, bar.b, bar.a);
    const Uint32 fillPixel = SDL_MapRGBA(surface_->format, fill.r, fill.g, fill.b, fill.a);
    // x1 is clamped to start at x0, so the three run lengths below are never negative and add up
    // to the surface width. With a width of 1000 and a view from 200 to 800, a row is 200 bar, 600
    // fill and 200 bar pixels.
    const int x0 = std::clamp(int(view.x), 0, surface_->w), x1 = std::clamp(int(view.x + view.w), x0, surface_->w);
    for (int y = 0; y < surface_->h; ++y) {
        // The pitch counts bytes and may include padding, so the row offset is added to a byte
        // pointer before the cast to pixels.
        Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface_->pixels) + y * surface_->pitch);
        fillPixels(row, x0, barPixel);
        fillPixels(row + x0, x1 - x0, fillPixel);
        fillPixels(row + x1, surface_->w - x1, barPixel);
    }
}

// SDL batches drawing commands. Presenting runs them, but offscreen nothing is presented, so the
// flush is what puts the frame into the surface.
void Graphics::endFrame() {
    if (window_) {
        SDL_RenderPresent(renderer_);
    } else {
        SDL_RenderFlush(renderer_);
    }
}

bool Graphics::saveScreenshot(const std::string& path, std::string* error) const {
    if (path.empty()) {
        setError(error, "Graphics::saveScreenshot: empty path");
        return false;
    }
    if (output_.w <= 0 || output_.h <= 0) {
        setError(error, "Graphics::saveScreenshot: the output is empty (minimised window?)");
        return false;
    }
    // RGB without alpha: a screen shows no transparency, so neither does the picture of it.
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, output_.w, output_.h, 24, SDL_PIXELFORMAT_RGB24);
    if (!shot) {
        setError(error, std::string("Graphics::saveScreenshot: ") + SDL_GetError());
        return false;
    }
    // A null rectangle reads the whole target, which fits because the picture was made at output
    // size. SDL converts to RGB24 and uses the picture's own pitch.
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) == 0;
    if (!ok) {
        setError(error, std::string("Graphics::saveScreenshot: cannot read the frame: ") + SDL_GetError());
    } else {
        // Written beside the file and renamed into place: a failed write leaves no half file.
        const std::string part = path + ".part";
        if (IMG_SavePNG(shot, part.c_str()) != 0) {
            ok = false;
            setError(error, "Graphics::saveScreenshot: cannot write '" + path + "': " + IMG_GetError());
        } else if (std::rename(part.c_str(), path.c_str()) != 0) {
            ok = false;
            setError(error, "Graphics::saveScreenshot: cannot write '" + path + "'");
        }
        // Covers both a failed save and a failed rename; the error text was built before this, so
        // the cleanup cannot disturb it.
        if (!ok) std::remove(part.c_str());
    }
    SDL_FreeSurface(shot);
    return ok;
}

// Coordinates count from the top left of the output, bars included. A failed read gives nullopt as
// well, just like a position outside.
std::optional<Color> Graphics::readPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= output_.w || y >= output_.h) return std::nullopt;
    Uint8 rgba[4] = {};
    const SDL_Rect r{x, y, 1, 1};
    // RGBA32 means the bytes r, g, b, a in memory order on any endianness, matching the array; the
    // pitch of 4 is one pixel's worth of bytes.
    if (SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_RGBA32, rgba, 4) != 0) return std::nullopt;
    return Color::rgb(rgba[0], rgba[1], rgba[2], rgba[3]);
}

}  // namespace fo
