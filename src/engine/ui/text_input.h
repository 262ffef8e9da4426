#pragma once

#include <string>
#include <string_view>

#include "engine/reactive/subject.h"
#include "engine/ui/text_widget.h"
#include "engine/ui/widget.h"

/// A line of typed text. A tap gives it the keyboard's focus, a tap elsewhere takes it away. It shows
/// its text, or the placeholder while empty, in `label`, with a blinking caret while focused.
class TextInput : public Widget {
public:
    TextWidget* label = nullptr;
    std::string placeholder;
    /// Bytes of UTF-8 at most; 0 for no limit.
    std::size_t characterLimit = 0;
    glm::u8vec4 textColor{0x24, 0x36, 0x5E, 255};
    glm::u8vec4 placeholderColor{0x82, 0x93, 0xA8, 255};

    /// Raised for every change typed, and by `SetValue` when asked.
    Subject<std::string> Changed;
    /// Raised when the player ends the text with the return key.
    Subject<std::string> Submitted;

    const std::string& Value() const { return _value; }
    void SetValue(std::string_view value, bool notify = true);
    bool IsFocused() const { return _focused; }

    /// Typed text: "\b" deletes the last character, "\n" or "\r" submits.
    void Type(std::string_view text);
    void OnFocusChanged(bool focused);

    bool HandlesPress() const override { return true; }
    void OnRelease(const Pointer& pointer, bool inside) override;
    void OnDisable() override;
    void Update(double seconds) override;

private:
    void Show();

    std::string _value;
    std::string _shown;
    bool _focused = false;
    double _blink = 0;
};
