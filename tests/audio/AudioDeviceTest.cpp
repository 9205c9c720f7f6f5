/*
 * Runs the OpenAL device on a null output and compares its bookkeeping with the state of the real
 * AL sources. CreateSound turns a file into a handle, Play binds that handle to one of 32 slots,
 * and the tests follow the slot to its AL source to read gain, pitch, rolloff and offsets.
 * Stopping or pausing gives the slot back, so a source must be looked up again after the next
 * Play. Tests that depend on playback progress wait for the mixer and then halt it with
 * PauseOutput, which keeps the readings steady.
 */
#include "AudioTestSupport.h"
#include "audio/BufferReferences.h"
#include "audio/OpenALSound.h"
#include "support/WaitUntil.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace {
using soundwriter::PcmLayout;

// One second of tone: long enough to still play while a test looks at it.
const soundwriter::Bytes kSecond = soundwriter::ToneWave(PcmLayout{}, 22050, 440.0);

class AudioDeviceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        device = OpenNullDevice();
        ASSERT_TRUE(device);
        wav = folder.Put("tone.wav", kSecond);
    }

    // The handle must belong to a sound that still exists; a failed lookup is reported with its
    // number.
    AudioSound& Sound(uint32_t handle)
    {
        AudioSound* sound = device->FindSound(handle);
        EXPECT_NE(sound, nullptr) << handle;
        return *sound;
    }

    // Gives 0 for a sound without a slot, since 0 is never a valid AL source name. Callers assert
    // against 0 before they read source properties.
    uint32_t SourceOf(uint32_t handle) const
    {
        const int32_t slot = device->FindSlotOf(handle);
        return slot < 0 ? 0 : device->GetSlotSource(static_cast<size_t>(slot));
    }

    SoundFolder folder;
    WString wav;
    // Declared last and so destroyed first, while the folder with the sound files still exists.
    std::unique_ptr<OpenALDevice> device;
};
} // namespace

TEST_F(AudioDeviceTest, NullOutputGivesThirtyTwoSlotsAndAMusicSource)
{
    ASSERT_FALSE(device->GetDevices().empty());
    EXPECT_EQ(device->GetDevices()[0].name, "No Output");
    // 33 sources are 32 slots for sounds plus one kept apart for music, which the loop below
    // confirms is in no slot.
    EXPECT_GE(device->GetMaxSources(), 33u);
    EXPECT_EQ(device->GetSlotCount(), 32u);
    EXPECT_NE(device->GetMusicSource(), 0u);
    for (size_t i = 0; i < 32; ++i)
    {
        EXPECT_NE(device->GetSlotSource(i), 0u) << i;
        EXPECT_NE(device->GetSlotSource(i), device->GetMusicSource()) << i;
    }
    EXPECT_FLOAT_EQ(device->GetReferenceDistance(), 100.0f);
    EXPECT_STREQ(OpenALDevice::ExtensionName(14), "EAX-RAM");
    EXPECT_STREQ(OpenALDevice::ExtensionName(15), "");
}

TEST_F(AudioDeviceTest, HandlesCountUpAndUnloadableFilesGiveNone)
{
    const uint32_t first = device->CreateSound(16, wav);
    const uint32_t second = device->CreateSound(16, wav);
    EXPECT_GE(first, 1u);
    EXPECT_EQ(second, first + 1);
    // A failed creation returns 0 and uses up no handle. Starting at 1, the handles run 1, 2, then
    // 0 and 0 for the two failures, then 3. Destroying the first sound does not bring its number
    // back either.
    EXPECT_EQ(device->CreateSound(16, folder.Put("song.mp3", kSecond)), 0u);
    EXPECT_EQ(device->CreateSound(16, folder.Wide("missing.wav")), 0u);
    EXPECT_EQ(device->FindSound(0), nullptr);
    device->DestroySound(first);
    EXPECT_EQ(device->FindSound(first), nullptr);
    EXPECT_EQ(device->CreateSound(16, wav), second + 1);
}

TEST_F(AudioDeviceTest, SpeechTakesSlotZeroAndAFullDeviceDropsTheNextSound)
{
    const uint32_t speech = device->CreateSound(80, wav);
    Sound(speech).SetFlag(AudioSound::kSpeech, true);
    Sound(speech).Play();
    EXPECT_EQ(device->FindSlotOf(speech), 0);
    const uint32_t nextSpeech = device->CreateSound(80, wav);
    Sound(nextSpeech).SetFlag(AudioSound::kSpeech, true);
    Sound(nextSpeech).Play();
    // New speech takes slot 0 over from the speech that is still playing, instead of looking for a
    // free slot.
    EXPECT_EQ(device->FindSlotOf(nextSpeech), 0);

    std::vector<uint32_t> playing;
    // Ordinary sounds fill slots 1 to 31 in order. With speech in slot 0 all 32 are then taken, so
    // the search returns -1 and the next Play has no effect.
    for (int i = 0; i < 31; ++i)
    {
        playing.push_back(device->CreateSound(16, wav));
        Sound(playing.back()).Play();
        EXPECT_EQ(device->FindSlotOf(playing.back()), i + 1);
    }
    EXPECT_EQ(device->FindFreeSlot(), -1);
    const uint32_t dropped = device->CreateSound(16, wav);
    Sound(dropped).Play();
    EXPECT_EQ(device->FindSlotOf(dropped), -1);
    EXPECT_FALSE(Sound(dropped).IsPlaying());
    // A stopped sound frees its slot for the next one.
    Sound(playing[4]).Stop();
    Sound(dropped).Play();
    // playing[4] was the fifth ordinary sound and held slot 5, so the sound dropped before gets
    // exactly that slot.
    EXPECT_EQ(device->FindSlotOf(dropped), 5);
}

TEST_F(AudioDeviceTest, GainIsSquaredAndPitchIsKeptInRange)
{
    const uint32_t handle = device->CreateSound(16, wav);
    AudioSound& sound = Sound(handle);
    sound.Play();
    const uint32_t source = SourceOf(handle);
    ASSERT_NE(source, 0u);
    sound.SetGain(0.5f);
    // The source receives the square of the gain: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(SourceFloat(source, AL_GAIN), 0.25f);
    // Pitch is limited to 0.1 to 10 before it is stored, so GetPitch and the source agree on the
    // limited value.
    const struct
    {
        float asked;
        float stored;
    } pitches[] = {{20.0f, 10.0f}, {0.0f, 0.1f}, {2.0f, 2.0f}};
    for (const auto& p : pitches)
    {
        sound.SetPitch(p.asked);
        EXPECT_FLOAT_EQ(sound.GetPitch(), p.stored) << p.asked;
        EXPECT_FLOAT_EQ(SourceFloat(source, AL_PITCH), p.stored) << p.asked;
    }
    // An interface sound plays beside the listener, without rolloff.
    EXPECT_EQ(SourceInt(source, AL_SOURCE_RELATIVE), AL_TRUE);
    EXPECT_FLOAT_EQ(SourceFloat(source, AL_ROLLOFF_FACTOR), 0.0f);
}

// Needs no device: the sound is adopted under handle 7 with a callback that collects the commands
// it would send.
TEST(AudioSound, OnlyChangesAreSentToTheDevice)
{
    OpenALSound sound;
    std::vector<int32_t> commands;
    sound.Adopt(
        7,
        [&](uint32_t handle, int32_t command) {
            EXPECT_EQ(handle, 7u);
            commands.push_back(command);
        },
        nullptr);
    sound.SetGain(0.5f);
    sound.SetGain(0.5f);
    sound.SetPitch(30.0f);
    // The 30 before was already limited to 10, so asking for 10 is no change and sends no second
    // command.
    sound.SetPitch(10.0f);
    sound.Pause();
    EXPECT_TRUE(sound.HasFlag(AudioSound::kPaused));
    sound.SetFlag(AudioSound::kLoop, true);
    // Stop clears the pause and loop flags along with sending its command. Setting kLoop sent
    // none, which is why four commands are expected.
    sound.Stop();
    EXPECT_FALSE(sound.HasFlag(AudioSound::kPaused));
    EXPECT_FALSE(sound.HasFlag(AudioSound::kLoop));
    EXPECT_EQ(commands, (std::vector<int32_t>{AudioSound::kGainChanged, AudioSound::kPitchChanged,
                                              AudioSound::kPause, AudioSound::kStop}));
}

TEST_F(AudioDeviceTest, PositionalRolloffFollowsTheDistance)
{
    device->SetListenerPosition(0.0f, 0.0f, 0.0f);
    // With a maximum of 300, a sound at 50, nearer than the reference distance of 100, gets 0.5,
    // one at 200 gets 0.75, and one past the maximum at 900 gets 2.75. A maximum equal to the
    // reference distance gives 1.
    const struct
    {
        float maximum;
        float distance;
        float rolloff;
    } cases[] = {{100.0f, 50.0f, 1.0f},
                 {300.0f, 200.0f, 0.75f},
                 {300.0f, 50.0f, 0.5f},
                 {300.0f, 900.0f, 2.75f}};
    for (const auto& c : cases)
    {
        const uint32_t handle = device->CreateSound(49, wav);
        AudioSound& sound = Sound(handle);
        sound.SetMaxDistance(c.maximum);
        sound.SetPosition(c.distance, 0.0f, 0.0f);
        // Distance and maximum are set before Play, so the values read below are those the source
        // starts with.
        sound.Play();
        const uint32_t source = SourceOf(handle);
        ASSERT_NE(source, 0u);
        EXPECT_FLOAT_EQ(SourceFloat(source, AL_ROLLOFF_FACTOR), c.rolloff)
            << "maximum " << c.maximum << ", distance " << c.distance;
        EXPECT_FLOAT_EQ(SourceFloat(source, AL_REFERENCE_DISTANCE), 100.0f);
        EXPECT_EQ(SourceInt(source, AL_SOURCE_RELATIVE), AL_FALSE);
        device->DestroySound(handle);
    }
}

TEST_F(AudioDeviceTest, SoundsOfOneWavShareTheirBufferUntilTheLastIsGone)
{
    const uint32_t first = device->CreateSound(16, wav);
    const uint32_t second = device->CreateSound(49, wav);
    const auto* a = dynamic_cast<OpenALSound*>(device->FindSound(first));
    const auto* b = dynamic_cast<OpenALSound*>(device->FindSound(second));
    ASSERT_TRUE(a && b);
    const uint32_t buffer = a->GetBuffer();
    EXPECT_EQ(b->GetBuffer(), buffer);
    // Only the buffer is shared; each sound keeps the flags it was created with.
    EXPECT_EQ(b->GetCreationFlags(), 49);
    EXPECT_EQ(BufferReferences::Count(buffer), 2);
    device->DestroySound(first);
    // The AL buffer outlives the first sound because one reference is left, and is deleted when
    // the count reaches zero.
    EXPECT_TRUE(alIsBuffer(buffer));
    EXPECT_EQ(BufferReferences::Count(buffer), 1);
    device->DestroySound(second);
    EXPECT_FALSE(alIsBuffer(buffer));

    // Streams never share: each Ogg sound decodes its file itself.
    const WString ogg = folder.Put("theme.ogg", soundwriter::OggTone({0.2}, 22050, 4000));
    const auto* x = dynamic_cast<OpenALSound*>(device->FindSound(device->CreateSound(64, ogg)));
    const auto* y = dynamic_cast<OpenALSound*>(device->FindSound(device->CreateSound(64, ogg)));
    ASSERT_TRUE(x && y);
    EXPECT_NE(x->GetStreamBuffers(), y->GetStreamBuffers());
}

TEST_F(AudioDeviceTest, APausedSoundResumesAtItsOffsetAndAStreamFromTheStart)
{
    // Each sound plays until the mixer has taken some of it; then the mixer stands still, so
    // that the offsets read after pausing and playing again do not move however slowly the
    // test runs.
    const uint32_t handle = device->CreateSound(16, wav);
    AudioSound& sound = Sound(handle);
    sound.Play();
    ASSERT_TRUE(WaitUntil([&] { return SourceInt(SourceOf(handle), AL_BYTE_OFFSET) > 0; }))
        << "the mixer never played the wav";
    device->PauseOutput(true);
    sound.Pause();
    // Pausing gives the slot away, so the offset has to be remembered by the sound itself. Play
    // then seeks whichever source it gets to that offset.
    const uint32_t offset = sound.GetByteOffset();
    EXPECT_GT(offset, 0u);
    EXPECT_EQ(device->FindSlotOf(handle), -1);
    sound.Play();
    EXPECT_EQ(static_cast<uint32_t>(SourceInt(SourceOf(handle), AL_BYTE_OFFSET)), offset);
    device->PauseOutput(false);

    // Asked to stream, a loaded WAV is not shared but streamed on its own.
    const uint32_t stream = device->CreateSound(64, wav);
    AudioSound& streamed = Sound(stream);
    ASSERT_TRUE(streamed.IsStreamed());
    streamed.Play();
    // Past its first buffer: processed, or already taken off the queue by the device's thread.
    ASSERT_TRUE(WaitUntil([&] {
        // Looks the source up again on each poll instead of keeping it from before the wait.
        const uint32_t playing = SourceOf(stream);
        return SourceInt(playing, AL_BUFFERS_PROCESSED) > 0 ||
               SourceInt(playing, AL_BUFFERS_QUEUED) < 4;
    })) << "the mixer never finished the stream's first buffer";
    device->PauseOutput(true);
    streamed.Pause();
    streamed.Play();
    // A fresh queue of four primed buffers, from the first byte on.
    const uint32_t source = SourceOf(stream);
    EXPECT_EQ(SourceInt(source, AL_BUFFERS_QUEUED), 4);
    EXPECT_EQ(SourceInt(source, AL_BUFFERS_PROCESSED), 0);
    EXPECT_EQ(SourceInt(source, AL_BYTE_OFFSET), 0);
    device->PauseOutput(false);
}

TEST_F(AudioDeviceTest, TheEndOfAStartedMusicIsReportedOnce)
{
    // Atomic because the device's own thread may report the end while the test reads the count.
    // Declared before the device so that it outlives the callback that refers to it.
    std::atomic<int> ended{0};
    auto withCallback = std::make_unique<OpenALDevice>();
    int window = 0;
    // Closes the fixture's device before the second one plays, so only one is open.
    device.reset();
    ASSERT_TRUE(withCallback->Init(&window, [&](int32_t code) {
        if (code == AudioDevice::kMusicEnded)
        {
            ++ended;
        }
    }));
    withCallback->AllocateSources(32);
    const WString clip = folder.Put("clip.wav", soundwriter::ToneWave(PcmLayout{}, 1000, 440.0));
    ASSERT_TRUE(withCallback->OpenMusic(clip));
    withCallback->UpdateStreams(); // opened, not started: no end yet
    EXPECT_EQ(ended, 0);
    // The clip lasts a few milliseconds: the mixer stands still until it is known to play.
    withCallback->PauseOutput(true);
    withCallback->PlayMusic();
    EXPECT_TRUE(withCallback->IsMusicPlaying());
    withCallback->PauseOutput(false);
    ASSERT_TRUE(WaitUntil([&] { return ended > 0; }, [&] { withCallback->UpdateStreams(); }))
        << "the end of the music was never reported";
    EXPECT_EQ(ended, 1);
    // A further update after the end must not report it again.
    withCallback->UpdateStreams();
    EXPECT_EQ(ended, 1);
    // Stopping resets both the music handle and its byte offset to 0.
    withCallback->StopMusic();
    EXPECT_EQ(withCallback->GetMusicHandle(), 0u);
    EXPECT_EQ(withCallback->GetMusicByteOffset(), 0u);
}
