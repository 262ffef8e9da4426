/*
 * Relays finished tutorials to the factory as a plain true, and unpacks object ids into the
 * interaction data the tutorials take.
 */
#include "economy/ports/factory_adapters.h"

TutorialGate::TutorialGate(TutorialDataProxy& tutorial) : _tutorial(tutorial) {
    _relay = tutorial.TutorialFinished().Subscribe([this](TutorialScenarioId) { _finished.Publish(true); });
}

void TutorialGate::TrackInteraction(TutorialAction action, const ObjectId& object) {
    _tutorial.TrackInteraction(action, std::visit([](auto id) { return InteractionData(id); }, object));
}
