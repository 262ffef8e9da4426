#include "sheets.h"

bool DrawFrameStrips(const SheetTools&) {
    return false;
}
