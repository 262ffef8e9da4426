#pragma once

#include <functional>
#include <optional>
#include <string>

#include "data/proxies/contract_view_info.h"
#include "engine/reactive/subject.h"
#include "engine/reactive/subscription.h"
#include "ui/framework/screens/screen_presenter.h"

class Button;
class Column;
class ScrollView;
class Theme;

/// One offered contract: open (with its client, bonus and length) or locked until more trucks are bought.
struct NewContractCardViewInfo {
    bool IsOpened = false;
    bool IsSigned = false;
    std::optional<ContractViewInfo> Contract;  // none on a locked card
    glm::u8vec4 GradeColor{255};
    std::function<void()> ContractSignClicked;
    std::function<void()> ProceedClicked;
};

/// The offers for one truck, as a scrolled list of cards, and a refresh paid by an ad.
class NewContractsPopupView final : public ScreenView {
public:
    struct Widgets {
        Column& cardsContainer;
        ScrollView& scroll;
        Button& closeButton;
        Button& refreshButton;
    };
    NewContractsPopupView(Widgets widgets, const Theme& theme) : _widgets(widgets), _theme(theme) {}

    Subject<> ClickedCloseButton;
    Subject<> ClickedRefreshButton;

    void OnAwake() override;
    void SetIsScrollEnabled(bool enabled);
    void ScrollToTop();
    /// Replaces the cards, appended in the given order.
    void ShowCards(std::vector<NewContractCardViewInfo> cards);
    /// "<clock> 1:30H", hours and minutes of a duration; whole hours drop the minutes.
    static std::string ToHoursText(int seconds);

private:
    void BuildCard(const NewContractCardViewInfo& info, int index);

    Widgets _widgets;
    const Theme& _theme;
    std::vector<NewContractCardViewInfo> _cards;
    Subscriptions _cardClicks;  // of the cards now shown
    Subscriptions _subscriptions;
};
