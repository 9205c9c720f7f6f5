/*
 * Drives an AudioSystem through its public calls and checks the state that results: device slots,
 * the list of pending sounds, flags, gains and registered timers. Except for the first test, the
 * cases start from a system that is already running, create or play a sound, and then call the
 * update passes by hand. Sounds are passed around as handles, where 0 stands for no sound. Timers
 * are looked up in the global event system, so their presence shows whether the system is
 * initialised.
 */
#include "AudioSystemFixture.h"
#include "app/events/EventSystem.h"
#include "support/CapturedLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {
using AudioSystemTest = AudioSystemFixture;

// Walks the timer callbacks and compares names. Entries flagged as removed are skipped, so a timer
// that has been taken off counts as absent even while its entry is still listed. The result points
// at the entry itself, so read it before callbacks are added or removed.
const EventCallbackEntry* FindTimer(const std::string& name)
{
    for (const EventCallbackEntry& entry : EVENTSYSTEM().GetCallbacks(evtTimer))
    {
        if (entry.name == name.c_str() && !entry.removed)
        {
            return &entry;
        }
    }
    return nullptr;
}
} // namespace

TEST(AudioSystemOff, WithoutInitialisationEveryCallDoesNothing)
{
    AudioSystem audio;
    int window = 0;
    EXPECT_FALSE(audio.Initialize(&window)); // no audio folder
    SoundFolder folder;
    folder.Put("sound/tone.wav", soundwriter::ToneWave(soundwriter::PcmLayout{}, 100, 440.0));
    audio.AddAudioFolder(folder.Wide());
    // The other precondition: the folder is there now, but a null window still makes Initialize
    // fail.
    EXPECT_FALSE(audio.Initialize(nullptr)); // no main window
    EXPECT_FALSE(audio.IsActive());
    // After both failures these calls must cope with a system that has no device. The index 7 and
    // handle 1 refer to nothing; a creation answers 0 and a query false.
    EXPECT_EQ(audio.CreateSound(u"tone", u"sound", 16), 0u);
    audio.PlayOneShotSound(7, false, false, 1.0f);
    audio.PlaySound(u"tone", u"sound", 0, 1.0f);
    audio.StartSound(1, true, false);
    audio.UpdateMusicAndCam();
    audio.UpdateAllSounds();
    audio.UpdateOneShotSounds();
    EXPECT_FALSE(audio.PlayMusicEntry(false, 0, false));
    EXPECT_FALSE(audio.IsOneShotSoundPlaying(7));
    EXPECT_EQ(audio.GetDevice(), nullptr);
    // A failed Initialize must not leave a timer behind that would call into an inactive system.
    EXPECT_EQ(FindTimer("AudioSystem::UpdateAllSounds"), nullptr);
}

TEST_F(AudioSystemTest, SettingsAndTimerSteps)
{
    // The fixture record puts the maximum distance (200) below the minimum (500).
    EXPECT_FLOAT_EQ(audio.GetSettings().soundMinDistance, 500.0f);
    // The maximum is raised to the minimum, 200 to 500, so the range is never inverted.
    EXPECT_FLOAT_EQ(audio.GetSettings().soundMaxDistance, 500.0f);
    EXPECT_FLOAT_EQ(audio.GetSettings().environmentMinVolumeFactor, 0.25f);
    const struct
    {
        const char* name;
        uint32_t interval;
        uint16_t level;
    } timers[] = {{"AudioSystem::UpdateMusicAndCam", 2, 3},
                  {"AudioSystem::UpdateAllSounds", 2, 0},
                  {"AudioSystem::UpdateOneShotSounds", 25, 3}};
    for (const auto& timer : timers)
    {
        const EventCallbackEntry* entry = FindTimer(timer.name);
        ASSERT_NE(entry, nullptr) << timer.name;
        EXPECT_EQ(entry->interval, timer.interval) << timer.name;
        EXPECT_EQ(entry->level, timer.level) << timer.name;
    }
    // Release takes the timer off again, and creating a sound then gives 0 as it did before
    // initialisation.
    audio.Release();
    EXPECT_FALSE(audio.IsActive());
    EXPECT_EQ(FindTimer("AudioSystem::UpdateMusicAndCam"), nullptr);
    EXPECT_EQ(audio.CreateSound(u"tone", u"sound", 16), 0u);
}

TEST_F(AudioSystemTest, OneShotSoundsPlayByIndexOnly)
{
    EXPECT_TRUE(audio.IsActive());
    const uint32_t sell = audio.GetOneShotSound(AudioSystemLink::kSellSound);
    ASSERT_NE(sell, 0u);
    EXPECT_EQ(audio.GetOneShotSound(4), 0u); // "photo" has no file
    // Neither an index without a sound (4) nor the indices 11 and -1 may claim a slot, which the
    // comparison with 32 zeros shows.
    audio.PlayOneShotSound(4, false, false, 1.0f);
    audio.PlayOneShotSound(11, false, false, 1.0f);
    audio.PlayOneShotSound(-1, false, false, 1.0f);
    EXPECT_TRUE(audio.GetDevice()->GetSlotSounds() == std::vector<uint32_t>(32, 0u));

    audio.SetSoundVolume(0.5f);
    audio.PlayOneShotSound(AudioSystemLink::kSellSound, false, false, 0.8f);
    EXPECT_TRUE(audio.IsOneShotSoundPlaying(AudioSystemLink::kSellSound));
    // The gain is the sound volume times the volume of the call: 0.5 * 0.8 = 0.4.
    EXPECT_FLOAT_EQ(Sound(sell)->GetGain(), 0.4f);
    audio.StopOneShotSound(AudioSystemLink::kSellSound);
    EXPECT_FALSE(audio.IsOneShotSoundPlaying(AudioSystemLink::kSellSound));
}

TEST_F(AudioSystemTest, ASoundThatCannotPlayIsLoggedOnce)
{
    // The index knows the file from the start; it is damaged before it is first played.
    const WString blip = folder.Put("sound/blip.wav", soundwriter::Bytes(40, 'x'));
    // This capture hides the fixture's member of the same name, so the expected list covers just
    // the two calls below. The first name fails in the index, the second is found there and fails
    // when its file is read.
    const CapturedLog log;
    audio.PlaySound(u"missing", u"sound", 0, 1.0f);
    audio.PlaySound(u"blip", u"sound", 0, 1.0f);
    EXPECT_EQ(log.debugs,
              (std::vector<std::string>{
                  "sound \"missing\" of folder \"sound\" not played: no sound file has that name",
                  "sound file \"" + ToUtf8(blip) + "\" refused: it is not a RIFF WAVE file"}));
}

TEST_F(AudioSystemTest, SoundVolumeZeroParksLoopsAndRefusesPlainSoundsButNotSpeech)
{
    const uint32_t loop = audio.CreateSound(u"tone", u"sound", 16);
    audio.StartSound(loop, true, false);
    ASSERT_TRUE(Sound(loop)->IsPlaying());
    // Muting does not destroy a loop. It is flagged as paused and put on the pending list, its
    // handle stays good, and its slot is given back, as the check of the empty slots further down
    // relies on.
    audio.SetSoundVolume(0.0f);
    EXPECT_EQ(audio.GetSoundVolume(), 0u);
    EXPECT_EQ(audio.GetPendingSounds(), std::vector<uint32_t>{loop});
    EXPECT_TRUE(Sound(loop)->HasFlag(AudioSound::kPaused));
    EXPECT_FALSE(Sound(loop)->IsPlaying());

    audio.PlaySound(u"tone", u"sound", AudioSystemLink::kPlainSound, 1.0f);
    audio.PlaySound(u"tone", u"sound", AudioSystemLink::kMessageSound, 0.4f);
    EXPECT_TRUE(audio.GetDevice()->GetSlotSounds() == std::vector<uint32_t>(32, 0u));
    // Speech is exempt from the zero volume. It takes slot 0, and while it lasts the floor of the
    // music fade drops from 1.0 to 0.5.
    audio.PlaySoundFile(u"tone", u"sound", AudioSystemLink::kSpeechSound, 1.0f);
    const uint32_t speech = audio.GetCurrentSpeech();
    ASSERT_NE(speech, 0u);
    EXPECT_EQ(audio.GetDevice()->FindSlotOf(speech), 0);
    EXPECT_TRUE(audio.IsSpeechPlaying());
    EXPECT_TRUE(Sound(speech)->HasFlag(AudioSound::kSpeech));
    EXPECT_TRUE(Sound(speech)->HasFlag(AudioSound::kKeep));
    EXPECT_FLOAT_EQ(audio.GetMusicFadeFloor(), 0.5f);
    audio.StopSpeech();
    EXPECT_FALSE(audio.IsSpeechPlaying());
    EXPECT_FLOAT_EQ(audio.GetMusicFadeFloor(), 1.0f);
}

TEST_F(AudioSystemTest, AFullDeviceDropsAOneOffSoundAndParksALoopingOne)
{
    // Slot 0 is not handed to ordinary sounds, so 31 of them use up the 32 slots.
    for (int i = 0; i < 31; ++i)
    {
        audio.StartSound(audio.CreateSound(u"tone", u"sound", 16), false, false);
    }
    ASSERT_EQ(audio.GetDevice()->FindFreeSlot(), -1);
    const uint32_t once = audio.CreateSound(u"tone", u"sound", 16);
    // With no slot free, a sound that does not loop is not queued for later, though its handle
    // still finds the sound. A looping one goes on the pending list instead.
    audio.StartSound(once, false, false);
    EXPECT_FALSE(Sound(once)->IsPlaying());
    EXPECT_TRUE(audio.GetPendingSounds().empty());
    const uint32_t looping = audio.CreateSound(u"tone", u"sound", 16);
    audio.StartSound(looping, true, false);
    EXPECT_EQ(audio.GetPendingSounds(), std::vector<uint32_t>{looping});
    EXPECT_TRUE(Sound(looping)->HasFlag(AudioSound::kPaused));
}

TEST_F(AudioSystemTest, AFinishedSoundFileIsDestroyed)
{
    // The blip lasts a few milliseconds: the mixer stands still until it is known to play.
    audio.GetDevice()->PauseOutput(true);
    audio.PlaySound(u"blip", u"sound", AudioSystemLink::kPlainSound, 1.0f);
    // The handle is read from slot 1, the first one a plain sound can get.
    const uint32_t blip = audio.GetDevice()->GetSlotSounds()[1];
    ASSERT_NE(blip, 0u);
    audio.UpdateOneShotSounds();
    EXPECT_NE(Sound(blip), nullptr); // still playing
    audio.GetDevice()->PauseOutput(false);
    // The condition dereferences the sound, so no update pass may run during the wait:
    // UpdateOneShotSounds is what destroys a finished sound.
    ASSERT_TRUE(WaitUntil([&] { return !Sound(blip)->IsPlaying(); })) << "the blip never ended";
    audio.UpdateOneShotSounds();
    EXPECT_EQ(Sound(blip), nullptr);
}

TEST_F(AudioSystemTest, ResetClearsTheSoundsAndRebuildsTheOneShots)
{
    const uint32_t tone = audio.CreateSound(u"tone", u"sound", 16);
    audio.SetEnvironmentSounds({u"birds"});
    audio.Reset();
    EXPECT_EQ(Sound(tone), nullptr);
    EXPECT_FALSE(audio.IsListenerValid());
    WStringList list;
    EXPECT_EQ(audio.GetEnvironmentSounds(list), 0u);
    EXPECT_NE(audio.GetOneShotSound(AudioSystemLink::kSellSound), 0u);
    // A handle other than 0 could still be stale, so the device has to find the sound as well.
    EXPECT_NE(Sound(audio.GetOneShotSound(AudioSystemLink::kSellSound)), nullptr);
    // The file index is usable after the reset. It ignores case, and the folder is part of the
    // key, so "tone" is not found under "music".
    EXPECT_TRUE(audio.SoundFileExists(u"Tone", u"Sound"));
    EXPECT_FALSE(audio.SoundFileExists(u"tone", u"music"));
}

TEST_F(AudioSystemTest, FocusLossHaltsTheOutput)
{
    audio.PauseOutput(true);
    EXPECT_TRUE(audio.GetDevice()->IsOutputPaused());
    audio.PauseOutput(false);
    EXPECT_FALSE(audio.GetDevice()->IsOutputPaused());
}
