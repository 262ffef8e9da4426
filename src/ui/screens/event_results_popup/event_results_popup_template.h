/*
 * Declares the function that builds the event announcement card on a node.
 */
#pragma once

class Node;
class Theme;
struct EventScreensServices;

void BuildEventResultsPopup(Node& root, const Theme& theme, EventScreensServices& services);
