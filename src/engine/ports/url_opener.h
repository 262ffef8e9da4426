#pragma once

#include <string_view>

/// Opens a web page, a store page or a mail link outside the game. A failure is logged as a warning.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    virtual void Open(std::string_view url) = 0;
};
