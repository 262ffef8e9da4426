/*
 * Builds the table that pairs each listed `AudioKey` with a shared `SynthesisedClip`, and adds the
 * engine loop beside it. Two small lambdas make the entries, one for effects and one for music,
 * and the maker functions are handed over by name rather than called here. Each call builds a new
 * set of clips, so two catalogues share none.
 */
#include "art/sound/audio_catalogue.h"

#include "art/sound/effects.h"
#include "art/sound/engine_loop.h"
#include "art/sound/music.h"
#include "art/sound/synthesised_clip.h"

// The engine loop sits in its own field, outside the keyed table, so a new keyed sound needs an
// entry in the list and the loop does not.
AudioAssets MakeAudioAssets() {
    // The pair type is spelled out so that the pointer converts to `std::shared_ptr<ClipMaker>`
    // and both lambdas yield the same element type for the list.
    auto effect = [](AudioKey key, SynthesisedClip::EffectMaker make) {
        return ValueByKey<AudioKey, std::shared_ptr<ClipMaker>>{key, std::make_shared<SynthesisedClip>(make)};
    };
    // A score goes in with `MusicRms` as a second argument; effects pass no level, since those in
    // `effects.cpp` set their own peak.
    auto music = [](AudioKey key, SynthesisedClip::ScoreMaker score) {
        return ValueByKey<AudioKey, std::shared_ptr<ClipMaker>>{key,
                                                                std::make_shared<SynthesisedClip>(score, MusicRms)};
    };
    // Sounds first: they are small, and wanted soon. The music is made afterwards, or first when asked for.
    return {.audioByKey =
                {
                    effect(AudioKey::BlockedButton, MakeBlockedButton),
                    effect(AudioKey::ButtonClose, MakeButtonClose),
                    effect(AudioKey::ButtonGold, MakeButtonGold),
                    effect(AudioKey::ButtonHoldToUpgrade, MakeButtonHoldToUpgrade),
                    effect(AudioKey::ButtonTap, MakeButtonTap),
                    effect(AudioKey::Cash, MakeCash),
                    effect(AudioKey::GoldCounter, MakeGoldCounter),
                    effect(AudioKey::JetSound, MakeJetSound),
                    effect(AudioKey::Milestone, MakeMilestone),
                    effect(AudioKey::NewTasks, MakeNewTasks),
                    effect(AudioKey::Popup, MakePopup),
                    effect(AudioKey::ShopOpen, MakeShopOpen),
                    effect(AudioKey::SignContract, MakeSignContract),
                    effect(AudioKey::StarFly, MakeStarFly),
                    effect(AudioKey::TaskCompletedClaimReward, MakeTaskCompletedClaimReward),
                    effect(AudioKey::TruckDeparture, MakeTruckDeparture),
                    effect(AudioKey::ConveyorOut, MakeConveyorOut),
                    effect(AudioKey::BoxIn, MakeBoxIn),
                    effect(AudioKey::BoxOut, MakeBoxOut),
                    music(AudioKey::MainMenuMusic1, MainMenuMusic1Score),
                    music(AudioKey::MainMenuMusic2, MainMenuMusic2Score),
                    music(AudioKey::GameSceneMusic, GameSceneMusicScore),
                },
            .engineLoop = std::make_shared<SynthesisedClip>(MakeEngineLoop)};
}
