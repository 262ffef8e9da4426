/*
 * Each append wraps its text from the inside out and adds it to `_text`, which `Print` logs
 * without clearing.
 */
#include "core/utils/complex_log.h"

#include "engine/log/log.h"

ComplexLog& ComplexLog::AppendText(std::string_view value, LoggerTextColor color, LoggerTextStyle style, int size,
                                   std::string_view end) {
    std::string piece = fmt::format("<color={}>{}{}</color>", color, value, end);
    if (style == LoggerTextStyle::Bold) piece = "<b>" + piece + "</b>";
    if (style == LoggerTextStyle::Italic) piece = "<i>" + piece + "</i>";
    if (size > 0) piece = fmt::format("<size={}>{}</size>", size, piece);
    _text += piece;
    return *this;
}

ComplexLog& ComplexLog::Endl() {
    _text += '\n';
    return *this;
}

void ComplexLog::Print() const {
    // Passed as an argument, so braces inside the text are not read as placeholders.
    Log::Info("{}", _text);
}
