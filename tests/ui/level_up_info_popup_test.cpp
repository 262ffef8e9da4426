/*
 * Builds the level-up popup over real data proxies, unlocks a few objects, and checks the cards it
 * lists and that its level number follows the player's level while it is open.
 */
#include <gtest/gtest.h>

#include "engine/ui/text_widget.h"
#include "popups_fixture.h"
#include "screen_fixture.h"
#include "shots.h"
#include "ui/screens/level_up_info/level_up_info_popup.h"

TEST(LevelUpInfoPopup, ShowsWhatRunsHereAndFollowsTheLevel) {
    ScreenFixture ui;
    PopupsData data;
    // All three conveyors are unlocked, yet the list expected below has a single conveyor card,
    // the one for Conveyor 3.
    for (auto id : {ConveyorId::Conveyor1, ConveyorId::Conveyor2, ConveyorId::Conveyor3})
        data.conveyors.GetObjectDataProxy(GameLevelId::Level1, id).Unlock();
    data.loaders.GetObjectDataProxy(GameLevelId::Level1, LoaderId::Loader1).Unlock();
    data.trucks.GetObjectDataProxy(GameLevelId::Level1, TruckId::Truck2).Unlock();
    Node& root = ui.screens.AddChild("LevelUpInfoPopup");
    BuildLevelUpInfoPopup(root, ui.theme, {data.playerLevel, data.levels, data.loaders, data.conveyors, data.trucks});
    auto& presenter = *root.Get<LevelUpInfoPopupPresenter>();
    ui.engine.Step();
    presenter.InvokeShowWith({});
    ui.Wait(0.6);
    Shots::Save(ui.engine, "level_up_info_popup");

    std::vector<std::string> titles;
    for (int i = 0; i < 5; ++i) {
        Node* card = root.Find(fmt::format("backdrop/panel/body/rewardObjects/listParent/unlocked{}", i));
        // Stops the test on a missing card, because the next line dereferences the node.
        ASSERT_NE(card, nullptr) << i;
        titles.push_back(card->Find("title")->Get<TextWidget>()->Text());
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"Conveyor 3", "Forklift 1", "Truck 2", "Power room", "Marketing"}));

    auto& level = *root.Find("backdrop/panel/body/starRow/star/level")->Get<TextWidget>();
    // Experience is added in steps until the level changes, so the test does not depend on how
    // much a level costs. The text is read without another engine step, so it must update at once.
    const int before = data.playerLevel.PlayerLevel();
    while (data.playerLevel.PlayerLevel() == before) data.playerLevel.AddExperience(1000);
    EXPECT_EQ(level.Text(), std::to_string(data.playerLevel.PlayerLevel()));
}
