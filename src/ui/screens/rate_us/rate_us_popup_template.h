/*
 * Declares the builder of the rate-us popup; the services passed in must outlive it.
 */
#pragma once

class GameActionsListenerDataProxy;
class Node;
class Theme;
class UrlOpener;
struct Settings;

void BuildRateUsPopup(Node& root, const Theme& theme, GameActionsListenerDataProxy& gameActions, UrlOpener& urlOpener,
                      const Settings& settings);
