// Draws Faceoff's icon with the game's own renderer and writes it as a PNG with a
// transparent background; the build runs it for each size the package installs.
//   faceoff-icon SIZE FILE.png
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/render/graphics.hpp"
#include "game/base/app_icon.hpp"

namespace {

int fail(const std::string& what) {
    std::fprintf(stderr, "faceoff-icon: %s\n", what.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return fail("usage: faceoff-icon SIZE FILE.png");
    char* end = nullptr;
    const long size = std::strtol(argv[1], &end, 10);
    if (!end || *end || size < 16 || size > 1024) return fail(std::string("SIZE '") + argv[1] + "' is not 16..1024");
    const int side = static_cast<int>(size);
    std::string error;
    std::unique_ptr<fo::Graphics> g = fo::Graphics::createHeadless(side, side, &error);
    if (!g) return fail(error);
    constexpr fo::Color kClear{0, 0, 0, 0};
    g->setBarColor(kClear);
    g->beginFrame(kClear);
    fo::Painter& p = g->painter();
    p.reset(fo::Rect{0, 0, float(side), float(side)});  // the whole square, not a portrait screen
    const float half = float(side) / 2;
    const fo::Affine2 tile = fo::Affine2::translate({half, half}) * fo::Affine2::scale({half, -half});
    fo::drawSprite(p, fo::game::iconTile(), tile);
    fo::drawSprite(p, fo::game::emblem(), tile * fo::Affine2::scale({fo::game::kIconEmblem, fo::game::kIconEmblem}));

    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot) return fail(SDL_GetError());
    bool ok = SDL_RenderReadPixels(g->renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
    if (!ok) error = std::string("cannot read the picture: ") + SDL_GetError();
    // Written beside the target and renamed into place: a failed write leaves no half file.
    const std::string target = argv[2], temporary = target + ".part";
    if (ok && IMG_SavePNG(shot, temporary.c_str()) != 0) {
        ok = false;
        error = "cannot write '" + temporary + "': " + IMG_GetError();
    }
    SDL_FreeSurface(shot);
    if (ok && std::rename(temporary.c_str(), target.c_str()) != 0) {
        ok = false;
        error = "cannot rename '" + temporary + "' to '" + target + "'";
    }
    if (!ok) {
        std::remove(temporary.c_str());
        return fail(error);
    }
    return 0;
}
