/*
 * Hires managers through the popup's own buttons and checks the money, the object and the recorded
 * game actions afterwards. The ManagerPopup fixture builds the popup on top of the proxies in
 * PopupsData, Show hands it the id of an object, and TapOn presses one of its buttons. The soft
 * button pays with dollars and the hard button with gold. Each test sets up purchases and money
 * before Show and reads the balance just before the tap.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/text_widget.h"
#include "popups_fixture.h"
#include "screen_fixture.h"
#include "shots.h"
#include "ui/framework/buttons/enchanted_button.h"
#include "ui/screens/manager/manager_popup_template.h"

namespace {

constexpr auto L1 = GameLevelId::Level1;

struct ManagerPopup : ScreenFixture {
    PopupsData data;
    // The node has to exist before the constructor body, which builds the popup on it and then
    // fetches the presenter from it.
    Node& root = screens.AddChild("ManagerPopup");
    ManagerPopupPresenter* presenter = nullptr;
    int closed = 0;

    ManagerPopup() {
        BuildManagerPopup(root, theme,
                          {data.wallet, data.cameras, data.trucks, data.loaders, data.conveyors, data.levels,
                           data.balances, data.actions, data.playerLevel, data.tutorials});
        presenter = root.Get<ManagerPopupPresenter>();
        // Closing is just counted here, so the popup stays on its node and can still be inspected
        // after a hire.
        presenter->SetCloseAction([this] { ++closed; });
        engine.Step();
    }
    void Show(std::any id) {
        // std::any keeps the enum's type along with its value, so conveyor, truck and loader ids
        // can all come in through this one call.
        presenter->InvokeShowWith(std::move(id));
        Wait(0.6);
    }
    ManagerPopupView& View() { return *root.Get<ManagerPopupView>(); }
    void TapOn(Widget& button) {
        // The pause comes before the tap so that it is not swallowed by the click throttle.
        Wait(0.25);
        Tap(button.ScreenRect().Center());
        engine.Step();
    }
    int Hires() const {
        int hires = 0;
        // The comparison adds 1 for a hire and 0 for any other action.
        for (const auto& action : data.performed) hires += action.GameActionType == TaskAction::HireManager;
        return hires;
    }
};

}  // namespace

TEST(ManagerPopup, HiresWithDollarsFocusesTheManagerAndCloses) {
    ManagerPopup popup;
    auto& conveyor = popup.data.conveyors.GetObjectDataProxy(L1, ConveyorId::Conveyor3);
    popup.data.conveyors.Purchase(L1, ConveyorId::Conveyor3);
    // Gives exactly the price, and the balance is read after it, so the drop checked below is the
    // price alone.
    popup.data.Give(CurrencyType::Dollars, conveyor.ManagerPrice());
    const auto dollars = popup.data.Dollars();
    popup.Show(ConveyorId::Conveyor3);
    Shots::Save(popup.engine, "manager_popup");
    EXPECT_EQ(popup.data.focusRequests.size(), 1u);

    popup.TapOn(popup.View().SoftButton().GetButton());
    EXPECT_TRUE(conveyor.HasManager());
    EXPECT_EQ(popup.data.Dollars(), dollars - conveyor.ManagerPrice());
    EXPECT_EQ(popup.Hires(), 1);
    EXPECT_EQ(popup.closed, 1);
}

TEST(ManagerPopup, HiresWithGoldBars) {
    ManagerPopup popup;
    popup.data.trucks.Purchase(L1, TruckId::Truck2);
    popup.data.Give(CurrencyType::Gold, BigAmount(100));
    popup.Show(TruckId::Truck2);
    // Info() describes the object just shown, so the price is read after Show and before the tap.
    const auto bars = popup.presenter->Info()->HardPrice;
    const auto gold = popup.data.Gold();
    popup.TapOn(popup.View().HardButton().GetButton());
    EXPECT_TRUE(popup.data.trucks.GetObjectDataProxy(L1, TruckId::Truck2).HasManager());
    EXPECT_EQ(popup.data.Gold(), gold - bars);
}

TEST(ManagerPopup, AManagedOrUnboughtObjectIsChargedNothing) {
    // false is a loader that was not bought, true is one bought with its manager already in place.
    // Both get gold to spend, so the refusal is not for lack of money.
    for (bool bought : {false, true}) {
        SCOPED_TRACE(bought);
        ManagerPopup popup;
        auto& loader = popup.data.loaders.GetObjectDataProxy(L1, LoaderId::Loader1);
        if (bought) {
            popup.data.loaders.Purchase(L1, LoaderId::Loader1);
            loader.PurchaseManager();
        }
        popup.data.Give(CurrencyType::Gold, BigAmount(100));
        popup.Show(LoaderId::Loader1);
        const auto gold = popup.data.Gold();
        popup.TapOn(popup.View().HardButton().GetButton());
        EXPECT_EQ(popup.data.Gold(), gold);
        EXPECT_EQ(popup.Hires(), 0);
        // The tap must leave the manager as it was: present for the managed loader, absent for the
        // unbought one.
        EXPECT_EQ(loader.HasManager(), bought);
    }
}
