/*
 * Plays `audioKey` on each throttled click of the `Button` on the same node, and does nothing when
 * the node has none.
 */
#include "ui/framework/buttons/sound_click_button_view.h"

#include "core/sound/sounds_manager.h"
#include "core/utils/throttle.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"

void SoundClickButtonView::OnAwake() {
    if (auto* button = GetNode().Get<Button>()) {
        _clicks = ActionWithThrottle(button->Clicked, [key = audioKey] { SoundsManager::PlaySound(key, 1); });
    }
}
