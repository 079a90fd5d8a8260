/*
 * Picks a regular and a bold sans face through fontconfig, reads both files into memory and hands
 * out SDL_ttf fonts opened from those bytes. findSystemFonts() chooses the paths, open() turns
 * them into a library or an error, and font() then serves sizes from a small least-recently-used
 * cache. Open fonts keep reading from the library's byte buffers, so the buffers must not change
 * after open() and must outlive the fonts.
 */
#include "engine/render/font_library.hpp"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace fo {

namespace {

constexpr const char* kFamily = "sans";

void setError(std::string* error, std::string message) {
    if (error) *error = std::move(message);
}

struct Match {
    std::string file;
    int weight = FC_WEIGHT_REGULAR;
};

// Returns the closest installed face with its actual weight, which may differ from the one asked
// for; findSystemFonts() relies on that to notice a missing bold.
std::optional<Match> matchFont(FcConfig* config, int weight) {
    FcPattern* pattern = FcPatternCreate();
    if (!pattern) return std::nullopt;
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(kFamily));
    FcPatternAddInteger(pattern, FC_WEIGHT, weight);
    // SDL_ttf reads scalable outlines only, so never settle for a bitmap font.
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // Both substitutions must run before FcFontMatch: they apply the configuration's rules and
    // fill in properties the pattern leaves open.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* found = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    if (!found) return std::nullopt;
    std::optional<Match> match;
    FcChar8* file = nullptr;
    if (FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch && file) {
        // The file string belongs to `found`, so it is copied before that pattern is destroyed.
        // The weight stays regular if the query below fails.
        match = Match{reinterpret_cast<const char*>(file), FC_WEIGHT_REGULAR};
        FcPatternGetInteger(found, FC_WEIGHT, 0, &match->weight);
    }
    FcPatternDestroy(found);
    return match;
}

// An empty file counts as a failure, so on success there is at least one byte to open a font from.
bool readFile(const std::string& path, std::vector<std::uint8_t>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !out.empty();
}

// The stream points at `bytes` without copying them. The argument 1 makes SDL_ttf close the
// stream, together with the font or at once if opening fails.
TTF_Font* openFromBytes(const std::vector<std::uint8_t>& bytes, int px) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    return rw ? TTF_OpenFontRW(rw, 1, px) : nullptr;
}

}  // namespace

std::optional<FontFiles> FontLibrary::findSystemFonts(std::string* error) {
    // The process-wide configuration: loading a fresh one rescans the font cache each time.
    FcConfig* config = FcInit() ? FcConfigGetCurrent() : nullptr;
    if (!config) {
        setError(error, "fontconfig could not load its configuration");
        return std::nullopt;
    }
    std::optional<Match> regular = matchFont(config, FC_WEIGHT_REGULAR);
    std::optional<Match> bold = matchFont(config, FC_WEIGHT_BOLD);
    if (!regular) {
        setError(error, std::string("fontconfig found no scalable font for family '") + kFamily +
                            "' (install fonts-dejavu-core)");
        return std::nullopt;
    }
    FontFiles files;
    files.regular = regular->file;
    // Fontconfig answers with the closest face; a regular weight back means no bold exists.
    if (bold && bold->weight >= FC_WEIGHT_DEMIBOLD) {
        files.bold = bold->file;
    } else {
        files.bold = regular->file;
        files.syntheticBold = true;
    }
    return files;
}

std::unique_ptr<FontLibrary> FontLibrary::open(const FontFiles& files, std::string* error) {
    std::unique_ptr<FontLibrary> lib(new FontLibrary());
    if (TTF_Init() != 0) {
        setError(error, std::string("SDL_ttf failed to start: ") + TTF_GetError());
        return nullptr;
    }
    // Set only once TTF_Init has succeeded: each failure return below destroys `lib`, whose
    // destructor must then balance that call with TTF_Quit.
    lib->ttfStarted_ = true;
    lib->files_ = files;
    const std::pair<const std::string*, std::vector<std::uint8_t>*> faces[] = {
        {&files.regular, &lib->regularBytes_}, {&files.bold, &lib->boldBytes_}};
    for (auto [path, bytes] : faces) {
        if (path->empty()) {
            setError(error, "FontLibrary::open: no font file given");
            return nullptr;
        }
        if (!readFile(*path, *bytes)) {
            setError(error, "FontLibrary::open: cannot read font file '" + *path + "'");
            return nullptr;
        }
        TTF_Font* probe = openFromBytes(*bytes, 16);
        if (!probe) {
            setError(error, "FontLibrary::open: '" + *path + "' is not a font SDL_ttf can read: " + TTF_GetError());
            return nullptr;
        }
        TTF_CloseFont(probe);
    }
    return lib;
}

// Fonts are closed while SDL_ttf is still running and while the byte buffers, freed after this
// body, still exist.
FontLibrary::~FontLibrary() {
    for (OpenFont& f : open_) TTF_CloseFont(f.font);
    if (ttfStarted_) TTF_Quit();
}

TTF_Font* FontLibrary::font(int px, bool bold) {
    ++clock_;
    for (OpenFont& f : open_) {
        if (f.px == px && f.bold == bold) {
            f.lastUse = clock_;
            return f.font;
        }
    }
    // Opened before anything is evicted, so a failure leaves the cached fonts as they were.
    TTF_Font* font = openFromBytes(bold ? boldBytes_ : regularBytes_, px);
    if (!font) {
        lastError_ = "FontLibrary: cannot open '" + (bold ? files_.bold : files_.regular) + "' at " +
                     std::to_string(px) + " px: " + TTF_GetError();
        return nullptr;
    }
    if (bold && files_.syntheticBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    // Regular and bold at one size are separate entries. With 16 entries open, a 17th combination
    // closes the one with the smallest lastUse, so a pointer returned earlier may die on a later
    // call; callers should ask again rather than keep it.
    if (open_.size() >= kOpenSizes) {
        auto oldest = std::min_element(open_.begin(), open_.end(),
                                       [](const OpenFont& a, const OpenFont& b) { return a.lastUse < b.lastUse; });
        TTF_CloseFont(oldest->font);
        *oldest = OpenFont{px, bold, font, clock_};
    } else {
        open_.push_back(OpenFont{px, bold, font, clock_});
    }
    return font;
}

}  // namespace fo
