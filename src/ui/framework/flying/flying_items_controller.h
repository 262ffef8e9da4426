#pragma once

#include <cstdint>
#include <functional>

#include "core/big_amount.h"
#include "core/catalogues/audio_key.h"
#include "core/ids/currency.h"
#include "engine/reactive/subject.h"
#include "engine/routine/routine.h"
#include "ui/framework/flying/flying_item_view.h"
#include "ui/framework/flying/screen_coordinator.h"

struct SpritesAssets;
enum class IconType : int;

/// Launches a batch of icons from one point to an anchor, all within a quarter of a second.
class FlyingItemsSpawner {
public:
    static constexpr double BatchSeconds = 0.25;

    FlyingItemsSpawner(FlyingItemsFactory& factory, const SpritesAssets& sprites);

    void SpawnItems(glm::vec2 start, glm::vec2 finish, Widget* parent, int count, IconType icon, int sortOrder,
                    std::function<void(int)> onFinishPosition);

private:
    Routine SpawnBatch(FlyingItemViewInfo info, int count);

    FlyingItemsFactory& _factory;
    const SpritesAssets& _sprites;
    std::vector<Routine> _batches;  // a batch runs to its end; finished ones are dropped as new ones start
};

/// Where the flying rewards put what they carry: the wallet's uncollected amounts and balances, the
/// player's experience and reputation. The app binds it to the data proxies.
class RewardsReceiver {
public:
    virtual ~RewardsReceiver() = default;
    /// Records the whole amount as uncollected (saved), and reports it as received.
    virtual void AddUncollected(CurrencyType currency, const BigAmount& amount, EarnSource source) = 0;
    /// Moves a share from uncollected into the balance.
    virtual void CollectShare(CurrencyType currency, const BigAmount& share, EarnSource source) = 0;
    virtual void AddExperience(std::int64_t experience) = 0;
    virtual void ChangeReputation(int change) = 0;
    virtual int ReputationLevel() const = 0;
};

/// Every reward reaches the wallet through here: the whole amount is recorded as uncollected at once, then
/// up to ten icons fly to the counter and each moves its share into the balance as it lands. What has not
/// landed when the game stops stays uncollected in the save and is credited at the next start.
class FlyingItemsController {
public:
    static constexpr int MaxIcons = 10;
    static constexpr int OnTopOrder = 9999;

    FlyingItemsController(RewardsReceiver& receiver, const ScreenCoordinator& coordinator, FlyingItemsSpawner& spawner);

    /// Every sound the rewards play, with its volume, as they play it.
    Subject<AudioKey, float> SoundPlayed;

    /// `start` in reference units; `worldSpace` for a truck's income, whose icons draw under the screens.
    void AddDollars(const BigAmount& amount, EarnSource source, glm::vec2 start, bool worldSpace = false);
    void AddGold(const BigAmount& amount, EarnSource source, glm::vec2 start);
    void CurrencyFlyingAnimation(CurrencyType currency, EarnSource source, const BigAmount& amount, glm::vec2 start,
                                 bool worldSpace);
    /// Experience stars to the level bar, in up to ten parts that add exactly `total`.
    void AddExperience(std::int64_t total, glm::vec2 start);
    /// Reputation stars to the next empty star of the rating bar, one level each.
    void AddReputation(int stars, glm::vec2 start);
    void PlaySoundByCurrency(CurrencyType currency);

    /// How many icons carry an amount: ten above 10, else its whole part.
    static int IconCount(const BigAmount& amount);

private:
    void Play(AudioKey key, float volume);

    RewardsReceiver& _receiver;
    const ScreenCoordinator& _coordinator;
    FlyingItemsSpawner& _spawner;
};
