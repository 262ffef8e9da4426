#pragma once

#include "ui/screens/manager/manager_popup_presenter.h"

class Node;
class Theme;

/// The manager popup: a dialog with the worker, the experience of the hire and its two prices.
void BuildManagerPopup(Node& root, const Theme& theme, ManagerPopupServices services);
