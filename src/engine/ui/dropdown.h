#pragma once

#include <string>
#include <vector>

#include "engine/reactive/subject.h"
#include "engine/reactive/subscription.h"
#include "engine/scene/handle.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text_widget.h"
#include "engine/ui/widget.h"

class Canvas;

/// A choice among texts. It shows the chosen one in `label`; a tap opens the list of options below it,
/// over everything else, and a tap on an option chooses it, while a tap anywhere else closes the list.
class Dropdown : public Widget {
public:
    TextWidget* label = nullptr;
    /// How the list's options look: their background and their text.
    const Sprite* optionSprite = nullptr;
    glm::u8vec4 optionColor{255};
    TextStyle optionStyle;
    float optionHeight = 132;
    /// The draw order of the open list, above every screen.
    static constexpr int ListSortOrder = 30000;

    /// Raised with the index the player chose, and by `SetValue` when asked.
    Subject<int> Changed;

    void SetOptions(std::vector<std::string> options);
    const std::vector<std::string>& Options() const { return _options; }
    int Value() const { return _value; }
    void SetValue(int index, bool notify = true);
    bool IsOpen() const;
    void Open();
    void Close();

    bool HandlesPress() const override { return true; }
    void OnRelease(const Pointer& pointer, bool inside) override;
    void LateUpdate(double seconds) override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void BuildList();

    std::vector<std::string> _options;
    int _value = 0;
    Handle<Canvas> _list;          // under the root canvas, so that it draws over every screen
    Handle<Widget> _column;        // the options, placed below the dropdown each step
    Subscriptions _subscriptions;  // to the list's buttons
};
