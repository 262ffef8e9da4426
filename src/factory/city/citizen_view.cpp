#include "factory/city/citizen_view.h"

#include <stdexcept>

#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "factory/city/appearances.h"
#include "factory/movement/human_ai.h"
#include "factory/movement/waypoint.h"

HumanAi& CitizenView::Walker() const {
    auto* walker = GetNode().Get<HumanAi>();
    if (!walker) throw std::logic_error("No HumanAi on " + GetNode().Path());
    return *walker;
}

void CitizenView::OnAwake() {
    HideAll(_appearances);
}

void CitizenView::Launch(const CitizenViewInfo& viewInfo) {
    _onDespawned = viewInfo.onDespawned;
    ShowOneOf(_appearances);
    HumanAi& walker = Walker();
    walker.PlaceAt(viewInfo.path.start);
    // At the end of the step, so that a walk that is over at once does not replace itself inside this call.
    walker.GoTo(*viewInfo.path.end, std::nullopt, false,
                [this] { _dispose = Time::EndOfFrame([this] { Dispose(); }); });
}

void CitizenView::Dispose() {
    auto onDespawned = _onDespawned;
    ReturnToPool();
    if (onDespawned) onDespawned(*this);
}

void CitizenView::OnDespawned() {
    _onDespawned = nullptr;
    _dispose.Cancel();
}
