/*
 * Builds addresses by joining settings and by percent-escaping text one byte at a time.
 */
#include "core/utils/links.h"

#include <fmt/core.h>

#include <cctype>

void RateApp(UrlOpener& opener, const Settings& settings) {
    opener.Open(settings.storePageUrl + settings.applicationId);
}

std::string MyEscapeURL(std::string_view text) {
    std::string escaped;
    for (char c : text) {
        // `std::isalnum` is undefined for the negative values a signed char can hold. In UTF-8,
        // "é" becomes "%C3%A9".
        auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~') {
            escaped += c;
        } else if (c == ' ') {
            escaped += "%20";  // a mail client shows a form-encoded "+" as it stands
        } else {
            escaped += fmt::format("%{:02X}", byte);
        }
    }
    return escaped;
}
