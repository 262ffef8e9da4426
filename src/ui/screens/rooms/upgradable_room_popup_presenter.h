#pragma once

#include "core/catalogues/sprite_keys.h"
#include "core/ids/currency.h"
#include "engine/scene/handle.h"
#include "ui/framework/screens/tutorial_screen_presenters.h"
#include "ui/screens/pipeline/pipeline_popup_presenter.h"
#include "ui/screens/rooms/upgradable_room_popup_view.h"

class MarketingDataProxy;
class RoomDataProxy;
class RoomsDataProxy;

/// What the room popups work with: that of the conveyor, loader and truck popups, and the rooms.
struct RoomPopupServices : PipelinePopupServices {
    RoomsDataProxy& rooms;
};

/// The rules of a room popup: it buys the room and raises it a level for dollars and energy, one level for a
/// rewarded ad once bought, or five levels for gold bars; every purchase and milestone pays its experience.
/// The power and marketing rooms fix the room and add their figures.
class UpgradableRoomPopupPresenter : public ScreenWithTutorialPresenter {
public:
    UpgradableRoomPopupPresenter(RoomPopupServices services, const Theme& theme);

    GameLevelId CurrentGameLevel() const { return _currentGameLevel; }
    /// The last "not enough energy" toast, while it shows.
    NoEnergyToastView* Toast() const { return _toastView.Get(); }

    void OnAwake() override;

protected:
    virtual RoomId CurrentRoomId() const = 0;
    virtual IconType GetRoomImage(VisualMilestone milestone) const = 0;
    /// Builds the record and configures the view.
    virtual void GenerateRoomInfo() = 0;
    virtual void HardUpgradeClicked(RoomId room, const PipelineObjectUpgradeData& upgrade);
    virtual void OnRoomUpdated(int oldLevel, int addedLevels);

    void OnShowScreen(const std::any& extraData) override;
    void OnHideScreen() override { _milestones = {}; }
    UpgradableRoomPopupViewInfo CreateBaseRoomViewInfo();
    /// Five levels, or the purchase, for `charged` gold bars; the reports name the step's price.
    void HardUpgrade(RoomId room, const PipelineObjectUpgradeData& upgrade, const BigAmount& charged);
    RoomDataProxy& Room() const;

    RoomPopupServices _s;
    const Theme& _theme;

private:
    void SoftUpgradeClicked(Widget& button, ButtonState state, RoomId room, const PipelineObjectUpgradeData& upgrade);
    void PurchaseRoom(RoomId room, int currentLevel, CurrencyType currency, const BigAmount& price);
    void UpgradeRoom(RoomId room, int currentLevel, int levelsToAdd, CurrencyType currency, const BigAmount& price);
    void TrackRoomUpgrade(int levels);
    void ShowEnergyProceedAction();
    bool IsMaxed() const;

    UpgradableRoomPopupView* _view = nullptr;
    GameLevelId _currentGameLevel = GameLevelId::Level1;
    Handle<NoEnergyToastView> _toastView;
    Subscription _milestones;  // from a show to its hide
    Subscriptions _subscriptions;
};

/// The power room: each level it gains raises the location's energy; it hosts the no-energy tutorial, during
/// which its gold upgrade is free.
class PowerRoomPopupPresenter final : public UpgradableRoomPopupPresenter {
public:
    using UpgradableRoomPopupPresenter::UpgradableRoomPopupPresenter;

protected:
    RoomId CurrentRoomId() const override { return RoomId::PowerRoom; }
    IconType GetRoomImage(VisualMilestone milestone) const override;
    void GenerateRoomInfo() override;
    void HardUpgradeClicked(RoomId room, const PipelineObjectUpgradeData& upgrade) override;
    void OnRoomUpdated(int oldLevel, int addedLevels) override;
    void OnShowScreen(const std::any& extraData) override;

private:
    Subscriptions _tutorialSteps;  // while the no-energy tutorial runs
};

/// The marketing room: its income bonus and its share of legendary contracts.
class MarketingRoomPopupPresenter final : public UpgradableRoomPopupPresenter {
public:
    MarketingRoomPopupPresenter(RoomPopupServices services, const MarketingDataProxy& marketing, const Theme& theme)
        : UpgradableRoomPopupPresenter(services, theme), _marketing(marketing) {}

protected:
    RoomId CurrentRoomId() const override { return RoomId::Marketing; }
    IconType GetRoomImage(VisualMilestone milestone) const override;
    void GenerateRoomInfo() override;

private:
    const MarketingDataProxy& _marketing;
};
