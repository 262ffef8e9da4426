/*
 * Picks the screen and the record for an event, then sends closing and opening to navigation as
 * one command.
 */
#include "ui/screens/event_popup/event_screens.h"

#include "data/proxies/events_data_proxy.h"
#include "ui/framework/navigation/screen_navigation_system.h"

void ShowEventPopup(EventScreensServices& services, EventId eventId, bool isHasResponse, bool delayed) {
    NavigationCommand command;
    command.CloseNonRootScreensAndToasts();
    if (isHasResponse) {
        auto info = services.events.GetActiveEventPopupViewInfo(eventId);
        // Returning before the command is executed leaves the open screens untouched.
        if (!info) return;
        command.ShowNextScreen(ScreenName::ActiveEventPopup).WithExtraData(*info);
    } else {
        auto info = services.events.GetEventPopupViewInfo(eventId);
        if (!info) return;
        command.ShowNextScreen(ScreenName::EventPopup).WithExtraData(*info);
    }
    // The delay is part of the command, so it must be set before execution.
    if (delayed) command.DelayedShow();
    services.navigation.ExecuteNavigationCommand(command);
}
