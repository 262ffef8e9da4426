/*
 * Copies the view first, because SDL needs a terminated string; a failure is only logged.
 */
#include "platform/web/sdl_url_opener.h"

#include <SDL.h>

#include <string>

#include "engine/log/log.h"

void SdlUrlOpener::Open(std::string_view url) {
    const std::string address(url);
    if (SDL_OpenURL(address.c_str()) != 0) Log::Warning("Could not open {}: {}", address, SDL_GetError());
}
