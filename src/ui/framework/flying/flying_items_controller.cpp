/*
 * Turns rewards into icons that fly to counters on the interface, and pays the reward out piece by
 * piece as the icons land. The controller works out how many icons carry a reward and asks the
 * coordinator for the target. It then hands the spawner a callback that credits one piece.
 * Currency is recorded as uncollected before its icons start, while experience and reputation
 * reach the receiver only on landing. The callbacks hold the controller by pointer, so it must
 * outlive the icons in flight.
 */
#include "ui/framework/flying/flying_items_controller.h"

#include <cmath>
#include <stdexcept>

#include "core/catalogues/sprites_assets.h"
#include "core/sound/sounds_manager.h"
#include "engine/ui/widget.h"

FlyingItemsSpawner::FlyingItemsSpawner(FlyingItemsFactory& factory, const SpritesAssets& sprites)
    : _factory(factory), _sprites(sprites) {}

void FlyingItemsSpawner::SpawnItems(glm::vec2 start, glm::vec2 finish, Widget* parent, int count, IconType icon,
                                    int sortOrder, std::function<void(int)> onFinishPosition) {
    FlyingItemViewInfo info{.startPosition = start,
                            .endPosition = finish,
                            .parent = parent,
                            .icon = _sprites.GetIcon(icon),
                            .onFinishPosition = std::move(onFinishPosition),
                            .sortingOrder = sortOrder};
    // A single icon skips the batch routine, so it keeps the default index and `animateOnStart` of
    // its info.
    if (count == 1) {
        _factory.Create(std::move(info));
        return;
    }
    if (count <= 0) return;
    // Each batch is kept here while it runs. Dropping the finished ones before adding another
    // stops the list from growing with every reward.
    std::erase_if(_batches, [](const Routine& batch) { return !batch.IsRunning(); });
    _batches.push_back(SpawnBatch(std::move(info), count));
}

// Takes `info` by value so that the coroutine owns it across its suspensions, after the local in
// `SpawnItems` is gone.
Routine FlyingItemsSpawner::SpawnBatch(FlyingItemViewInfo info, int count) {
    info.animateOnStart = true;
    for (int i = 0; i < count; ++i) {
        info.index = i;
        _factory.Create(info);
        // The pause shrinks as the count grows: 10 icons start 0.025 s apart, 2 icons 0.125 s
        // apart.
        co_await Routine::Seconds(BatchSeconds / count);
    }
}

FlyingItemsController::FlyingItemsController(RewardsReceiver& receiver, const ScreenCoordinator& coordinator,
                                             FlyingItemsSpawner& spawner)
    : _receiver(receiver), _coordinator(coordinator), _spawner(spawner) {}

int FlyingItemsController::IconCount(const BigAmount& amount) {
    // Testing the cap first keeps huge amounts away from the cast to int, which could not hold
    // them. For example, 3.7 gives 3 icons and 5000 gives 10.
    if (amount > BigAmount(MaxIcons)) return MaxIcons;
    return static_cast<int>(std::trunc(amount.ToDouble()));
}

void FlyingItemsController::AddDollars(const BigAmount& amount, EarnSource source, glm::vec2 start, bool worldSpace) {
    CurrencyFlyingAnimation(CurrencyType::Dollars, source, amount, start, worldSpace);
}

void FlyingItemsController::AddGold(const BigAmount& amount, EarnSource source, glm::vec2 start) {
    CurrencyFlyingAnimation(CurrencyType::Gold, source, amount, start, false);
}

void FlyingItemsController::CurrencyFlyingAnimation(CurrencyType currency, EarnSource source, const BigAmount& amount,
                                                    glm::vec2 start, bool worldSpace) {
    // Other currencies are refused before anything is recorded. Otherwise `PlaySoundByCurrency`
    // would throw later, when an icon lands.
    if (currency != CurrencyType::Dollars && currency != CurrencyType::Gold) {
        throw std::out_of_range("currencyType");
    }
    if (amount == BigAmount()) return;
    // This has to come before the spawn, because each landing takes its share out of the
    // uncollected amount.
    _receiver.AddUncollected(currency, amount, source);
    const int count = IconCount(amount);
    const BigAmount share = amount / BigAmount(count);
    const auto point = currency == CurrencyType::Gold ? CoordinatorPoint::Gold : CoordinatorPoint::Dollars;
    // Dollars are heard at launch and again at each landing, gold only at landings.
    if (currency == CurrencyType::Dollars) Play(AudioKey::Cash, 0.7f);
    // The last icon takes what is left of the amount, so that the pieces add up to it exactly.
    auto landed = std::make_shared<int>(0);
    _spawner.SpawnItems(start, _coordinator.GetPosition(point), _coordinator.GetTransform(point), count,
                        currency == CurrencyType::Gold ? IconType::Gold : IconType::Dollar, worldSpace ? 0 : OnTopOrder,
                        [=, this](int) {
                            PlaySoundByCurrency(currency);
                            ++*landed;
                            const BigAmount piece = *landed < count ? share : amount - share * BigAmount(count - 1);
                            _receiver.CollectShare(currency, piece, source);
                        });
}

void FlyingItemsController::AddExperience(std::int64_t total, glm::vec2 start) {
    if (total <= 0) return;
    // One icon per started ten, up to the cap: 25 gives 3 icons, 137 gives 10.
    const std::int64_t parts = std::min<std::int64_t>((total + 9) / 10, MaxIcons);
    _spawner.SpawnItems(start, _coordinator.GetPosition(CoordinatorPoint::ExperienceStar),
                        _coordinator.GetTransform(CoordinatorPoint::ExperienceStar), static_cast<int>(parts),
                        IconType::ExperienceStar, OnTopOrder, [this, total, parts](int index) {
                            // The remainder is spread one point each over the lowest indices: 25
                            // in 3 parts lands as 9, 8 and 8. With one part the remainder is 0, so
                            // the index has no effect.
                            _receiver.AddExperience(total / parts + (index < total % parts ? 1 : 0));
                        });
}

void FlyingItemsController::AddReputation(int stars, glm::vec2 start) {
    // The level is read once, before any star lands, so all stars of one call fly to the same
    // anchor.
    Widget* target = _coordinator.GetRatingStarTransform(_receiver.ReputationLevel());
    Play(AudioKey::StarFly, 1.0f);
    _spawner.SpawnItems(start, target ? target->GetRect().Center() : glm::vec2{0}, target, stars, IconType::Star,
                        OnTopOrder, [this](int) {
                            Play(AudioKey::Milestone, 0.7f);
                            _receiver.ChangeReputation(1);
                        });
}

void FlyingItemsController::Play(AudioKey key, float volume) {
    SoundsManager::PlaySound(key, volume);
    SoundPlayed.Publish(key, volume);
}

void FlyingItemsController::PlaySoundByCurrency(CurrencyType currency) {
    switch (currency) {
        case CurrencyType::Dollars: Play(AudioKey::Cash, 0.7f); return;
        case CurrencyType::Gold: Play(AudioKey::GoldCounter, 0.7f); return;
        case CurrencyType::Ads: break;
    }
    throw std::out_of_range("currencyType");
}
