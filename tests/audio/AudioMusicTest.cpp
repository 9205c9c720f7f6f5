/*
 * Drives the music and environment side of AudioSystem through UpdateMusicAndCam, the step that
 * advances fades, applies the end of an entry and picks the next one. The state tells what is
 * happening to the music now, while the mode tells how to go on once the state is idle. Ending one
 * entry and starting the next take separate steps, so many tests call the update twice. Fades run
 * on the fixture's clock, which tests advance through now, whereas the end of a short entry comes
 * from real playback and has to be waited for. The level tests pass lists through an XML file.
 */
#include "AudioSystemFixture.h"
#include "core/xml/XMLDocument.h"

#include <gtest/gtest.h>

namespace {
using AudioMusicTest = AudioSystemFixture;

// Resolves a title the way the system does, so tests can compare the path of the playing sound
// with it.
WString MusicPath(const AudioSystem& audio, const char16_t* name)
{
    return audio.FindSoundFilePath(name, u"music");
}
} // namespace

TEST_F(AudioMusicTest, AListStartsAtOnceAndAFadeHalvesThenStopsIt)
{
    audio.SetMusicVolume(80);
    audio.SetMusicList({u"a", u"b"});
    EXPECT_EQ(audio.GetMusicState(), AudioSystem::kMusicRandom);
    EXPECT_EQ(audio.GetMusicMode(), AudioSystem::kMusicRandom);
    AudioDevice& device = *audio.GetDevice();
    const uint32_t first = device.GetMusicHandle();
    ASSERT_NE(first, 0u);
    EXPECT_TRUE(device.IsMusicPlaying());
    EXPECT_EQ(Sound(first)->GetPath(), MusicPath(audio, u"a"));

    // With the first argument true the call only begins to fade out what is playing. Entry b
    // starts two stages later, after the fade has ended in the idle state.
    EXPECT_TRUE(audio.PlayMusicEntry(true, 1, false));
    EXPECT_EQ(audio.GetMusicState(), AudioSystem::kMusicFading);
    audio.UpdateMusicAndCam(); // the fade starts; the volume stays
    EXPECT_FLOAT_EQ(device.GetMusicGain(), 0.8f);
    // The fade lasts 3000 ms, so after 1500 ms the factor is 0.5 and the gain is 0.8 * 0.5 = 0.4.
    // After 2980 ms the factor is 20 / 3000 = 0.0067, low enough to stop.
    now += 1500;
    audio.UpdateMusicAndCam();
    EXPECT_FLOAT_EQ(device.GetMusicGain(), 0.4f);
    now += 1480; // f = 0.0067: at most 0.01 ends the music
    audio.UpdateMusicAndCam();
    EXPECT_EQ(audio.GetMusicState(), AudioSystem::kMusicIdle);
    EXPECT_EQ(device.GetMusicHandle(), 0u);
    // The next step draws the next entry; with two entries they alternate.
    audio.UpdateMusicAndCam();
    EXPECT_EQ(audio.GetMusicState(), AudioSystem::kMusicRandom);
    EXPECT_EQ(audio.GetMusicIndex(), 1u);
    EXPECT_EQ(Sound(device.GetMusicHandle())->GetPath(), MusicPath(audio, u"b"));
}

TEST_F(AudioMusicTest, AFirstFadeStepAfterALongFrameStartsTheFadeOver)
{
    audio.SetMusicList({u"a"});
    audio.StopMusic(true);
    // The mode turns idle at once although the music is still fading, so nothing follows when the
    // fade is over.
    EXPECT_EQ(audio.GetMusicMode(), AudioSystem::kMusicIdle);
    audio.UpdateMusicAndCam();
    // 3500 ms is longer than the whole fade of 3000 ms. Such a step does not cut the music off but
    // makes the fade begin again at the next update.
    now += 3500;
    audio.UpdateMusicAndCam();
    EXPECT_EQ(audio.GetMusicState(), AudioSystem::kMusicFading);
    EXPECT_NE(audio.GetDevice()->GetMusicHandle(), 0u);
    audio.UpdateMusicAndCam(); // a new fade begins here
    now += 1500;
    audio.UpdateMusicAndCam();
    EXPECT_FLOAT_EQ(audio.GetDevice()->GetMusicGain(), 0.5f);
    // This brings the new fade to exactly 3000 ms, which ends it instead of starting it over.
    now += 1500;
    audio.UpdateMusicAndCam();
    EXPECT_EQ(audio.GetMusicState(), AudioSystem::kMusicIdle);
    audio.UpdateMusicAndCam(); // mode 0: nothing starts again
    EXPECT_EQ(audio.GetDevice()->GetMusicHandle(), 0u);
}

TEST_F(AudioMusicTest, StatesOfEntriesThatCannotPlay)
{
    audio.SetMusicList({u"a", u"", u"nosuchfile"});
    // The continuous flag selects sequential play, its absence random play. An empty title, a
    // missing file and index 3, one past the list, all return false and leave state and mode idle.
    // The last case shows that a valid entry starts again after such failures.
    const struct
    {
        uint32_t index;
        bool continuous;
        bool started;
        int32_t state;
        int32_t mode;
    } cases[] = {{0, true, true, AudioSystem::kMusicSequential, AudioSystem::kMusicSequential},
                 {1, false, false, AudioSystem::kMusicIdle, AudioSystem::kMusicIdle},
                 {2, false, false, AudioSystem::kMusicIdle, AudioSystem::kMusicIdle},
                 {3, false, false, AudioSystem::kMusicIdle, AudioSystem::kMusicIdle},
                 {0, false, true, AudioSystem::kMusicRandom, AudioSystem::kMusicRandom}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(audio.PlayMusicEntry(false, c.index, c.continuous), c.started) << c.index;
        EXPECT_EQ(audio.GetMusicState(), c.state) << c.index;
        EXPECT_EQ(audio.GetMusicMode(), c.mode) << c.index;
    }
    // Without a fade the music is gone when the call returns, with no update needed.
    audio.StopMusic(false);
    EXPECT_EQ(audio.GetMusicState(), AudioSystem::kMusicIdle);
    EXPECT_EQ(audio.GetDevice()->GetMusicHandle(), 0u);
}

TEST_F(AudioMusicTest, TheEndOfAnEntryIsAppliedOnTheMainThreadThenTheNextStarts)
{
    audio.SetMusicList({u"short", u"a"});
    ASSERT_EQ(audio.GetMusicState(), AudioSystem::kMusicRandom);
    // The device's thread notices the end; the music step applies it.
    ASSERT_TRUE(WaitUntil([&] { return audio.GetMusicState() == AudioSystem::kMusicIdle; },
                          [&] { audio.UpdateMusicAndCam(); }))
        << "the end of \"short\" never reached the music step";
    // The step that applies the end only clears the handle and turns the state idle; the next
    // entry needs the update below.
    EXPECT_EQ(audio.GetDevice()->GetMusicHandle(), 0u);
    audio.UpdateMusicAndCam();
    EXPECT_EQ(audio.GetMusicState(), AudioSystem::kMusicRandom);
    EXPECT_EQ(audio.GetMusicIndex(), 1u);
}

TEST_F(AudioMusicTest, ASingleTitleStartsAgainWhenItEnds)
{
    EXPECT_TRUE(audio.PlayMusicTitle(u"short", u"music"));
    // The mode remembers that a single title was asked for, while the state reports ordinary
    // sequential play. When the title ends, the state becomes idle but the mode stays, and that
    // makes the next step start the same title again.
    EXPECT_EQ(audio.GetMusicMode(), AudioSystem::kMusicSingleTitle);
    EXPECT_EQ(audio.GetMusicState(), AudioSystem::kMusicSequential);
    ASSERT_TRUE(WaitUntil([&] { return audio.GetMusicState() == AudioSystem::kMusicIdle; },
                          [&] { audio.UpdateMusicAndCam(); }))
        << "the end of \"short\" never reached the music step";
    audio.UpdateMusicAndCam();
    EXPECT_EQ(audio.GetMusicState(), AudioSystem::kMusicSequential);
    EXPECT_EQ(Sound(audio.GetDevice()->GetMusicHandle())->GetPath(), MusicPath(audio, u"short"));
}

TEST_F(AudioMusicTest, SpeechLowersTheMusicToHalf)
{
    audio.SetMusicVolume(60);
    audio.SetMusicList({u"a"});
    audio.PlaySound(u"tone", u"sound", AudioSystemLink::kSpeechSound, 1.0f);
    audio.UpdateMusicAndCam();
    // Volume 60 gives 0.6, and speech halves it to 0.3. The update after StopSpeech brings back
    // 0.6.
    EXPECT_FLOAT_EQ(audio.GetDevice()->GetMusicGain(), 0.3f);
    audio.StopSpeech();
    audio.UpdateMusicAndCam();
    EXPECT_FLOAT_EQ(audio.GetDevice()->GetMusicGain(), 0.6f);
}

TEST_F(AudioMusicTest, ANewListKeepsThePlayingEntryAndWarnsAboutLongLists)
{
    log.Clear(); // the start logged the interface sound without a file ("photo")
    audio.SetMusicList({u"a", u"b"});
    const uint32_t playing = audio.GetDevice()->GetMusicHandle();
    audio.SetMusicList({u"c", u"b", u"a"});
    // The playing entry is searched for in the new list: a moves from index 0 to index 2, and its
    // sound plays on under the same handle.
    EXPECT_EQ(audio.GetMusicIndex(), 2u);
    EXPECT_EQ(audio.GetDevice()->GetMusicHandle(), playing);
    EXPECT_TRUE(log.debugs.empty());

    // 71 is the first length that draws the warning. The list is still taken over in full, as the
    // count below shows.
    WStringList longList(71, u"c");
    audio.SetMusicList(longList);
    EXPECT_NE(audio.GetDevice()->GetMusicHandle(), playing); // "a" is gone: entry 2 starts
    EXPECT_EQ(log.debugs,
              std::vector<std::string>{"MusicList has more than 70 entries, s.th. corrupted?"});
    WStringList copy;
    EXPECT_EQ(audio.GetMusicList(copy), 71u);

    // An empty list fades the music out rather than cutting it, and sets the mode to idle so that
    // nothing follows.
    audio.SetMusicList({});
    EXPECT_EQ(audio.GetMusicState(), AudioSystem::kMusicFading);
    EXPECT_EQ(audio.GetMusicMode(), AudioSystem::kMusicIdle);
    // For an empty list the getter returns 0 and leaves the caller's list as it was, so callers
    // must go by the count.
    WStringList untouched = {u"x"};
    EXPECT_EQ(audio.GetMusicList(untouched), 0u);
    EXPECT_EQ(untouched, WStringList{u"x"});
}

TEST_F(AudioMusicTest, ShuffleNeverDrawsTheCurrentEntryAgain)
{
    // The title a stands at 0 and 3 on purpose: a repeat is judged by index, not by title, so
    // going from one a to the other is allowed.
    audio.SetMusicList({u"a", u"b", u"c", u"a"});
    for (int i = 0; i < 50; ++i)
    {
        const uint32_t before = audio.GetMusicIndex();
        const uint32_t next = audio.NextMusicIndex(true);
        EXPECT_LT(next, 4u);
        // Only the wrap of the inclusive upper bound can come back to entry 0.
        EXPECT_TRUE(next != before || before == 0) << before;
    }
}

namespace {
// Adds one level file in the fixture's folder, written either by a system's Save or from name and
// value pairs, and read back into the fixture's audio system.
class AudioLevelTest : public AudioSystemFixture
{
protected:
    // Writes the level file's "audiosys" block through one system, reads it into another.
    void SaveLevel(AudioSystem& source)
    {
        XMLDocument writer;
        // Mode 2 opens the document for writing, mode 1 for reading. Close must succeed before a
        // reader opens the same path.
        ASSERT_TRUE(writer.Open(path, 2));
        source.Save(writer);
        ASSERT_TRUE(writer.Close());
    }

    // Writes entries by hand, which lets a test build blocks that hold an old title beside newer
    // lists.
    void WriteLevel(const std::vector<std::pair<std::string, std::string>>& values)
    {
        XMLDocument writer;
        ASSERT_TRUE(writer.Open(path, 2));
        writer.OpenTag("audiosys");
        for (const auto& [name, value] : values)
        {
            writer.Parameter(name, String(value));
        }
        writer.CloseTag();
        ASSERT_TRUE(writer.Close());
    }

    void LoadLevel(int32_t version)
    {
        XMLDocument reader;
        ASSERT_TRUE(reader.Open(path, 1));
        EXPECT_TRUE(audio.Load(reader, version));
        reader.Close();
    }

    // Initialised from the base class's folder, which is complete before this member is built.
    WString path = folder.Wide("level.xml");
};
} // namespace

TEST_F(AudioLevelTest, ListsRoundTripThroughTheLevelBlock)
{
    audio.SetMusicList({u"a", u"b"});
    audio.SetEnvironmentSounds({u"birds", u"wind"});
    SaveLevel(audio);
    // Loading fills the lists of a system that was only constructed; no device is needed for that.
    AudioSystem other;
    XMLDocument reader;
    ASSERT_TRUE(reader.Open(path, 1));
    EXPECT_TRUE(other.Load(reader, 58));
    WStringList music;
    WStringList environment;
    EXPECT_EQ(other.GetMusicList(music), 2u);
    EXPECT_EQ(music, (WStringList{u"a", u"b"}));
    EXPECT_EQ(other.GetEnvironmentSounds(environment), 2u);
    EXPECT_EQ(environment, (WStringList{u"birds", u"wind"}));

    // Empty lists write nothing at all.
    AudioSystem empty;
    SaveLevel(empty);
    XMLDocument check;
    ASSERT_TRUE(check.Open(path, 1));
    EXPECT_FALSE(check.OpenTag("audiosys", true));
}

TEST_F(AudioLevelTest, WhatEachLevelVersionReads)
{
    const std::vector<std::pair<std::string, std::string>> block = {{"curmusic", "c"},
                                                                    {"musicentry0", "a"},
                                                                    {"musicentry1", "b"},
                                                                    {"envsndentry0", "birds"},
                                                                    {"uwenvsndentry0", "deep"}};
    // Version 48 takes only the single title, 49 the music entries, 50 adds the environment sounds
    // and 58 the underwater sounds.
    const struct
    {
        int32_t version;
        WStringList music;
        size_t environment;
        size_t underwater; // after two loads
    } cases[] = {{48, {u"c"}, 0, 0},
                 {49, {u"a", u"b"}, 0, 0},
                 {50, {u"a", u"b"}, 1, 0},
                 {58, {u"a", u"b"}, 1, 2}};
    WriteLevel(block);
    for (const auto& c : cases)
    {
        audio.Reset();
        LoadLevel(c.version);
        // The second load shows which lists are replaced and which grow: music and environment
        // keep their size, while the one underwater entry is there twice.
        LoadLevel(c.version);
        WStringList music;
        WStringList list;
        audio.GetMusicList(music);
        EXPECT_EQ(music, c.music) << c.version;
        EXPECT_EQ(audio.GetEnvironmentSounds(list), c.environment) << c.version;
        EXPECT_EQ(audio.GetUnderwaterSounds(list), c.underwater) << c.version;
    }
    // Version 48 with an empty title empties the list and asks for a restart,
    // which finds no entry and ends the music.
    audio.StopMusic(false);
    WriteLevel({{"curmusic", ""}});
    LoadLevel(48);
    WStringList music;
    EXPECT_EQ(audio.GetMusicList(music), 0u);
    EXPECT_EQ(audio.GetMusicState(), AudioSystem::kMusicIdle);
}

TEST_F(AudioLevelTest, TheSameEntriesInAnotherOrderDoNotRestartTheMusic)
{
    audio.SetMusicList({u"a", u"b"});
    const uint32_t playing = audio.GetDevice()->GetMusicHandle();
    WriteLevel({{"musicentry0", "b"}, {"musicentry1", "a"}});
    // The loaded entries are compared without regard to order. As b, a holds the same titles as a,
    // b, the old list stays in its old order and the music plays on.
    LoadLevel(49);
    EXPECT_EQ(audio.GetMusicState(), AudioSystem::kMusicRandom);
    EXPECT_EQ(audio.GetDevice()->GetMusicHandle(), playing);
    WStringList music;
    audio.GetMusicList(music);
    EXPECT_EQ(music, (WStringList{u"a", u"b"}));
    // A different list replaces it and fades the music out.
    WriteLevel({{"musicentry0", "c"}, {"musicentry1", "a"}});
    LoadLevel(49);
    EXPECT_EQ(audio.GetMusicState(), AudioSystem::kMusicFading);
}

TEST_F(AudioLevelTest, EnvironmentSoundsFollowTheCameraHeightAndTheWater)
{
    WriteLevel({{"envsndentry0", "birds"}, {"uwenvsndentry0", "underwater"}});
    LoadLevel(58);
    services.cameras.currentFrame.translation = NiPoint3(0.0f, 0.0f, 2250.0f);
    audio.UpdateMusicAndCam();
    const uint32_t birds = audio.GetEnvironmentSound();
    ASSERT_NE(birds, 0u);
    EXPECT_EQ(Sound(birds)->GetPath(), audio.FindSoundFilePath(u"birds", u"environment"));
    EXPECT_FLOAT_EQ(Sound(birds)->GetGain(), 0.625f);
    // The environment sound plays once, so a new pick can follow it, while the underwater sound
    // loops until the camera comes up.
    EXPECT_FALSE(Sound(birds)->HasFlag(AudioSound::kLoop));
    EXPECT_TRUE(Sound(birds)->IsPlaying());

    // Under water the environment sound stops and the underwater sound loops.
    audio.SetCameraDepthBelowWater(5.0f);
    audio.UpdateMusicAndCam();
    EXPECT_FALSE(Sound(birds)->IsPlaying());
    const uint32_t underwater = audio.GetUnderwaterSound();
    ASSERT_NE(underwater, 0u);
    EXPECT_TRUE(Sound(underwater)->HasFlag(AudioSound::kLoop));
    EXPECT_FLOAT_EQ(Sound(underwater)->GetGain(), 1.0f);
    EXPECT_TRUE(Sound(underwater)->IsPlaying());

    // Back above water a stopped environment sound is replaced by a new pick.
    audio.SetCameraDepthBelowWater(0.0f);
    audio.UpdateMusicAndCam();
    EXPECT_FALSE(Sound(underwater)->IsPlaying());
    // The step that leaves the water stops the underwater sound and clears the stopped environment
    // sound; only the following step picks anew.
    EXPECT_EQ(audio.GetEnvironmentSound(), 0u);
    audio.UpdateMusicAndCam();
    EXPECT_NE(audio.GetEnvironmentSound(), 0u);
    // The list has a single entry, so the new pick is the same file under a new handle.
    EXPECT_NE(audio.GetEnvironmentSound(), birds);
}
