#pragma once

#include "data/balances/production_balances.h"
#include "data/proxies/game_objects_group_data_proxy.h"

/// A room: only its level and prices; rooms have no managers.
class RoomDataProxy : public GameFlowObjectDataProxy {
public:
    RoomDataProxy(GameLevelId level, RoomModel& model, const RoomBalance& balance, const GameBalances& balances);

    BigAmount ManagerPrice() const override { return {}; }
    UpgradePrice GetUpgradePrice(int level) const override;

private:
    void SetupValuesByLevel(int) override {}

    const RoomBalance& _roomBalance;
};

class RoomsDataProxy : public GameObjectsGroupDataProxy<RoomId, RoomModel, RoomDataProxy, RoomBalance> {
public:
    using GameObjectsGroupDataProxy::GameObjectsGroupDataProxy;

    /// The rooms whose look follows their level; the other rooms are drawn by the objects they hold.
    std::vector<ObjectId> PresentingMilestoneDependency() const override;
    UpgradePrice GetPurchaseRequirements(GameLevelId level, RoomId id) const override;
    bool IsRoomWithDataSet(GameLevelId level, RoomId id) const;
    /// Throws for a location or room without a proxy.
    RoomDataProxy& GetData(GameLevelId level, RoomId id) const;
    int GetRoomLevel(GameLevelId level, RoomId id) const;
    UpgradePrice GetRoomPurchasePrice(GameLevelId level, RoomId id) const;
    /// Without a proxy: a warning and no price.
    UpgradePrice GetRoomUpgradePrice(GameLevelId level, RoomId id, int roomLevel) const;

protected:
    RoomModel CreateEmptyModel(RoomId id) const override;
    std::map<GameLevelId, std::vector<RoomModel>>& GetModelFromState(GameStateModel& state) const override {
        return state.rooms;
    }
    const RoomBalance& BalanceOf(GameLevelId level, RoomId id) const override {
        return _gameBalances.GetRoomBalance(level, id);
    }
};
