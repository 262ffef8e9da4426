/*
 * Draws the offers popup and forwards its presses. ShowCards takes over a list of card infos and
 * builds a widget tree for each, either locked with a hint or open with the contract's grade,
 * texts, bonus and length. Card buttons call the callbacks stored in the infos, while the close
 * and refresh buttons publish events for the presenter.
 */
#include "ui/screens/new_contracts/new_contracts_popup_view.h"

#include <fmt/core.h>

#include "core/utils/throttle.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image_widget.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_widget.h"
#include "ui/framework/theme/theme.h"

namespace {
constexpr float BadgeSize = 110;
}

void NewContractsPopupView::OnAwake() {
    _subscriptions += ActionWithThrottle(_widgets.closeButton.Clicked, [this] { ClickedCloseButton.Publish(); });
    _subscriptions += ActionWithThrottle(_widgets.refreshButton.Clicked, [this] { ClickedRefreshButton.Publish(); });
}

void NewContractsPopupView::SetIsScrollEnabled(bool enabled) {
    _widgets.scroll.vertical = enabled;  // its cards stay pressable
}

void NewContractsPopupView::ScrollToTop() {
    _widgets.scroll.SetOffset({0, 0});
}

std::string NewContractsPopupView::ToHoursText(int seconds) {
    // 5400 seconds give 1 and 30, shown as "1:30"; 3900 give "1:05" and 7200 just "2". Leftover
    // seconds are cut off, so anything under a minute reads "0".
    const int hours = seconds / 3600;
    const int minutes = seconds % 3600 / 60;
    const std::string time = minutes != 0 ? fmt::format("{}:{:02}", hours, minutes) : fmt::format("{}", hours);
    return "<size=48><sprite=3 color=#3061ABFF></size>" + time + "H";
}

void NewContractsPopupView::ShowCards(std::vector<NewContractCardViewInfo> cards) {
    // The old handlers look up _cards by position, so they are dropped before the list is
    // replaced.
    _cardClicks.Clear();
    for (const auto& child : _widgets.cardsContainer.GetNode().Children()) child->Destroy();
    // Stored before building, because the card handlers read their callbacks from _cards when
    // pressed, long after this call.
    _cards = std::move(cards);
    for (int i = 0; i < static_cast<int>(_cards.size()); ++i) BuildCard(_cards[i], i);
}

void NewContractsPopupView::BuildCard(const NewContractCardViewInfo& info, int index) {
    // Locked cards have no contract id to be named after, so they take their place in the list,
    // counted from one: index 3 becomes "Locked4".
    const std::string name =
        info.Contract ? std::string(ToString(info.Contract->GetContractId())) : fmt::format("Locked{}", index + 1);
    Column& card = _theme.Card(_widgets.cardsContainer.GetNode(), name);
    if (!info.IsOpened) {
        Node& closed = card.GetNode().AddChild("closedTruckContent");
        Row& row = _theme.MakeRow(closed, "row", 24);
        row.crossAlign = Align::Center;
        _theme.Icon(row.GetNode(), "lock", _theme.Icons().lock, BadgeSize);
        auto& hint = _theme.Label(row.GetNode(), "hint", _theme.Text("ContractLocked"), TextSize::Body, _theme.Dark());
        hint.size.x = 520;
        hint.Fit(false, true);
        hint.EditStyle().wrap = true;
        auto& proceed =
            _theme.TextButton(row.GetNode(), "proceedButton", "ContractProceed", ButtonState::Active, {280, 130});
        // Captures the position rather than the info, so the callback is taken from _cards at the
        // moment of the press.
        _cardClicks +=
            ActionWithThrottle(proceed.GetButton().Clicked, [this, index] { _cards[index].ProceedClicked(); });
        return;
    }
    // An opened card must carry a contract, as nothing checks it here. BuildCards in the presenter
    // sets both under the same condition.
    const ContractViewInfo& contract = *info.Contract;
    Row& row = _theme.MakeRow(card.GetNode().AddChild("openedTruckContent"), "row", 24);
    row.crossAlign = Align::Center;
    auto& grade = _theme.Icon(row.GetNode(), "gradeBadge", _theme.Icons().star, BadgeSize);
    grade.color = info.GradeColor;
    auto& gradeText = _theme.Label(grade.GetNode(), "contractGrade", ToString(contract.Grade()), TextSize::Button);
    // The grade is a child of the badge icon and is left out of layout, so that it lies over the
    // star.
    gradeText.ignoreLayout = true;
    gradeText.Fit(false, false);
    gradeText.Fill({10, 14, 10, 6});
    Column& texts = _theme.MakeColumn(row.GetNode(), "texts", 4);
    texts.size.x = 480;
    texts.Fit(false, true);
    texts.crossAlign = Align::Stretch;
    auto& title = _theme.Label(texts.GetNode(), "contractTitle", contract.Title(), TextSize::Button, _theme.Dark());
    title.Fit(false, true);
    auto& description =
        _theme.Label(texts.GetNode(), "contractDescription", contract.Description(), TextSize::Small, _theme.Dark());
    description.Fit(false, true);
    description.EditStyle().wrap = true;
    Row& figures = _theme.MakeRow(texts.GetNode(), "figures", 24);
    // The cast cuts the fraction: 12.9 is shown as 12%.
    _theme.Label(figures.GetNode(), "contractBonus",
                 fmt::format("{}% {}", static_cast<int>(contract.Balance->PercentsMultiplier), "<sprite=0>"),
                 TextSize::Body, TextMaterialType::Green);
    _theme.Label(figures.GetNode(), "duration", ToHoursText(contract.GetDuration()), TextSize::Body, _theme.Dark());
    // A signed contract gets an inactive button with no subscription, so its card can't start it
    // again.
    if (info.IsSigned) {
        _theme.TextButton(row.GetNode(), "signedContractButton", "ContractSigned", ButtonState::Inactive, {280, 130});
    } else {
        auto& sign =
            _theme.TextButton(row.GetNode(), "signContractButton", "ContractSign", ButtonState::Gold, {280, 130});
        _cardClicks +=
            ActionWithThrottle(sign.GetButton().Clicked, [this, index] { _cards[index].ContractSignClicked(); });
    }
}
