#pragma once

#include <functional>

#include "core/catalogues/audio_key.h"

class GameActionsListenerDataProxy;
class Node;
class Theme;
class UrlOpener;
struct Settings;

void BuildRateUsPopup(Node& root, const Theme& theme, GameActionsListenerDataProxy& gameActions, UrlOpener& urlOpener,
                      const Settings& settings, std::function<void(AudioKey, float)> playSound);
