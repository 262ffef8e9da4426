#pragma once

#include <string>
#include <string_view>

#include "engine/ports/settings.h"
#include "engine/ports/url_opener.h"

/// Opens the game's store page, for the rate-us prompt: the configured store address, then the game's id.
void RateApp(UrlOpener& opener, const Settings& settings);

/// Escapes a text for a link's query (the support e-mail's subject and body): letters, digits and "-_.~"
/// stay, a space becomes "%20", every other byte "%XX".
std::string MyEscapeURL(std::string_view text);
