/*
 * Edits a UTF-8 string from typed bytes and mirrors it into a label. Type works on a copy and
 * hands it to SetValue, which applies the limit, refreshes the label and publishes the change. The
 * user interface decides who has focus and reports it through OnFocusChanged; the flag kept here
 * drives the caret.
 */
#include "engine/ui/text_input.h"

#include "engine/engine.h"

namespace {
constexpr double BlinkPeriod = 1.0;  // seconds for the caret to go off and on

/// Drops the last UTF-8 character.
void PopCharacter(std::string& text) {
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text.back());
        text.pop_back();
        // Continuation bytes look like 10xxxxxx: for the bytes C3 A9, A9 goes first and the loop
        // continues, then C3 goes and ends it.
        if ((byte & 0xC0) != 0x80) return;  // a lead byte or a plain one: the character is gone
    }
}
}  // namespace

void TextInput::SetValue(std::string_view value, bool notify) {
    if (value == _value) return;
    _value.assign(value);
    if (characterLimit > 0 && _value.size() > characterLimit) {
        _value.resize(characterLimit);
        // Never end inside a character.
        while (!_value.empty() && (static_cast<unsigned char>(_value.back()) & 0xC0) == 0x80) _value.pop_back();
        if (!_value.empty() && static_cast<unsigned char>(_value.back()) >= 0xC0) _value.pop_back();
    }
    Show();
    if (notify) Changed.Publish(_value);
}

void TextInput::Type(std::string_view text) {
    std::string value = _value;
    bool submit = false;
    for (char c : text) {
        if (c == '\b') {
            PopCharacter(value);
        } else if (c == '\n' || c == '\r') {
            // Only noted here, so that the rest of the text is stored before Submitted carries the
            // value.
            submit = true;
        } else if (static_cast<unsigned char>(c) >= 0x20 || (c & 0x80)) {
            value.push_back(c);
        }
    }
    SetValue(value);
    if (submit) {
        Submitted.Publish(_value);
        Engine::Current().Ui().Focus(nullptr);
    }
}

void TextInput::OnRelease(const Pointer& /*pointer*/, bool inside) {
    if (inside) Engine::Current().Ui().Focus(this);
}

void TextInput::OnFocusChanged(bool focused) {
    _focused = focused;
    // Restarting the period makes the caret visible as soon as focus arrives.
    _blink = 0;
    Show();
}

void TextInput::OnDisable() {
    if (_focused) Engine::Current().Ui().Focus(nullptr);
}

void TextInput::Update(double /*seconds*/) {
    if (!_focused) return;
    const bool wasOn = _blink < BlinkPeriod / 2;
    _blink = std::fmod(_blink + Engine::StepSeconds, BlinkPeriod);
    // The label is touched only when the caret flips, at half the period and when it wraps to 0.
    if (wasOn != (_blink < BlinkPeriod / 2)) Show();
}

void TextInput::Show() {
    if (!label) return;
    const bool empty = _value.empty() && !_focused;
    _shown.assign(empty ? placeholder : _value);
    if (_focused && _blink < BlinkPeriod / 2) _shown.push_back('|');
    label->SetRichText(false);
    label->SetText(_shown);
    label->EditStyle().color = empty ? placeholderColor : textColor;
}
