/*
 * Checks Ogg Vorbis decoding and the streaming built on it. OggFile is opened directly to look at
 * decoded bytes, while OpenALSound and the device are used for refusals and chunk filling. The
 * input files are encoded or assembled by the tests themselves, so the expected levels and sample
 * values are known. Sizes are in bytes of interleaved 16-bit samples. Tests that load an
 * OpenALSound open a null device first, since OpenAL calls need a current context.
 */
#include "audio/OggFile.h"
#include "AudioTestSupport.h"
#include "audio/OpenALSound.h"
#include "audio/VorbisFileLibrary.h"
#include "support/CapturedLog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {
// The mean magnitude of each channel of interleaved 16-bit frames.
std::vector<double> ChannelLevels(const std::vector<uint8_t>& bytes, int channels)
{
    std::vector<double> sums(channels, 0.0);
    // An incomplete frame at the end is left out by the division. There must be at least one whole
    // frame, because the sums are divided by this count.
    const size_t frames = bytes.size() / (2 * channels);
    for (size_t f = 0; f < frames; ++f)
    {
        for (int c = 0; c < channels; ++c)
        {
            const size_t at = (f * channels + c) * 2;
            // Joins the little-endian bytes, and the cast brings back the sign: FF FF is 65535 and
            // becomes -1.
            const auto sample = static_cast<int16_t>(bytes[at] | (bytes[at + 1] << 8));
            sums[c] += std::abs(sample) / 32767.0;
        }
    }
    for (double& sum : sums)
    {
        sum /= static_cast<double>(frames);
    }
    return sums;
}
} // namespace

TEST(OggFile, ChunkSizesAreAQuarterSecondOfWholeFrames)
{
    // A quarter of 22050 frames is 5512 whole frames, and a frame has 2 bytes per channel: 5512 *
    // 2 = 11024 for mono, 5512 * 12 = 66144 for six channels. Three and eight channels give 0,
    // which marks them as unplayable here.
    const struct
    {
        int32_t channels;
        uint32_t chunk;
    } cases[] = {{1, 11024}, {2, 22048}, {4, 44096}, {6, 66144}, {3, 0}, {8, 0}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(OpenALSound::OggChunkSize(c.channels, 22050), c.chunk)
            << c.channels << " channels";
    }
}

TEST(OggFile, SurroundFramesComeOutInOpenALOrder)
{
    SoundFolder folder;
    // Encoder order: front left, centre, front right, rear left, rear right, LFE.
    const std::vector<double> amplitudes = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6};
    OggFile ogg;
    ASSERT_TRUE(
        ogg.Open(folder.Put("surround.ogg", soundwriter::OggTone(amplitudes, 22050, 22050))));
    EXPECT_EQ(ogg.GetChannels(), 6);
    EXPECT_EQ(ogg.GetSampleRate(), 22050);
    // Room for 30000 frames of 12 bytes, more than the 22050 in the file, so that the read has to
    // stop at the end of the stream by itself.
    std::vector<uint8_t> bytes(12 * 30000);
    // Goes in as the room in the buffer and comes back as the number of bytes decoded.
    uint32_t count = static_cast<uint32_t>(bytes.size());
    ASSERT_TRUE(ogg.Read(count, bytes.data()));
    ASSERT_EQ(count, 12u * 22050u); // every frame, and no more
    // Cuts off the unused zeros, which would otherwise pull down the mean of each channel.
    bytes.resize(count);
    const std::vector<double> levels = ChannelLevels(bytes, 6);
    // Front left, front right, centre, LFE, rear left, rear right.
    const double expected[] = {0.1, 0.3, 0.2, 0.6, 0.4, 0.5};
    for (int c = 0; c < 6; ++c)
    {
        // A sine's mean magnitude is 2/pi of its amplitude.
        EXPECT_NEAR(levels[c], expected[c] * 2.0 / M_PI, 0.03) << "output channel " << c;
    }
    // Past the end nothing more comes; a rewind starts the stream again.
    count = 1000;
    EXPECT_FALSE(ogg.Read(count, bytes.data()));
    EXPECT_EQ(count, 0u);
    ASSERT_TRUE(ogg.Rewind());
    count = 1200;
    EXPECT_TRUE(ogg.Read(count, bytes.data()));
    EXPECT_EQ(count, 1200u);
}

TEST(OggFile, ReorderLeavesAnIncompleteFrameAlone)
{
    std::vector<uint8_t> data;
    // Eight samples are one frame of six and two left over. The frame 0 1 2 3 4 5 becomes 0 2 1 5
    // 3 4, while 6 and 7 stay in place because their frame is not complete.
    for (int16_t v : {0, 1, 2, 3, 4, 5, 6, 7})
    {
        data.push_back(static_cast<uint8_t>(v));
        data.push_back(0);
    }
    OggFile::ReorderSurround(data.data(), data.size());
    const std::vector<uint8_t> expected = {0, 0, 2, 0, 1, 0, 5, 0, 3, 0, 4, 0, 6, 0, 7, 0};
    EXPECT_EQ(data, expected);
}

TEST(OggFile, UnplayableChannelCountsAndDamagedFilesFail)
{
    SoundFolder folder;
    const auto device = OpenNullDevice();
    ASSERT_TRUE(device);
    // The first file is a valid stream and fails for its three channels. The other two hold the
    // same bytes and differ in name, so the extension decides which reason is given.
    const struct
    {
        const char* name;
        soundwriter::Bytes file;
        const char* refusal;
    } refused[] = {
        {"three.ogg", soundwriter::OggTone({0.1, 0.2, 0.3}, 22050, 4000),
         "OpenAL has no format for its channels and rate"},
        {"garbage.ogg", soundwriter::Bytes(500, 'O'), "it is not an Ogg Vorbis stream"},
        {"song.mp3", soundwriter::Bytes(500, 'O'), "it is neither a WAV nor an Ogg Vorbis file"},
    };
    for (const auto& c : refused)
    {
        const CapturedLog log;
        const WString path = folder.Put(c.name, c.file);
        OpenALSound sound;
        EXPECT_FALSE(sound.Load(path, 64)) << c.name;
        EXPECT_EQ(log.debugs, std::vector<std::string>{"sound file \"" + ToUtf8(path) +
                                                       "\" refused: " + c.refusal})
            << c.name;
    }
    OpenALSound stereo;
    ASSERT_TRUE(
        stereo.Load(folder.Put("stereo.ogg", soundwriter::OggTone({0.2, 0.2}, 22050, 4000)), 64));
    EXPECT_TRUE(stereo.IsStreamed());
    EXPECT_EQ(stereo.GetChunkSize(), 22048u);
    EXPECT_EQ(stereo.GetALFormat(), AL_FORMAT_STEREO16);
}

TEST(OggFile, WithoutTheLibraryOggFailsAndWavStillPlays)
{
    SoundFolder folder;
    const WString ogg = folder.Put("theme.ogg", soundwriter::OggTone({0.2}, 22050, 4000));
    const WString wav =
        folder.Put("click.wav", soundwriter::ToneWave(soundwriter::PcmLayout{}, 2000, 440.0));
    VorbisFileLibrary& library = VorbisFileLibrary::Instance();
    // The library object is shared by the whole program. It is unloaded before the name changes,
    // as a decoder that is already loaded would go on serving Ogg files.
    library.Unload();
    library.SetLibraryName("libvorbisfile-missing.so.3");
    const auto device = OpenNullDevice();
    ASSERT_TRUE(device);
    const CapturedLog log;
    EXPECT_EQ(device->CreateSound(64, ogg), 0u);
    EXPECT_TRUE(log.debugs == std::vector<std::string>{"sound file \"" + ToUtf8(ogg) +
                                                       "\" refused: the Ogg Vorbis decoder is "
                                                       "not available"});
    // WAV files do not go through the decoder, so this sound is created and plays while the
    // library is missing.
    const uint32_t click = device->CreateSound(16, wav);
    ASSERT_NE(click, 0u);
    device->FindSound(click)->Play();
    EXPECT_TRUE(device->FindSound(click)->IsPlaying());
    // A later Ogg file tries the library again.
    library.SetLibraryName(VorbisFileLibrary::kDefaultName);
    // The earlier failure is not remembered: creating the sound loads the library by its new name.
    // Putting the default name back also matters for tests that run later in the same program.
    EXPECT_NE(device->CreateSound(64, ogg), 0u);
    EXPECT_TRUE(library.IsLoaded());
}

TEST(OggFile, ALoopingClipShorterThanAChunkGoesOnWithItsStart)
{
    SoundFolder folder;
    // 3000 frames numbered 0 to 2999 in a mono 16-bit stream: 6000 bytes of an 11024-byte chunk.
    soundwriter::Bytes samples;
    // Each sample holds its own frame number, so a value in the staging block tells which frame
    // was copied there.
    for (uint32_t i = 0; i < 3000; ++i)
    {
        soundwriter::PutU16(samples, i);
    }
    const soundwriter::PcmLayout mono{};
    const WString path = folder.Put(
        "ramp.wav", soundwriter::RiffWave({soundwriter::Chunk("fmt ", soundwriter::PcmFormat(mono)),
                                           soundwriter::Chunk("data", samples)}));
    const auto device = OpenNullDevice();
    ASSERT_TRUE(device);
    OpenALSound sound;
    ASSERT_TRUE(sound.Load(path, 64));
    ASSERT_EQ(sound.GetChunkSize(), 11024u);
    sound.SetFlag(AudioSound::kLoop, true);
    // Gives the 16-bit value at a byte offset of the last filled block. The offset must be even to
    // hit the start of a sample.
    const auto frameAt = [&](uint32_t byte) {
        const auto& block = sound.GetStagingBlock();
        return block[byte] | (block[byte + 1] << 8);
    };
    const uint32_t buffer = sound.GetStreamBuffers()[0];
    // The clip fills 6000 bytes, and the remaining 5024 come from its start again, which is 2512
    // frames. The buffer is not queued on a source, so the test can fill it twice.
    ASSERT_TRUE(sound.FillStreamBuffer(buffer));
    EXPECT_EQ(sound.GetLastFillSize(), 11024u);
    EXPECT_EQ(frameAt(5998), 2999);
    EXPECT_EQ(frameAt(6000), 0);
    // The next buffer begins where the last one ended: the clip's end, then its start.
    ASSERT_TRUE(sound.FillStreamBuffer(buffer));
    // Frames 2512 to 2999 are 488 frames or 976 bytes, then the whole clip follows. The fill ends
    // there at 6976 bytes, short of a full chunk: it goes back to the start once.
    EXPECT_EQ(frameAt(0), 2512);
    EXPECT_EQ(frameAt(976), 0);
    EXPECT_EQ(sound.GetLastFillSize(), 976u + 6000u);
    // Without the loop the stream ends with the data.
    sound.SetFlag(AudioSound::kLoop, false);
    // The 6000 bytes fit into one chunk, so a second buffer gets nothing. The last fill stopped at
    // the clip's end, so the result of 1 also shows that priming begins at the start of the data.
    EXPECT_EQ(sound.PrimeStream(), 1);
}
