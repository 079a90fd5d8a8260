// The drawing target: SDL's renderer over either a window or an offscreen software surface.
// Both run the same drawing code, so screenshots and render tests see what players see.
#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.hpp"
#include "engine/render/font_library.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/viewport.hpp"

namespace fo {

class Graphics {
  public:
    // Offscreen, w x h pixels, software rendered. Needs no display or video driver. Null,
    // with `error` set, on a bad size or when no usable font is installed.
    static std::unique_ptr<Graphics> createHeadless(int w, int h, std::string* error = nullptr);
    // A resizable high-DPI window with an accelerated renderer, falling back to software.
    // Null, with `error` set, when there is no display.
    static std::unique_ptr<Graphics> createWindow(const std::string& title, int w, int h,
                                                  std::string* error = nullptr);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    bool headless() const { return window_ == nullptr; }
    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    Painter& painter() { return *painter_; }

    // Real pixels (more than window points on high-DPI screens).
    PixelSize outputSize() const { return output_; }
    // The portrait area the game draws into; see letterboxViewport().
    Rect gameViewport() const { return letterboxViewport(output_); }
    // Re-reads the output size; call on SDL_WINDOWEVENT_SIZE_CHANGED.
    void handleResize();

    // Clears the output to the bar colour and the game viewport to `clear`, and resets the
    // painter to pixel coordinates clipped to the viewport.
    void beginFrame(Color clear);
    // Shows the frame in a window; offscreen the surface simply keeps it.
    void endFrame();
    void setBarColor(Color color) { barColor_ = color; }

    // Writes exactly what the current frame shows as a PNG. In a window, call it after
    // drawing and before endFrame(): once presented the back buffer's contents are undefined.
    bool saveScreenshot(const std::string& path, std::string* error) const;
    // One output pixel, for tests; nullopt outside the output.
    std::optional<Color> readPixel(int x, int y) const;

  private:
    Graphics() = default;
    bool finishSetup(std::string* error);
    void clearSurface(Rect view, SDL_Color bar, SDL_Color fill);

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // the offscreen target when headless
    SDL_Renderer* renderer_ = nullptr;
    bool videoStarted_ = false;
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<Painter> painter_;  // holds textures: destroyed before the renderer
    PixelSize output_{};
    Color barColor_ = Colors::black;
};

}  // namespace fo
