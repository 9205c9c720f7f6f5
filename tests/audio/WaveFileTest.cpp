/*
 * Checks the WAV reader with files built in memory chunk by chunk, then written to a temporary
 * folder and opened. The first test covers which files open and the reason logged for those that
 * do not, the second the OpenAL format chosen for a header, the third reading in pieces and the
 * size of a streaming chunk. Open comes first, and streamed reading also needs SeekToData before
 * ReadData.
 */
#include "audio/WaveFile.h"
#include "AudioTestSupport.h"
#include "support/CapturedLog.h"

#include <gtest/gtest.h>

namespace {
using soundwriter::Bytes;
using soundwriter::Chunk;
using soundwriter::PcmLayout;
using soundwriter::RiffWave;

const PcmLayout kMono16{1, 22050, 16};
const Bytes kSamples = soundwriter::Tone(kMono16, 64, 440.0, 0.5);

// Works on its own copy and drops bytes from the end. The cut must not be larger than the data,
// because the unsigned subtraction would wrap to a huge size.
Bytes Truncated(Bytes bytes, size_t cut)
{
    bytes.resize(bytes.size() - cut);
    return bytes;
}

Bytes WithFormat(const Bytes& format)
{
    return RiffWave({Chunk("fmt ", format), Chunk("data", kSamples)});
}
} // namespace

TEST(WaveFile, OpensWellFormedFilesAndRefusesDamagedOnes)
{
    // Three bytes make the chunk odd, so RIFF puts a pad byte after it. A reader that did not skip
    // the pad would look for the data chunk one byte too early.
    const Bytes odd = {1, 2, 3};
    const Bytes format50 = [] {
        Bytes format = soundwriter::ExtensibleFormat(kMono16, 4);
        // Pads an extensible format, normally 40 bytes, to 50. The reader is expected to turn down
        // this longer chunk and not just ignore the extra zeros.
        format.resize(50, 0);
        return format;
    }();
    const struct
    {
        const char* name;
        Bytes file;
        const char* refusal; // nullptr: the file opens
    } cases[] = {
        {"plain", WithFormat(soundwriter::PcmFormat(kMono16)), nullptr},
        {"odd chunk before the data, padded",
         RiffWave({Chunk("fmt ", soundwriter::PcmFormat(kMono16)), Chunk("LIST", odd),
                   Chunk("data", kSamples)}),
         nullptr},
        {"lower-case identifiers",
         [] {
             Bytes file = WithFormat(soundwriter::PcmFormat(kMono16));
             // Offsets 0 and 8 hold "RIFF" and "WAVE"; the four bytes between them are the length
             // and must stay as they are.
             for (const size_t at : {0, 8})
             {
                 for (size_t i = at; i < at + 4; ++i)
                 {
                     file[i] = static_cast<uint8_t>(std::tolower(file[i]));
                 }
             }
             return file;
         }(),
         nullptr},
        {"a 50-byte fmt", WithFormat(format50), "it has no PCM format chunk"},
        {"PCM fmt under 16 bytes", WithFormat(Truncated(soundwriter::PcmFormat(kMono16), 2)),
         "it has no PCM format chunk"},
        {"extensible fmt under 40 bytes",
         WithFormat(Truncated(soundwriter::ExtensibleFormat(kMono16, 4), 4)),
         "it has no PCM format chunk"},
        {"no data", RiffWave({Chunk("fmt ", soundwriter::PcmFormat(kMono16))}),
         "it has no sound data"},
        {"truncated inside the data", Truncated(WithFormat(soundwriter::PcmFormat(kMono16)), 10),
         "its data chunk runs past the end of the file"},
        {"data length beyond the file",
         RiffWave(
             {Chunk("fmt ", soundwriter::PcmFormat(kMono16)), Chunk("data", kSamples, 0x7FFFFFF0)}),
         "its data chunk runs past the end of the file"},
        {"unknown format tag",
         [] {
             Bytes format = soundwriter::PcmFormat(kMono16);
             // The first byte is the low half of the little-endian format tag, so the tag changes
             // from 1, PCM, to 3 while the rest of the chunk stays valid.
             format[0] = 3;
             return WithFormat(format);
         }(),
         "it has no PCM format chunk"},
        {"not RIFF", Bytes(40, 'x'), "it is not a RIFF WAVE file"},
        {"empty", Bytes(), "it is not a RIFF WAVE file"},
    };
    SoundFolder folder;
    for (const auto& c : cases)
    {
        // A new capture for each case keeps the expected log to one line, or to none for a file
        // that opens.
        const CapturedLog log;
        WaveFile wave;
        const WString path = folder.Put("case.wav", c.file);
        EXPECT_EQ(wave.Open(path), c.refusal == nullptr) << c.name;
        if (!c.refusal)
        {
            EXPECT_TRUE(log.debugs.empty()) << c.name;
            std::vector<uint8_t> data;
            EXPECT_TRUE(wave.ReadAllData(data)) << c.name;
            // Equality with the samples also shows that no header, padding or neighbouring chunk
            // got into the data.
            EXPECT_EQ(data, kSamples) << c.name;
            continue;
        }
        // One line names the file and the reason.
        EXPECT_EQ(log.debugs, std::vector<std::string>{"sound file \"" + ToUtf8(path) +
                                                       "\" refused: " + c.refusal})
            << c.name;
    }
    const CapturedLog log;
    WaveFile missing;
    EXPECT_FALSE(missing.Open(folder.Wide("missing.wav")));
    // An empty path fails as well and logs its own line, hence the count of two.
    EXPECT_FALSE(missing.Open(u""));
    ASSERT_EQ(log.debugs.size(), 2u);
    EXPECT_EQ(log.debugs[0], "sound file \"" + ToUtf8(folder.Wide("missing.wav")) +
                                 "\" refused: it cannot be opened");
}

TEST(WaveFile, FormatsByChannelsMaskAndBits)
{
    // A mask has one bit per speaker, and channel count and mask must agree: 51 is 3 + 48, front
    // and rear pairs, and gives quad with four channels but nothing with six. Without a mask, one,
    // two and four channels are accepted, while six are refused. The 8-bit formats found here are
    // plain mono and stereo.
    const struct
    {
        uint16_t channels;
        uint32_t mask; // 0: plain PCM
        uint16_t bits;
        const char* format;
    } cases[] = {
        {1, 0, 16, "AL_FORMAT_MONO16"},
        {1, 0, 8, "AL_FORMAT_MONO8"},
        {2, 0, 16, "AL_FORMAT_STEREO16"},
        {2, 0, 8, "AL_FORMAT_STEREO8"},
        {4, 0, 16, "AL_FORMAT_QUAD16"},
        {4, 0, 8, nullptr},
        {6, 0, 16, nullptr},
        {1, 4, 16, "AL_FORMAT_MONO16"},
        {2, 3, 16, "AL_FORMAT_STEREO16"},
        {2, 48, 16, "AL_FORMAT_REAR16"},
        {4, 51, 16, "AL_FORMAT_QUAD16"},
        {6, 63, 16, "AL_FORMAT_51CHN16"},
        {7, 319, 16, "AL_FORMAT_61CHN16"},
        {8, 1599, 16, "AL_FORMAT_71CHN16"},
        {2, 48, 8, nullptr},
        {6, 51, 16, nullptr},
        {2, 4, 16, nullptr},
    };
    SoundFolder folder;
    for (const auto& c : cases)
    {
        const PcmLayout layout{c.channels, 22050, c.bits};
        // Mask 0 selects the plain header, so a zero mask inside an extensible header is not
        // covered here.
        const Bytes format = c.mask == 0 ? soundwriter::PcmFormat(layout)
                                         : soundwriter::ExtensibleFormat(layout, c.mask);
        WaveFile wave;
        ASSERT_TRUE(wave.Open(folder.Put(
            "layout.wav", RiffWave({Chunk("fmt ", format),
                                    Chunk("data", soundwriter::Tone(layout, 8, 440.0, 0.5))}))));
        const char* name = wave.FindALFormatName();
        const std::string label = std::to_string(c.channels) + " channels, mask " +
                                  std::to_string(c.mask) + ", " + std::to_string(c.bits) + " bits";
        // Compares the text and takes two null pointers as equal, which is how the refused layouts
        // pass.
        EXPECT_STREQ(name, c.format) << label;
        int32_t value = 0;
        EXPECT_EQ(wave.FindALFormat(value), c.format != nullptr) << label;
        if (c.format)
        {
            // The number has to be the one OpenAL itself gives for the name.
            EXPECT_EQ(value, alGetEnumValue(c.format)) << label;
        }
    }
}

TEST(WaveFile, StreamedReadsStopAtTheDataEndAndChunksAreWholeBlocks)
{
    SoundFolder folder;
    const PcmLayout stereo{2, 22050, 16};
    const Bytes samples = soundwriter::Tone(stereo, 100, 440.0, 0.5);
    // A chunk after the data must never be read as samples.
    const Bytes file = RiffWave({Chunk("fmt ", soundwriter::PcmFormat(stereo)),
                                 Chunk("data", samples), Chunk("junk", Bytes(64, 0xEE))});
    WaveFile wave;
    ASSERT_TRUE(wave.Open(folder.Put("stream.wav", file)));
    ASSERT_TRUE(wave.SeekToData());
    Bytes read(1000, 0);
    EXPECT_EQ(wave.ReadData(read.data(), 300), 300u);
    // The data has 100 frames of 4 bytes, 400 in total. After the first 300 a request for 700 gets
    // the remaining 100, and the next read gives 0 although another chunk follows in the file.
    EXPECT_EQ(wave.ReadData(read.data() + 300, 700), samples.size() - 300);
    read.resize(samples.size());
    EXPECT_EQ(read, samples);
    EXPECT_EQ(wave.ReadData(read.data(), 10), 0u);
    // 22050 frames of 4 bytes a second: a quarter is 22050 bytes, cut to 22048.
    EXPECT_EQ(wave.QuarterSecondChunk(), 22048u);

    // An alignment of 0 gives 0, so callers must expect an empty chunk size. With 4, 22050 is cut
    // to 5512 * 4 = 22048. A block of 40000 is larger than a quarter second, so one whole block is
    // used.
    const struct
    {
        int32_t blockAlign;
        uint32_t chunk;
    } chunks[] = {{0, 0}, {4, 22048}, {40000, 40000}};
    for (const auto& c : chunks)
    {
        // The same object is opened again and again, so Open has to replace what it knew of the
        // file before.
        ASSERT_TRUE(wave.Open(folder.Put(
            "align.wav", RiffWave({Chunk("fmt ", soundwriter::PcmFormat(stereo, c.blockAlign)),
                                   Chunk("data", samples)}))));
        // A chunk that rounds down to nothing is one block.
        EXPECT_EQ(wave.QuarterSecondChunk(), c.chunk) << "block alignment " << c.blockAlign;
    }
}
