/*
 * Declares the builder of the settings popup, whose model must outlive it.
 */
#pragma once

class Node;
class Theme;
struct SettingsPopupModel;

void BuildSettingsPopup(Node& root, const Theme& theme, SettingsPopupModel& model);
