#include "app/installers/screen_templates.h"

#include "ui/screens/loading/loading_screen_template.h"
#include "ui/screens/main/main_screen_template.h"

std::map<ScreenName, ScreenTemplate> ScreenTemplates(const ScreenServices& services) {
    const ScreenServices s = services;  // references only: each template keeps its own copy
    return {
        {ScreenName::LoadingScreen, [s](Node& root) { BuildLoadingScreen(root, s.theme, s.loadingBackground); }},
        {ScreenName::MainScreen,
         [s](Node& root) { BuildMainScreen(root, s.theme, s.mainScreen(), s.navigation, s.coordinator); }},
    };
}
