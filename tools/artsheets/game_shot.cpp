/*
 * Has the game write its frame to a file and loads that file back as tightly packed RGBA pixels,
 * turning each failure into an exception.
 */
#include "game_shot.h"

#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>

Image ShotOf(GameDriver& game, const std::filesystem::path& file) {
    if (auto problem = game.Shot(file)) throw std::runtime_error(*problem);
    SDL_Surface* drawn = IMG_Load(file.c_str());
    if (!drawn) throw std::runtime_error(IMG_GetError());
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    if (!rgba) throw std::runtime_error(SDL_GetError());
    Image picture;
    picture.Resize(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows may be padded, so the source advances by pitch while the target advances by width *
        // 4.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + std::ptrdiff_t(y) * rgba->pitch;
        std::copy(row, row + std::ptrdiff_t(rgba->w) * 4, &picture.pixels[std::size_t(y) * rgba->w * 4]);
    }
    SDL_FreeSurface(rgba);
    return picture;
}
