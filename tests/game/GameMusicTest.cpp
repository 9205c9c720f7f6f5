// The music actions on a real audio system over OpenAL Soft's null output:
// the state and mode they set are the audio system's, the titles they open
// are found in the sound files, and what the music step does next follows.
#include "game/input/developer/GameMusic.h"

#include "SoundWriter.h"
#include "app/events/EventData.h"
#include "audio/AudioDevice.h"
#include "audio/AudioSystem.h"
#include "game/input/TestImpl.h"
#include "game/links/GameServices.h"
#include "support/FixtureRecords.h"
#include "support/TempFolder.h"
#include "support/WaitUntil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace {
// Set before the first OpenAL call of the program.
[[maybe_unused]] const bool kNullAudioOutput = [] {
    ::setenv("ALSOFT_DRIVERS", "null", 0);
    return true;
}();

class GameMusicTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UseFixtureRecords();
        using soundwriter::PcmLayout;
        // Long enough to outlast any test; "short" runs out at once.
        const auto song = soundwriter::ToneWave(PcmLayout{}, 22050 * 4, 440.0);
        Put("music/a.wav", song);
        Put("music/b.wav", song);
        Put("music/short.wav", soundwriter::ToneWave(PcmLayout{}, 500, 440.0));
        Put("jingles/theme.wav", song);
        audio.SetClock([this] { return now; });
        audio.AddAudioFolder(folder.Wide());
        int window = 0;
        ASSERT_TRUE(audio.Initialize(&window));
        audio.SetMusicVolume(60);
        GAMESERVICES().music = &music;
    }
    void TearDown() override { GAMESERVICES().music = nullptr; }

    void Put(const std::string& relative, const soundwriter::Bytes& bytes) const
    {
        folder.Write(relative,
                     std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }
    AudioDevice& Device() { return *audio.GetDevice(); }
    // The file the device's music was made of; empty without music.
    WString MusicPath()
    {
        const AudioSound* sound = Device().FindSound(Device().GetMusicHandle());
        return sound ? sound->GetPath() : WString();
    }
    WString PathOf(const char16_t* name, const char16_t* folder) const
    {
        return audio.FindSoundFilePath(name, folder);
    }
    // Runs the music step through a fade-out of 3 seconds, which ends the music.
    void FadeOut()
    {
        audio.UpdateMusicAndCam(); // the fade starts
        for (int step = 0; step < 2; ++step)
        {
            now += 1500;
            audio.UpdateMusicAndCam();
        }
    }
    void PlayNext() { actions.PlayNextMusic(EventData()); }
    void Stop() { actions.StopMusic(EventData()); }

    TempFolder folder;
    uint32_t now = 1000;
    AudioSystem audio;
    GameMusic music{audio};
    TestImpl actions;
};

TEST_F(GameMusicTest, TheActionsFadeTheMusicOutAndStartTheListsFirstTitle)
{
    audio.SetMusicList({u"b", u"a"});
    ASSERT_EQ(audio.GetMusicState(), AudioSystem::kMusicRandom);

    // A press while a title plays only fades it out.
    PlayNext();
    EXPECT_EQ(audio.GetMusicState(), AudioSystem::kMusicFading);
    EXPECT_EQ(audio.GetMusicMode(), AudioSystem::kMusicRandom);
    Stop();
    EXPECT_EQ(audio.GetMusicMode(), AudioSystem::kMusicIdle);
    FadeOut();
    ASSERT_EQ(audio.GetMusicState(), AudioSystem::kMusicIdle);
    EXPECT_EQ(Device().GetMusicHandle(), 0u);

    // Idle: the next press starts the list's first title at the music volume.
    PlayNext();
    EXPECT_EQ(audio.GetMusicState(), AudioSystem::kMusicRandom);
    EXPECT_EQ(audio.GetMusicMode(), AudioSystem::kMusicRandom);
    EXPECT_EQ(MusicPath(), PathOf(u"b", u"music"));
    EXPECT_TRUE(Device().IsMusicPlaying());
    EXPECT_FLOAT_EQ(Device().GetMusicGain(), 0.6f);
    // The music step keeps what the action started.
    const uint32_t started = Device().GetMusicHandle();
    audio.UpdateMusicAndCam();
    EXPECT_EQ(audio.GetMusicState(), AudioSystem::kMusicRandom);
    EXPECT_EQ(Device().GetMusicHandle(), started);
}

TEST_F(GameMusicTest, ASingleTitleStartsAgainFromItsOwnFolder)
{
    audio.SetMusicList({u"a"});
    ASSERT_TRUE(audio.PlayMusicTitle(u"theme", u"jingles"));
    FadeOut(); // the list's title makes way for the single title
    audio.UpdateMusicAndCam();
    ASSERT_EQ(MusicPath(), PathOf(u"theme", u"jingles"));

    // Stopping keeps mode 3; once idle, the press plays the same title again.
    Stop();
    EXPECT_EQ(audio.GetMusicMode(), AudioSystem::kMusicSingleTitle);
    audio.StopMusic(false);
    PlayNext();
    EXPECT_EQ(audio.GetMusicState(), AudioSystem::kMusicSequential);
    EXPECT_EQ(audio.GetMusicMode(), AudioSystem::kMusicSingleTitle);
    EXPECT_EQ(MusicPath(), PathOf(u"theme", u"jingles"));
    EXPECT_TRUE(Device().IsMusicPlaying());
}

TEST_F(GameMusicTest, AnEndNotedForEarlierMusicDoesNotStopTheTitleTheActionStarts)
{
    audio.SetMusicList({u"short", u"a"});
    ASSERT_EQ(MusicPath(), PathOf(u"short", u"music"));
    ASSERT_TRUE(WaitUntil([this] { return !Device().IsMusicPlaying(); }))
        << "\"short\" never ended";
    // The device reports the end (unless its thread already did); no music
    // step applies it before the music is stopped by hand.
    Device().UpdateStreams();
    audio.SetMusicList({u"a", u"short"}); // the ended title stays current
    audio.StopMusic(false);

    PlayNext();
    ASSERT_EQ(MusicPath(), PathOf(u"a", u"music"));
    const uint32_t started = Device().GetMusicHandle();
    audio.UpdateMusicAndCam();
    EXPECT_EQ(audio.GetMusicState(), AudioSystem::kMusicRandom);
    EXPECT_EQ(Device().GetMusicHandle(), started);
    EXPECT_TRUE(Device().IsMusicPlaying());
}

TEST_F(GameMusicTest, TheFadeTakesTheDurationSetAndRefusesOneThatIsNoTime)
{
    audio.SetMusicList({u"a"});
    ASSERT_TRUE(music.IsAvailable());
    for (const float refused : {0.0f, -1.0f, std::nanf("")})
    {
        // A started title sets the fade back to 3 seconds: the action sets its own after.
        ASSERT_TRUE(audio.PlayMusicEntry(false, 0, false)) << refused;
        music.SetFadeDuration(2.0f);
        music.SetFadeDuration(refused);
        music.SetState(MusicLink::kStopping);
        audio.UpdateMusicAndCam(); // the fade starts
        now += 500;
        audio.UpdateMusicAndCam();
        EXPECT_FLOAT_EQ(Device().GetMusicGain(), 0.6f * 0.75f) << refused;
        audio.StopMusic(false);
    }
}

TEST_F(GameMusicTest, WithoutAnInitialisedAudioSystemTheMusicIsUnavailable)
{
    AudioSystem uninitialised;
    EXPECT_FALSE(GameMusic(uninitialised).IsAvailable());
}
} // namespace
