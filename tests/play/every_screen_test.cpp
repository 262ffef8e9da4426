#include <gtest/gtest.h>

#include <fmt/core.h>

#include <cstdlib>

#include "engine/ui/image_widget.h"
#include "engine/ui/text_widget.h"
#include "support/game.h"

namespace {

/// What is wrong with the shown part of a screen: texts whose key is missing or that overflow their box, and
/// pictures whose sprite has nothing to draw. (An image without a sprite is a flat colour, as a backdrop.)
std::vector<std::string> Problems(Node& screen) {
    std::vector<std::string> problems;
    std::vector<TextWidget*> texts;
    screen.GetAllInChildren(texts);
    for (const TextWidget* text : texts) {
        if (!text->GetNode().IsActive() || text->Text().empty()) continue;
        if (text->Text().find("Not found key") != std::string::npos)
            problems.push_back(fmt::format("{}: {}", text->GetNode().Path(), text->Text()));
        if (!text->GetLayout().fits)
            problems.push_back(fmt::format("{}: \"{}\" does not fit", text->GetNode().Path(), text->Text()));
    }
    std::vector<ImageWidget*> images;
    screen.GetAllInChildren(images);
    for (const ImageWidget* image : images) {
        const Sprite* sprite = image->sprite;
        if (image->GetNode().IsActive() && sprite && (!sprite->image || sprite->image->width == 0))
            problems.push_back(fmt::format("{}: its sprite has no picture", image->GetNode().Path()));
    }
    return problems;
}

/// What the game hands a screen that is about one thing, as the object the player tapped or a running
/// event's record.
std::any ExtraDataFor(ScreenName name, EventsDataProxy& events) {
    constexpr EventId Event = EventId::Event1;
    auto orNothing = [](const auto& info) -> std::any { return info ? std::any(*info) : std::any(); };
    switch (name) {
        case ScreenName::ManagerPopup: return ConveyorId::Conveyor1;
        case ScreenName::NewContractsPopup: return TruckId::Truck1;
        case ScreenName::NewLevelScreen: return 2;
        case ScreenName::EventPopup: return orNothing(events.GetEventPopupViewInfo(Event));
        case ScreenName::EventResultsPopup: return orNothing(events.GetToastInfo(Event));
        case ScreenName::ActiveEventPopup: return orNothing(events.GetActiveEventPopupViewInfo(Event));
        default: return {};
    }
}

/// Opens each screen that has a template over the main screen and checks what it shows; with
/// RIVETWING_SHOTS=folder, saves a picture of each as `Name_WxH[_label].png`.
void CheckEveryScreen(Game& game, glm::ivec2 size, std::string_view label) {
    auto& project = game.Project();
    auto& navigation = project.Screens();
    const auto& names = project.RegisteredScreens();
    auto& events = project.Events();
    events.StartResponseEventByModel(events.TryCreateResponseEvent(project.Wallet().GoldBarPrice, EventId::Event1));
    ASSERT_GE(names.size(), 17u);

    for (ScreenName name : names) {
        SCOPED_TRACE(ToString(name));
        navigation.ExecuteNavigationCommand(
            NavigationCommand().ShowNextScreen(name).WithExtraData(ExtraDataFor(name, project.Events())));
        game.Wait(1);
        ScreenPresenter* screen = navigation.FindScreen(name);
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(screen->GetNode().IsActive());
        for (const auto& problem : Problems(screen->GetNode())) ADD_FAILURE() << problem;
        if (const char* folder = std::getenv("RIVETWING_SHOTS")) {
            const auto file = fmt::format("{}/{}_{}x{}{}.png", folder, ToString(name), size.x, size.y, label);
            if (auto problem = game.Shot(file)) ADD_FAILURE() << *problem;
        }
        if (name == ScreenName::LoadingScreen) {
            navigation.ExecuteNavigationCommand(NavigationCommand().ShowNextScreen(ScreenName::MainScreen));
        } else if (name != ScreenName::MainScreen) {
            navigation.ExecuteNavigationCommand(NavigationCommand().CloseNonRootScreens());
        }
        game.Wait(1);
    }
}

class EveryScreen : public testing::TestWithParam<glm::ivec2> {};

// As a player would find each screen in a new game: the smallest amounts.
TEST_P(EveryScreen, ShowsEveryTextAndPictureInsideItsBox) {
    const glm::ivec2 size = GetParam();
    Game game({.width = size.x, .height = size.y, .testMode = true, .now = Game::Start});
    game.Wait(2);
    CheckEveryScreen(game, size, "");
}

// In a maxed factory, whose prices and incomes are the largest, with the widest balances that can be shown.
TEST_P(EveryScreen, FitsTheLargestAmounts) {
    const glm::ivec2 size = GetParam();
    Game game({.width = size.x, .height = size.y, .testMode = true, .now = Game::Start});
    game.StartFrom(SaveProgress::Maxed);
    auto& wallet = game.Project().Wallet();
    const BigAmount widest(999.99, 625);  // "999.99ww": five digits and the widest pair of letters
    for (CurrencyType currency : {CurrencyType::Dollars, CurrencyType::Gold})
        wallet.Add(currency, widest, EarnSource::Ignore, WalletIncomeProcessType::Replace);
    game.Wait(2);
    CheckEveryScreen(game, size, "_largest");
}

INSTANTIATE_TEST_SUITE_P(Sizes, EveryScreen,
                         testing::Values(glm::ivec2{540, 1170}, glm::ivec2{540, 960}, glm::ivec2{768, 1024}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace

namespace {

TEST(CheatsPopup, OnlyATestBuildCanOpenIt) {
    auto hasCheats = [](Game& game) {
        return std::ranges::find(game.Project().RegisteredScreens(), ScreenName::CheatsPopup) !=
               game.Project().RegisteredScreens().end();
    };
    {
        Game shipped;
        EXPECT_FALSE(hasCheats(shipped));
    }
    Game test({.testMode = true, .now = Game::Start});
    EXPECT_TRUE(hasCheats(test));
}

}  // namespace
