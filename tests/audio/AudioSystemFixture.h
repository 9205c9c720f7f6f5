#pragma once
// An initialised AudioSystem on the null output over a temporary audio folder
// that holds the interface sounds (all but "photo"), music titles and
// environment sounds; a fake camera at the origin gives the listener, and a
// test clock drives the music fade.

#include "AudioTestSupport.h"
#include "ai/AITime.h"
#include "audio/AudioDevice.h"
#include "audio/AudioSystem.h"
#include "support/CapturedLog.h"
#include "support/FakeParkServices.h"
#include "support/FixtureRecords.h"
#include "support/WaitUntil.h"

#include <gtest/gtest.h>

class AudioSystemFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UseFixtureRecords();
        using soundwriter::PcmLayout;
        const auto second = soundwriter::ToneWave(PcmLayout{}, 22050, 440.0);
        for (const char* name :
             {"mouseclick", "succeed", "failed", "objectivecompleted", "buildobject", "buildplant",
              "sell", "rain", "thunder", "thunderaggressive", "tone", "underwater"})
        {
            folder.Put(std::string("sound/") + name + ".wav", second);
        }
        folder.Put("sound/blip.wav", soundwriter::ToneWave(PcmLayout{}, 500, 880.0));
        for (const char* name : {"a", "b", "c"})
        {
            folder.Put(std::string("music/") + name + ".wav", second);
        }
        folder.Put("music/short.wav", soundwriter::ToneWave(PcmLayout{}, 1000, 440.0));
        folder.Put("environment/birds.wav", second);
        services.cameras.hasCurrentCamera = true;
        services.cameras.currentFrame = {NiPoint3(0.0f, 1.0f, 0.0f), NiPoint3(0.0f, 0.0f, 1.0f),
                                         NiPoint3(0.0f, 0.0f, 0.0f)};
        audio.SetClock([this] { return now; });
        audio.AddAudioFolder(folder.Wide());
        int window = 0;
        ASSERT_TRUE(audio.Initialize(&window));
        audio.GetDevice()->SetDistanceUnit(0.01f);
        audio.UpdateMusicAndCam(); // the listener takes the camera's place
    }

    void TearDown() override { AITIME().ticksPerTimerEvent = 1; }

    AudioSound* Sound(uint32_t handle) { return audio.GetDevice()->FindSound(handle); }

    CapturedLog log;
    FakeParkServices services;
    SoundFolder folder;
    uint32_t now = 1000;
    AudioSystem audio;
};
