/*
 * Joins the clicks of all close buttons into the one ClickedClose event and passes the title to
 * its widget.
 */
#include "ui/screens/welcome_back/welcome_back_popup_view.h"

#include "engine/ui/button.h"
#include "engine/ui/text_widget.h"

void WelcomeBackPopupView::OnAwake() {
    for (Button* close : _widgets.closeButtons)
        _subscriptions += close->Clicked.Subscribe([this] { ClickedClose.Publish(); });
}

void WelcomeBackPopupView::SetTitle(std::string_view text) {
    _widgets.titleText.SetText(text);
}
