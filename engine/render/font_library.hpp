// The game's typeface: found through fontconfig, loaded once into memory, and opened at
// each pixel size the text cache asks for.
#pragma once

#include <SDL2/SDL_ttf.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fo {

struct FontFiles {
    std::string regular;
    std::string bold;
    // No bold face was installed; the regular face is emboldened by SDL_ttf instead.
    bool syntheticBold = false;
};

class FontLibrary {
  public:
    // Asks fontconfig for "sans" and its bold weight. Fails, naming the family, when
    // fontconfig has no font at all.
    static std::optional<FontFiles> findSystemFonts(std::string* error);
    // Reads both files and checks SDL_ttf can open them. The error names the file at fault.
    static std::unique_ptr<FontLibrary> open(const FontFiles& files, std::string* error);

    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The face at `px` pixels per em; fonts stay open for the most recent few sizes.
    // Null (with lastError()) only if SDL_ttf cannot open it.
    TTF_Font* font(int px, bool bold);
    const std::string& lastError() const { return lastError_; }
    const FontFiles& files() const { return files_; }

    static constexpr std::size_t kOpenSizes = 16;

  private:
    FontLibrary() = default;
    struct OpenFont {
        int px;
        bool bold;
        TTF_Font* font;
        std::uint64_t lastUse;
    };

    FontFiles files_;
    std::vector<std::uint8_t> regularBytes_, boldBytes_;
    std::vector<OpenFont> open_;
    std::uint64_t clock_ = 0;
    std::string lastError_;
    bool ttfStarted_ = false;
};

}  // namespace fo
