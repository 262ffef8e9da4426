/*
 * Runs one conveyor from locked through available to purchased, then turns taps or manager ticks
 * into products and finished products into stored value. ProvideDependencies must come before
 * Configure, which binds the data proxy, picks the starting state and subscribes to the numbers
 * that drive the view and the line. A product takes its price when it is created, rides the line,
 * drops into storage and is credited to the proxy there. Loaders then query and draw on that
 * stored value.
 */
#include "factory/conveyors/conveyor_presenter.h"

#include <stdexcept>

#include "core/catalogues/audio_key.h"
#include "data/proxies/conveyors_data_proxy.h"
#include "data/proxies/levels_data_proxy.h"
#include "data/proxies/pending_services.h"
#include "factory/loaders/loader_presenter.h"

void ConveyorStorageView::ConfigureView(const BigAmount& productsAmount) {
    itemsInStorageText = productsAmount.ToText();
    GetNode().SetActive(productsAmount > BigAmount());
}

ConveyorMilestoneVisual* ConveyorView::CurrentVisual() const {
    return dynamic_cast<ConveyorMilestoneVisual*>(parts.conveyorMilestone.ActiveVisual());
}

void ConveyorView::SetMilestone(VisualMilestone milestone, bool withAnimation) {
    // Both particles play for a purchase that lands above Milestone0; at Milestone0 only the
    // purchase one does.
    if (withAnimation) {
        TryToPlayParticle(VisualEffectType::Purchase);
        if (milestone > VisualMilestone::Milestone0) TryToPlayParticle(VisualEffectType::LevelUp);
    }
    parts.conveyorMilestone.ConfigureViewByMilestone(milestone, withAnimation);
}

void ConveyorView::SetProductsInStorage(const BigAmount& amount) {
    // The label belongs to the active look, so without a conveyor look only the storage label is
    // updated.
    if (auto* visual = CurrentVisual()) visual->capacityText = amount.ToText();
    parts.storageView.ConfigureView(amount);
}

void ConveyorView::PlayWorkParticle() {
    if (auto* visual = CurrentVisual()) ++visual->workParticlePlays;
}

void ConveyorPresenter::ProvideDependencies(const ConveyorServices& services) {
    // Only the address is kept, so the services must outlive this presenter.
    _services = &services;
    services.city.RegisterFocusObject(FocusableObjectInfo{Id, FocusableParameters::Null}, _view);
    _subscriptions += _view.Clicked.Subscribe([this] { OnConveyorClicked(); });
}

void ConveyorPresenter::Configure(ConveyorDataProxy& proxy) {
    _proxy = &proxy;
    _manager.Configure(proxy, _services->city, _services->navigation, _services->tutorial);
    if (proxy.IsUnlocked() && proxy.Level().Value() > 0) {
        MakePurchased();
    } else if (proxy.IsUnlocked()) {
        MakeAvailable();
    } else {
        _view.SetPurchaseState(PurchaseState::Locked);
        _view.SetInteractable(false);
        // A locked conveyor waits for two things at once: an unlock makes it available, while a
        // level above 0 takes it straight to purchased.
        _unlock = proxy.Unlocked().Subscribe([this](const ObjectId&) { MakeAvailable(); });
        WaitForPurchase();
    }
    _subscriptions += _line.ItemReachedEnd.Subscribe([this](ProductView* product) { OnItemReachedEnd(*product); });
    _subscriptions += proxy.GenerationSpeed().Subscribe([this](double) { UpdateGenerationSpeed(); });
    _subscriptions += proxy.ItemBasePrice().Subscribe([this](const BigAmount& price) { _oneProductPrice = price; });
    _subscriptions +=
        proxy.ProductsInStorage().Subscribe([this](const BigAmount& stored) { _view.SetProductsInStorage(stored); });
}

void ConveyorPresenter::MakePurchased() {
    // Drops both waits, so a later level rise does not replay the purchase and a late unlock
    // cannot turn a purchased conveyor back to available.
    _wait = {};
    _unlock = {};
    _view.SetPurchaseState(PurchaseState::Purchased);
    // With a manager the conveyor produces by itself, so taps are turned off.
    _view.SetInteractable(!_proxy->HasManager());
}

void ConveyorPresenter::MakeAvailable() {
    _view.SetPurchaseState(PurchaseState::Available);
    _view.SetInteractable(false);  // bought from its upgrade card, not by a tap
    WaitForPurchase();
}

void ConveyorPresenter::WaitForPurchase() {
    _wait = _proxy->Level().Subscribe([this](int level) {
        // Level 0 is still unpurchased, so the wait goes on.
        if (level <= 0) return;
        MakePurchased();
        _view.SetMilestone(_proxy->GetVisualMilestone(), true);
    });
}

void ConveyorPresenter::OnConveyorClicked() {
    // Checked again here although the view is made non-interactable in these states, so a click
    // that still gets through produces nothing.
    if (!_proxy || _proxy->HasManager() || _proxy->Level().Value() <= 0) return;
    if (_services->tutorial.IsAccessibleByStep(Id)) TryToCreateProduct();
}

void ConveyorPresenter::TryToCreateProduct() {
    // The line removes an item when it reaches the end, so the next product can start while the
    // previous one is still dropping into storage.
    if (_line.ItemsCount() > 0) return;  // one product at a time
    // Fixed for this product's whole ride: a base price of 10 with a multiplier of 2 gives 20,
    // even if the effect ends before it arrives.
    BigAmount price = _oneProductPrice * BigAmount(_priceMultiplier);
    GameLevelId level = _services->levels.CurrentGameLevel();
    // Guards the cast below, which relies on product types having the same numeric values as the
    // levels.
    if (level < GameLevelId::Level1 || level > GameLevelId::Level3) throw std::out_of_range("level");
    ProductView& product = _services->products.Spawn({static_cast<ProductType>(level), price});
    _services->city.RegisterFocusObject(TutorialObjects::Product, product);
    _line.AddItem(product);
    _view.PlayWorkParticle();
    if (_services->tutorial.IsAnyActiveTutorial())
        _services->tutorial.TrackInteraction(TutorialAction::InteractWithTarget, Id);
}

void ConveyorPresenter::OnItemReachedEnd(ProductView& product) {
    // Copied, so the drop's callback does not depend on the product still being there.
    BigAmount price = product.Price;
    Handle<ProductView> held(product);
    glm::vec3 drop = _view.parts.storageView.putContainerPosition.WorldPosition();
    product.MoveToPosition(drop, 0.25, [this, held, price] {
        glm::vec3 at = held ? held->Position() : _view.parts.storageView.putContainerPosition.WorldPosition();
        _services->toasts.Show("+" + price.ToText(), at - glm::vec3(0, 1.5f, 0));
        PlayGameSound(AudioKey::ConveyorOut);
        // The value counts only once the drop has finished, 0.25 s after the end of the belt.
        if (_proxy) _proxy->AddResources(price);
        if (_services->tutorial.IsAnyActiveTutorial())
            _services->tutorial.TrackInteraction(TutorialAction::WorkFinished, Id);
        if (held) held->Dispose();
    });
}

void ConveyorPresenter::UpdateGenerationSpeed() {
    // This is a duration, so a smaller multiplier means faster work: 4 s times 0.5 gives 2 s.
    // Without a proxy it is 0.
    _generationSpeed = (_proxy ? _proxy->GenerationSpeed().Value() : 0) * _speedMultiplier;
    _line.SetSpeed(_generationSpeed);
}

void ConveyorPresenter::ApplyEffects(double speedMultiplier, double priceMultiplier) {
    // Set before the update, which reads it. The price multiplier below reaches only products
    // created from now on.
    _speedMultiplier = speedMultiplier;
    UpdateGenerationSpeed();
    _priceMultiplier = priceMultiplier;
}

BigAmount ConveyorPresenter::ValueOfStorage() const {
    return _proxy ? _proxy->ProductsInStorage().Value() : BigAmount();
}

bool ConveyorPresenter::IsAvailableForInteraction() const {
    return CollectPoint().IsFree() && _proxy && ValueOfStorage() > BigAmount();
}

bool ConveyorPresenter::CanQueue() const {
    // Queuing makes sense only if the loader at work will leave something behind: with room for 50
    // and 80 stored, 30 remain; with room for 80 or more, nothing does.
    return _proxy && WorkingLoader && WorkingLoader->FreeSpace() < ValueOfStorage();
}

bool ConveyorPresenter::TryToConsumeResources(const BigAmount& amount) {
    return _proxy && _proxy->TryToConsumeResources(amount);
}

bool ConveyorPresenter::HasManager() const {
    return _proxy && _proxy->HasManager();
}

void ConveyorPresenter::SetMilestone(VisualMilestone milestone, bool withAnimation) {
    _view.SetMilestone(milestone, withAnimation);
    // Sent again because the milestone may have switched to another look, whose own label has not
    // had the current amount.
    _view.SetProductsInStorage(ValueOfStorage());
}
