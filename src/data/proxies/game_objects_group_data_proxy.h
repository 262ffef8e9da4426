#pragma once

#include <fmt/format.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "data/balances/game_balances.h"
#include "data/proxies/game_flow_object_data_proxy.h"
#include "data/state/data_proxy.h"
#include "engine/log/log.h"
#include "engine/reactive/subscription.h"

/// What the milestone views ask: the visual milestone of an object, whichever group holds it.
class IMilestoneProvider {
public:
    virtual ~IMilestoneProvider() = default;
    /// The ids whose visual milestone this provider answers.
    virtual std::vector<ObjectId> PresentingMilestoneDependency() const = 0;
    /// `Null` for an id this provider does not hold.
    virtual VisualMilestone GetCurrentVisualMilestone(GameLevelId level, const ObjectId& dependency) const = 0;
    virtual const Subject<ObjectId>& MilestoneChanged() const = 0;
};

/// The production objects of one kind on every location: one object proxy per id and location, built over
/// the saved models, which it repairs first. Buys objects (the caller pays) and relays their changes.
template <class TId, class TModel, class TOwnDataProxy, class TBalance>
class GameObjectsGroupDataProxy : public IDataProxy, public IMilestoneProvider {
public:
    explicit GameObjectsGroupDataProxy(const GameBalances& balances) : _gameBalances(balances) {}

    void SetGameState(GameStateModel& state) override {
        _modelData = &GetModelFromState(state);
        for (auto level : EnumValues<GameLevelId>()) {
            auto& models = (*_modelData)[level];
            _childDataProxies[level];
            for (auto id : EnumValues<TId>()) {
                bool saved = std::any_of(models.begin(), models.end(), [&](const TModel& m) { return m.Id() == id; });
                if (!saved) models.push_back(CreateEmptyModel(id));
            }
        }
        // Built only once every list is whole, so that the proxies' references into the lists stay valid.
        for (auto& [level, models] : *_modelData) {
            for (auto& model : models) CreateProxy(level, model);
        }
    }

    TOwnDataProxy& GetObjectDataProxy(GameLevelId level, TId id) const {
        auto location = _childDataProxies.find(level);
        if (location == _childDataProxies.end()) throw std::out_of_range(fmt::format("Level {} not found!", level));
        auto proxy = location->second.find(id);
        if (proxy == location->second.end()) throw std::out_of_range(fmt::format("Data proxy for {} not found!", id));
        return *proxy->second;
    }

    /// The location's object proxies, in the order of the saved list.
    std::vector<TOwnDataProxy*> GetObjectsData(GameLevelId level) const {
        const auto& proxies = _childDataProxies.at(level);
        std::vector<TOwnDataProxy*> result;
        for (const auto& model : _modelData->at(level)) {
            auto it = proxies.find(model.Id());
            if (it != proxies.end() && std::find(result.begin(), result.end(), it->second.get()) == result.end()) {
                result.push_back(it->second.get());
            }
        }
        return result;
    }

    /// id → object proxy of one location.
    const std::map<TId, std::unique_ptr<TOwnDataProxy>>& CreateObjectsDataList(GameLevelId level) const {
        return _childDataProxies.at(level);
    }

    bool IsPurchased(GameLevelId level, TId id) const {
        const auto& proxies = _childDataProxies.at(level);
        auto it = proxies.find(id);
        return it != proxies.end() && it->second->Level().Value() > 0;
    }

    bool AnyPurchased() const {
        for (const auto& [level, proxies] : _childDataProxies) {
            for (const auto& [id, proxy] : proxies)
                if (proxy->Level().Value() > 0) return true;
        }
        return false;
    }

    float CountUpgradedLevels(GameLevelId level) const {
        float sum = 0;
        for (const auto& [id, proxy] : _childDataProxies.at(level)) sum += static_cast<float>(proxy->Level().Value());
        return sum;
    }

    /// The unlocked object with the greatest id; throws when none is unlocked.
    ObjectId GetLastUnlockedObjectId(GameLevelId level) const {
        const TOwnDataProxy* last = nullptr;
        for (const auto& [id, proxy] : _childDataProxies.at(level))
            if (proxy->IsUnlocked()) last = proxy.get();
        if (!last) throw std::out_of_range(fmt::format("no unlocked object on {}", level));
        return last->BelongId();
    }

    void Unlock(GameLevelId level, TId id) { _childDataProxies.at(level).at(id)->Unlock(); }

    /// Buys an object below level 1; throws "already purchased" for one already bought.
    TOwnDataProxy& Purchase(GameLevelId level, TId id) {
        auto& proxy = GetObjectDataProxy(level, id);
        if (proxy.Level().Value() >= 1) throw std::logic_error(fmt::format("already purchased {}", id));
        proxy.Purchase();
        _newObjectPurchased.Publish(level, &proxy);
        return proxy;
    }

    void TryToUpgrade(GameLevelId level, TId id, int levels) {
        const auto& proxies = _childDataProxies.at(level);
        auto it = proxies.find(id);
        if (it == proxies.end()) {
            Log::Error("Object {} not found", id);
            return;
        }
        it->second->UpgradeLevel(levels);
    }

    VisualMilestone GetCurrentVisualMilestone(GameLevelId level, const ObjectId& dependency) const override {
        const auto* id = std::get_if<TId>(&dependency);
        return id ? GetObjectDataProxy(level, *id).GetVisualMilestone() : VisualMilestone::Null;
    }

    const Subject<TId>& ManagerPurchased() const { return _managerPurchased; }
    const Subject<ObjectId>& MilestoneChanged() const override { return _milestoneChanged; }
    const Subject<GameLevelId, TOwnDataProxy*>& NewObjectPurchased() const { return _newObjectPurchased; }
    /// Fires whenever any object's level publishes.
    const Subject<bool>& ObjectUpdated() const { return _objectUpdated; }

    virtual UpgradePrice GetPurchaseRequirements(GameLevelId level, TId id) const = 0;
    /// The object proxy's price of reaching the level; without one, the balance's.
    virtual UpgradePrice GetUpgradeRequirements(GameLevelId level, TId id, int targetLevel) const {
        if (const auto* proxy = FindProxy(level, id)) return proxy->GetUpgradePrice(targetLevel);
        const auto& balance = BalanceOf(level, id);
        return {balance.GetUpgradePrice(targetLevel), balance.GetRequiredEnergy(targetLevel)};
    }

protected:
    virtual TModel CreateEmptyModel(TId id) const = 0;
    virtual std::map<GameLevelId, std::vector<TModel>>& GetModelFromState(GameStateModel& state) const = 0;
    /// The designer data of one object of the group.
    virtual const TBalance& BalanceOf(GameLevelId level, TId id) const = 0;
    std::unique_ptr<TOwnDataProxy> CreateObjectDataProxy(GameLevelId level, TModel& model) const {
        return std::make_unique<TOwnDataProxy>(level, model, BalanceOf(level, model.Id()), _gameBalances);
    }

    /// The location's proxy of the id, or none.
    TOwnDataProxy* FindProxy(GameLevelId level, TId id) const {
        auto location = _childDataProxies.find(level);
        if (location == _childDataProxies.end()) return nullptr;
        auto it = location->second.find(id);
        return it == location->second.end() ? nullptr : it->second.get();
    }

    const GameBalances& _gameBalances;

private:
    void CreateProxy(GameLevelId level, TModel& model) {
        auto id = model.Id();
        auto& slot = _childDataProxies[level][id];  // a later model of the same id replaces an earlier one
        slot = CreateObjectDataProxy(level, model);
        auto& proxy = *slot;
        _subscriptions += proxy.Level().Subscribe([this](int) { _objectUpdated.Publish(true); });
        _subscriptions += proxy.VisualMilestoneChanged().Subscribe(
            [this, id](const ChangedVisualMilestoneData&) { _milestoneChanged.Publish(ObjectId(id)); });
        _subscriptions +=
            proxy.ManagerPurchased().Subscribe([this, id](const ObjectId&) { _managerPurchased.Publish(id); });
    }

    Subject<TId> _managerPurchased;
    Subject<ObjectId> _milestoneChanged;
    Subject<GameLevelId, TOwnDataProxy*> _newObjectPurchased;
    Subject<bool> _objectUpdated;
    std::map<GameLevelId, std::map<TId, std::unique_ptr<TOwnDataProxy>>> _childDataProxies;
    std::map<GameLevelId, std::vector<TModel>>* _modelData = nullptr;  // the state's own dictionary
    Subscriptions _subscriptions;                                      // last, so that it ends first
};
