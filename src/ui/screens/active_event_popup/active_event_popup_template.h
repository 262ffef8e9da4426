/*
 * Declares the builder that fills `root` with the active event popup.
 */
#pragma once

class Node;
class Theme;
struct EventScreensServices;

void BuildActiveEventPopup(Node& root, const Theme& theme, EventScreensServices& services);
