#pragma once

#include "ui/screens/welcome_back/welcome_back_popup_presenter.h"

class Node;
class Theme;

/// The welcome-back and locations popup: a dialog with one card per location, named after the location.
void BuildWelcomeBackPopup(Node& root, const Theme& theme, WelcomeBackPopupServices services);
