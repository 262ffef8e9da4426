#include "core/utils/translation.h"

std::string GetTranslationOf(const Localization& texts, std::string_view key,
                             const std::vector<std::string>& parameters) {
    const std::string* term = texts.Find(key);
    if (!term) return "Not found key: " + std::string(key);
    std::string text = *term;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        std::string pattern = fmt::format("{{{}}}", i);
        // Go on after the inserted text, so that a parameter holding its own pattern cannot loop.
        for (auto at = text.find(pattern); at != std::string::npos; at = text.find(pattern, at)) {
            text.replace(at, pattern.size(), parameters[i]);
            at += parameters[i].size();
        }
    }
    return text;
}
