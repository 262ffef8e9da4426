/*
 * Plays silent clips through a real OpenAlDevice and checks the state of its voices across
 * pausing, stopping and replacing a clip. The fixture selects the silent driver before it opens
 * the device, because OpenAL Soft reads that variable when it starts up.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include "log_capture.h"
#include "platform/audio/openal_device.h"

namespace {

// The samples are zero, so the clip is silence: 10 seconds are 80,000 samples at 8000 a second.
std::shared_ptr<const AudioClip> Seconds(int seconds) {
    return std::make_shared<AudioClip>(
        AudioClip{.sampleRate = 8000, .samples = std::vector<std::int16_t>(8000 * static_cast<std::size_t>(seconds))});
}

// OpenAL Soft's silent back end stands in for a sound card.
struct OpenAlDeviceTest : ::testing::Test {
    EngineWithLog log;
    std::unique_ptr<OpenAlDevice> device = [] {
        ::setenv("ALSOFT_DRIVERS", "null", 1);
        return OpenAlDevice::Open();
    }();
};

TEST_F(OpenAlDeviceTest, HoldsOnlyWhatWasPlayingAndLetsItGoOn) {
    ASSERT_TRUE(device);
    const int playing = device->CreateVoice();
    const int stopped = device->CreateVoice();
    ASSERT_NE(playing, 0);
    // Long enough that the clip does not run out before the last check.
    const auto clip = Seconds(10);
    device->Play(playing, clip);
    device->Play(stopped, clip);
    device->Stop(stopped);
    EXPECT_EQ(device->StateOf(playing), OpenAlDevice::VoiceState::Playing);

    device->SetPaused(true);
    EXPECT_EQ(device->StateOf(playing), OpenAlDevice::VoiceState::Paused);
    device->SetPaused(false);
    EXPECT_EQ(device->StateOf(playing), OpenAlDevice::VoiceState::Playing);
    // Resuming must not restart a voice that was stopped before the pause.
    EXPECT_EQ(device->StateOf(stopped), OpenAlDevice::VoiceState::Stopped);
}

TEST_F(OpenAlDeviceTest, AClipThatIsGoneCanBeReplacedOnItsVoice) {
    ASSERT_TRUE(device);
    const int voice = device->CreateVoice();
    auto first = Seconds(1);
    device->Play(voice, first);
    device->Stop(voice);
    first.reset();  // its buffer is still attached to the voice
    const auto second = Seconds(2);
    device->Play(voice, second);
    EXPECT_EQ(device->StateOf(voice), OpenAlDevice::VoiceState::Playing);
    device->DestroyVoice(voice);
    // OpenAL refuses to delete a buffer that is still attached to a source; such an error must not
    // show up as a warning.
    EXPECT_EQ(log.engine.WarningCount(), 0);
}

}  // namespace
