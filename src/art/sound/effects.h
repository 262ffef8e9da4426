#pragma once

#include "art/sound/synth.h"

// One short clip for every sound of the game, all on the notes of C major so that sounds that overlap each
// other or the music agree. Buttons are quick and woody, rewards ring like bells, and the sounds of the
// working factory, which repeat all through a session, are the softest of all.

Wave MakeButtonTap();
Wave MakeButtonClose();
Wave MakeButtonGold();
Wave MakeButtonHoldToUpgrade();
Wave MakeBlockedButton();
Wave MakeCash();
Wave MakeGoldCounter();
Wave MakeJetSound();
Wave MakeMilestone();
Wave MakeNewTasks();
Wave MakePopup();
Wave MakeShopOpen();
Wave MakeSignContract();
Wave MakeStarFly();
Wave MakeTaskCompletedClaimReward();
Wave MakeTruckDeparture();
Wave MakeConveyorOut();
Wave MakeBoxIn();
Wave MakeBoxOut();

/// Peak levels of the three families of sounds, before the sounds volume.
inline constexpr float InterfacePeak = 0.45f;
inline constexpr float RewardPeak = 0.55f;
inline constexpr float FactoryPeak = 0.2f;
