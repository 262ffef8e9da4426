#pragma once

#include "engine/reactive/subscription.h"
#include "ui/framework/flying/flying_items_controller.h"

class WalletDataProxy;
class PlayerLevelDataProxy;
class NewReputationDataProxy;

/// The game's own receiver of flying rewards: the wallet, the player level and the reputation proxies. Its
/// `Initialize` also makes the proxies' requests for experience and reputation stars fly.
class ProxyRewardsReceiver final : public RewardsReceiver {
public:
    ProxyRewardsReceiver(WalletDataProxy& wallet, PlayerLevelDataProxy& playerLevel,
                         NewReputationDataProxy& reputation);

    /// Subscribes `controller` to the proxies' fly-in requests; `Dispose` ends that.
    void Initialize(FlyingItemsController& controller);
    void Dispose() { _subscriptions = Subscriptions(); }

    void AddUncollected(CurrencyType currency, const BigAmount& amount, EarnSource source) override;
    void CollectShare(CurrencyType currency, const BigAmount& share, EarnSource source) override;
    void AddExperience(std::int64_t experience) override;
    void ChangeReputation(int change) override;
    int ReputationLevel() const override;

private:
    WalletDataProxy& _wallet;
    PlayerLevelDataProxy& _playerLevel;
    NewReputationDataProxy& _reputation;
    Subscriptions _subscriptions;
};
