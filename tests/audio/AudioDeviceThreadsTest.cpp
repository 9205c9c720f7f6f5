#include "AudioTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

// The update thread feeds the streams while the main thread changes the
// sounds; destroying the device while a stream plays must end the thread
// before the sounds, the context and the lock go.
TEST(AudioDeviceThreads, DestroyingTheDeviceWhileAStreamPlaysIsClean)
{
    SoundFolder folder;
    // A minute: still playing at the checks below however slowly a loaded machine runs them.
    const WString path =
        folder.Put("long.wav", soundwriter::ToneWave(soundwriter::PcmLayout{}, 22050 * 60, 440.0));
    for (int round = 0; round < 3; ++round)
    {
        auto device = OpenNullDevice();
        ASSERT_TRUE(device);
        ASSERT_TRUE(device->OpenMusic(path));
        device->PlayMusic();
        const uint32_t stream = device->CreateSound(64, path);
        AudioSound* sound = device->FindSound(stream);
        ASSERT_NE(sound, nullptr);
        sound->SetFlag(AudioSound::kLoop, true);
        sound->Play();
        for (int i = 0; i < 30; ++i)
        {
            sound->SetGain(0.1f * static_cast<float>(i % 10));
            device->SetMusicGain(0.5f);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_TRUE(device->IsMusicPlaying());
        EXPECT_TRUE(sound->IsPlaying());
        device.reset();
    }
}
