#pragma once

#include "engine/ports/url_opener.h"

/// Opens addresses with the desktop's own handler.
class SdlUrlOpener : public UrlOpener {
public:
    void Open(std::string_view url) override;
};
