#pragma once

#include <string>
#include <string_view>

/// The store page of the game, for the rate-us prompt.
std::string RateAppLink(std::string_view applicationId);

/// Escapes a text for a link's query (the support e-mail's subject and body): letters, digits and "-_.~"
/// stay, a space becomes "%20", every other byte "%XX".
std::string MyEscapeURL(std::string_view text);
