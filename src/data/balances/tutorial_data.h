#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include "core/named_enum.h"

#include "core/analytics/analytics_keys.h"
#include "core/catalogues/sprite_keys.h"
#include "core/constants/screen_name.h"
#include "data/balances/task_definitions.h"
#include "data/state/game_enums.h"

NAMED_ENUM(StepFinishLogic, int, Click = 0, Trigger = 1, Timer = 2);

/// The kind of an interaction that the game reports to a running tutorial.
NAMED_ENUM(TutorialAction, int, None = 0, Opened = 1, ClickUi = 3, InteractWithTarget = 4, WorkFinished = 5);

NAMED_ENUM(ViewPositionId, int, Position1 = 0, Position2, Position3, Position4, Position5, Position6);

/// The kind of control a tutorial step may point at or allow.
NAMED_ENUM(UiTargetId, int, None = 0, SoftBuyOrUpgradeButton = 1, HardBuyOrUpgradeButton = 2, SignContractButton = 3,
           NewContractButton = 4, SpeedUpButton = 5, AdsBoostButton = 6, RenewContract = 7, AdsClaimButton = 8,
           ClaimButton = 9, EventBadge = 10, EventToast = 11, PositiveEventAnswer = 12, NegativeEventAnswer = 13,
           BribeEventAnswer = 14);

/// One place a step's hand points at: a control of a kind (`None`: an object of the world) on the objects of
/// the selector (empty: any object).
struct PointerInfo {
    UiTargetId uiTargetId = UiTargetId::None;
    AnyGameObjectsSelector DataSelector;
    bool operator==(const PointerInfo&) const = default;
};

struct TutorialStepSo {
    std::int32_t CanvasDrawOrder = 200;
    std::int32_t PointerCanvasDrawOrder = 2000;
    BossState BossSpriteId = BossState::Normal;
    ViewPositionId BossPosition = ViewPositionId::Position1;
    std::string Message;  // empty hides the text box
    StepFinishLogic stepFinishLogic = StepFinishLogic::Click;
    float TimeInSeconds = 0;
    TutorialAction tutorialAction = TutorialAction::None;
    std::vector<PointerInfo> PointersInfo;
    AnyGameObjectsSelector FocusSelector;
    bool OpenRoomPopup = false;
    bool OpenSpecificPopup = false;
    ScreenName PopupToShow{};
    AnyGameObjectsSelector InteractAllowedSelector;
    bool Checkpoint = true;  // entering this step makes it the point to resume at
    bool CloseNonRootScreens = false;
    AnalyticsKeys AnalyticsKey = AnalyticsKeys::none;  // sent as the step starts; `none` sends nothing
};

struct TutorialScenarioData {
    TutorialScenarioId Id = TutorialScenarioId::None;
    std::vector<TutorialStepSo> StepsSo;
    AnalyticsKeys StartKey = AnalyticsKeys::none;  // sent as the scenario starts
    bool CanSkip = false;
};

struct TutorialsScenarios {
    std::vector<TutorialScenarioData> Scenarios;
};
