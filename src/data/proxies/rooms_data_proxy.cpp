/*
 * Prices rooms and finds the proxies that hold their level. Purchase questions are answered
 * straight from the balance tables, so they work for a room that has no proxy. Level questions go
 * through the stored proxy, and a missing one either throws or yields an empty price.
 */
#include "data/proxies/rooms_data_proxy.h"

#include "data/balances/game_balances.h"

RoomDataProxy::RoomDataProxy(GameLevelId level, RoomModel& model, const RoomBalance& balance,
                             const GameBalances& balances)
    : GameFlowObjectDataProxy(level, model.roomId, model, balances), _roomBalance(balance) {
    Initialize();
}

UpgradePrice RoomDataProxy::GetUpgradePrice(int level) const {
    // Reaching level 1 is the purchase itself, so it costs the purchase price and asks for no
    // energy; from level 2 on the upgrade tables decide.
    if (level == 1) return {_roomBalance.PurchasePrice(), 0};
    return {_roomBalance.GetUpgradePrice(level), _roomBalance.GetRequiredEnergy(level)};
}

std::vector<ObjectId> RoomsDataProxy::PresentingMilestoneDependency() const {
    return {RoomId::Contracts, RoomId::Marketing, RoomId::PowerRoom, RoomId::None};
}

UpgradePrice RoomsDataProxy::GetPurchaseRequirements(GameLevelId level, RoomId id) const {
    return GetRoomPurchasePrice(level, id);
}

bool RoomsDataProxy::IsRoomWithDataSet(GameLevelId level, RoomId id) const {
    return _gameBalances.GetRoomBalance(level, id).IsPurchasable;
}

RoomDataProxy& RoomsDataProxy::GetData(GameLevelId level, RoomId id) const {
    auto* proxy = FindProxy(level, id);
    if (!proxy) throw std::out_of_range(fmt::format("no room {} on {}", id, level));
    return *proxy;
}

int RoomsDataProxy::GetRoomLevel(GameLevelId level, RoomId id) const {
    return GetData(level, id).Level().Value();
}

UpgradePrice RoomsDataProxy::GetRoomPurchasePrice(GameLevelId level, RoomId id) const {
    const auto& balance = _gameBalances.GetRoomBalance(level, id);
    return {balance.PurchasePrice(), balance.PurchaseEnergy()};
}

UpgradePrice RoomsDataProxy::GetRoomUpgradePrice(GameLevelId level, RoomId id, int roomLevel) const {
    // A missing proxy is an expected case here, so this uses FindProxy instead of GetData, which
    // would throw.
    if (const auto* proxy = FindProxy(level, id)) return proxy->GetUpgradePrice(roomLevel);
    Log::Warning("Room not purchased!");
    return {};
}

RoomModel RoomsDataProxy::CreateEmptyModel(RoomId id) const {
    RoomModel model;
    // The RoomDataProxy constructor takes its object id from the model, so the id must be set
    // here.
    model.roomId = id;
    return model;
}
