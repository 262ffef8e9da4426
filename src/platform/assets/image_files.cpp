/*
 * Turns picture files into the engine's `Image`: both loaders hand the surface that SDL_image made
 * to `ToImage`, which converts it, copies it and reports failures.
 */
#include "platform/assets/image_files.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace {

/// The drawn surface as RGBA pixels; frees it.
std::optional<Image> ToImage(SDL_Surface* drawn, std::string& problem) {
    if (!drawn) {
        problem = IMG_GetError();
        return std::nullopt;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    // The conversion makes a new surface, so the drawn one goes at once, whether or not that
    // worked.
    SDL_FreeSurface(drawn);
    if (!rgba) {
        problem = SDL_GetError();
        return std::nullopt;
    }
    Image image;
    image.Resize(rgba->w, rgba->h);
    const auto row = static_cast<std::size_t>(rgba->w) * 4;
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are copied one by one because a surface may pad them: with width 3 a row holds 12
        // bytes, while `pitch` may be larger.
        std::memcpy(image.pixels.data() + y * row,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch, row);
    }
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace

std::optional<Image> LoadSvg(const std::filesystem::path& path, int width, int height, std::string& problem) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) {
        problem = SDL_GetError();
        return std::nullopt;
    }
    SDL_Surface* drawn = IMG_LoadSizedSVG_RW(file, width, height);
    // SDL_image leaves the file open here, so it is closed whether or not the picture was drawn.
    SDL_RWclose(file);
    return ToImage(drawn, problem);
}

std::optional<Image> LoadPicture(const std::filesystem::path& path, std::string& problem) {
    return ToImage(IMG_Load(path.c_str()), problem);
}
