/*
 * Connects the flying rewards to the data proxies in both directions. The proxies' animation
 * requests go to the controller, and what its icons carry comes back through the overrides to be
 * stored.
 */
#include "ui/framework/flying/proxy_rewards_receiver.h"

#include "data/proxies/reputation_data_proxy.h"
#include "data/proxies/wallet_data_proxy.h"

ProxyRewardsReceiver::ProxyRewardsReceiver(WalletDataProxy& wallet, PlayerLevelDataProxy& playerLevel,
                                           NewReputationDataProxy& reputation)
    : _wallet(wallet), _playerLevel(playerLevel), _reputation(reputation) {}

// The handlers keep `controller` by reference, so it must stay alive until `Dispose` drops the
// subscriptions.
void ProxyRewardsReceiver::Initialize(FlyingItemsController& controller) {
    // Starts come as points of the interface's canvases, in reference units.
    _subscriptions.Add(_playerLevel.PlayExperienceAnimation().Subscribe(
        [&controller](std::int64_t experience, const glm::vec3& start) {
            controller.AddExperience(experience, glm::vec2(start));
        }));
    _subscriptions.Add(_reputation.PlayReputationAnimation().Subscribe(
        [&controller](int stars, const glm::vec3& start) { controller.AddReputation(stars, glm::vec2(start)); }));
}

void ProxyRewardsReceiver::AddUncollected(CurrencyType currency, const BigAmount& amount, EarnSource source) {
    // The same wallet call serves both halves of a reward. The process type tells them apart: this
    // one for the whole amount at launch, `AsyncAdd` for each landed share.
    _wallet.Add(currency, amount, source, WalletIncomeProcessType::AsyncRemember);
}

void ProxyRewardsReceiver::CollectShare(CurrencyType currency, const BigAmount& share, EarnSource source) {
    _wallet.Add(currency, share, source, WalletIncomeProcessType::AsyncAdd);
}

void ProxyRewardsReceiver::AddExperience(std::int64_t experience) {
    _playerLevel.AddExperience(experience);
}

void ProxyRewardsReceiver::ChangeReputation(int change) {
    _reputation.ChangeReputation(change);
}

int ProxyRewardsReceiver::ReputationLevel() const {
    return _reputation.ReputationLevel().Value();
}
