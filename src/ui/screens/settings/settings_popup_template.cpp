/*
 * Builds the node tree of the settings popup: a dialog with two volume rows, a row of two links
 * and a version line. The widgets made on the way are handed by reference to the view. The
 * presenter is added to the same root after the view, because it looks the view up there. The
 * version label stays empty until the presenter fills it at a show.
 */
#include "ui/screens/settings/settings_popup_template.h"

#include "core/sound/sounds_manager.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image_widget.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_widget.h"
#include "ui/framework/theme/theme.h"
#include "ui/screens/settings/settings_popup_presenter.h"
#include "ui/screens/settings/settings_popup_view.h"

namespace {

/// A labelled volume slider, with a knob that follows the value.
Slider& VolumeSlider(const Theme& theme, Node& parent, const std::string& name, std::string_view labelKey) {
    // The suffix goes to the container, so "musicVolumeSlider" names the slider and
    // "musicVolumeSliderRow" the row around it.
    Row& row = theme.MakeRow(parent, name + "Row", 28);
    row.crossAlign = Align::Center;
    auto& label = theme.Label(row.GetNode(), "label", theme.Text(labelKey), TextSize::Button, theme.Dark());
    // With fitting off, both labels keep the fixed width below, so the two sliders start at the
    // same place whatever the length of their texts.
    label.Fit(false, false);
    label.size = {250, 90};
    Slider& slider = theme.ProgressBar(row.GetNode(), name, {0, 64}).slider;
    // The bar is made with a width of 0; this lets it take what the label leaves of the row.
    slider.flexible = 1;
    slider.interactable = true;
    slider.min = SoundsManager::FactMinDB;  // at or below it the channel is off
    slider.max = SoundsManager::MaxDB;
    auto& knob = slider.GetNode().AddChild("handle").Add<Widget>();
    // The slider moves the knob with its value, so the layout must not place it.
    knob.ignoreLayout = true;
    knob.Anchor({0, 0.5f}, {0.5f, 0.5f});
    // Larger than the 64-unit bar: centred on it, the knob stands out by 14 units above and below.
    knob.size = {92, 92};
    theme.ButtonBackground(knob.GetNode(), theme.LookSprite(ButtonLook::Navigation));
    slider.handle = &knob;
    return slider;
}
}  // namespace

void BuildSettingsPopup(Node& root, const Theme& theme, SettingsPopupModel& model) {
    theme.ScreenRoot(root, UIOrderLayer::Popups);
    DialogParts dialog = theme.Dialog(root, "SettingsTitle");
    Column& volumes = theme.MakeColumn(dialog.body.GetNode(), "volumes", 36);
    volumes.crossAlign = Align::Stretch;
    volumes.padding = {12, 24, 56, 24};  // room for the knob at the loud end
    Slider& music = VolumeSlider(theme, volumes.GetNode(), "musicVolumeSlider", "SettingsMusic");
    Slider& sounds = VolumeSlider(theme, volumes.GetNode(), "soundsVolumeSlider", "SettingsSounds");

    Row& links = theme.MakeRow(dialog.body.GetNode(), "links", 24);
    links.mainAlign = Align::Center;
    auto& privacy =
        theme.TextButton(links.GetNode(), "privacyPolicyButton", "SettingsPrivacy", ButtonState::Active, {440, 150});
    auto& contact =
        theme.TextButton(links.GetNode(), "contactUsButton", "SettingsContactUs", ButtonState::Active, {440, 150});
    auto& version = theme.Label(dialog.body.GetNode(), "version", "", TextSize::Small, theme.Dark());
    version.size = {0, 60};

    root.Add<SettingsPopupView>(SettingsPopupView::Widgets{
        .closeButtons = {&dialog.closeButton},
        .privacyPolicyButton = privacy.GetButton(),
        .contactUsButton = contact.GetButton(),
        .version = version,
        .musicVolumeSlider = music,
        .soundsVolumeSlider = sounds,
    });
    root.Add<SettingsPopupPresenter>(model, theme);
}
