/*
 * Declares the function that builds the event request popup on a node.
 */
#pragma once

class Node;
class Theme;
struct EventScreensServices;

void BuildEventPopup(Node& root, const Theme& theme, EventScreensServices& services);
