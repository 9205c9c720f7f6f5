#pragma once
// Builds sound files byte by byte: RIFF/WAVE files from chunks (so a test can
// make a damaged one as easily as a sound one) and Ogg Vorbis files encoded
// with libvorbisenc. Everything is deterministic: the same call gives the
// same bytes. Used by the asset generator and the audio tests.

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace soundwriter {
using Bytes = std::vector<uint8_t>;

inline void PutU16(Bytes& bytes, uint32_t value)
{
    bytes.push_back(static_cast<uint8_t>(value));
    bytes.push_back(static_cast<uint8_t>(value >> 8));
}

inline void PutU32(Bytes& bytes, uint32_t value)
{
    PutU16(bytes, value & 0xFFFF);
    PutU16(bytes, value >> 16);
}

// A chunk with its header; length overrides the length field when not negative.
inline Bytes Chunk(const std::string& id, const Bytes& body, int64_t length = -1)
{
    Bytes bytes(id.begin(), id.end());
    PutU32(bytes, length < 0 ? static_cast<uint32_t>(body.size()) : static_cast<uint32_t>(length));
    bytes.insert(bytes.end(), body.begin(), body.end());
    if (body.size() % 2 == 1)
    {
        bytes.push_back(0); // the padding byte of an odd chunk
    }
    return bytes;
}

inline Bytes RiffWave(const std::vector<Bytes>& chunks)
{
    Bytes body = {'W', 'A', 'V', 'E'};
    for (const Bytes& chunk : chunks)
    {
        body.insert(body.end(), chunk.begin(), chunk.end());
    }
    Bytes bytes = {'R', 'I', 'F', 'F'};
    PutU32(bytes, static_cast<uint32_t>(body.size()));
    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
}

struct PcmLayout
{
    uint16_t channels = 1;
    uint32_t rate = 22050;
    uint16_t bits = 16;
    uint32_t blockAlignment() const { return channels * (bits / 8); }
};

// The 16 bytes of a plain PCM "fmt " chunk; blockAlign overrides when not negative.
inline Bytes PcmFormat(const PcmLayout& layout, int32_t blockAlign = -1)
{
    const uint32_t block =
        blockAlign < 0 ? layout.blockAlignment() : static_cast<uint32_t>(blockAlign);
    Bytes bytes;
    PutU16(bytes, 1);
    PutU16(bytes, layout.channels);
    PutU32(bytes, layout.rate);
    PutU32(bytes, layout.rate * layout.blockAlignment());
    PutU16(bytes, block);
    PutU16(bytes, layout.bits);
    return bytes;
}

// The 40 bytes of an extensible "fmt " chunk with a channel mask.
inline Bytes ExtensibleFormat(const PcmLayout& layout, uint32_t channelMask)
{
    Bytes bytes = PcmFormat(layout);
    bytes[0] = 0xFE;
    bytes[1] = 0xFF;
    PutU16(bytes, 22);
    PutU16(bytes, layout.bits);
    PutU32(bytes, channelMask);
    const uint8_t pcmGuid[16] = {1, 0, 0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71};
    bytes.insert(bytes.end(), pcmGuid, pcmGuid + 16);
    return bytes;
}

// frames of a sine tone, the same on every channel, as little-endian samples.
inline Bytes Tone(const PcmLayout& layout, uint32_t frames, double frequency, double amplitude)
{
    Bytes bytes;
    for (uint32_t i = 0; i < frames; ++i)
    {
        const double value = amplitude * std::sin(2.0 * M_PI * frequency * i / layout.rate);
        for (uint16_t c = 0; c < layout.channels; ++c)
        {
            if (layout.bits == 16)
            {
                PutU16(bytes, static_cast<uint16_t>(static_cast<int16_t>(value * 32767.0)));
            }
            else
            {
                bytes.push_back(static_cast<uint8_t>(128 + value * 127.0));
            }
        }
    }
    return bytes;
}

// A complete PCM WAV file of a tone.
inline Bytes ToneWave(const PcmLayout& layout, uint32_t frames, double frequency,
                      double amplitude = 0.5)
{
    return RiffWave({Chunk("fmt ", PcmFormat(layout)),
                     Chunk("data", Tone(layout, frames, frequency, amplitude))});
}

// An Ogg Vorbis file of frames of a 440 Hz tone, channel c at amplitudes[c]
// (in the encoder's channel order). Empty when the encoder refuses the layout.
inline Bytes OggTone(const std::vector<double>& amplitudes, long rate, uint32_t frames)
{
    const int channels = static_cast<int>(amplitudes.size());
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, rate, 0.4f) != 0)
    {
        vorbis_info_clear(&info);
        return {};
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1); // a fixed serial number keeps the bytes the same
    Bytes bytes;
    const auto append = [&bytes](const ogg_page& page) {
        bytes.insert(bytes.end(), page.header, page.header + page.header_len);
        bytes.insert(bytes.end(), page.body, page.body + page.body_len);
    };
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0)
    {
        append(page);
    }
    constexpr uint32_t kBlock = 1024;
    uint32_t written = 0;
    bool ended = false;
    while (!ended)
    {
        const uint32_t count = std::min(kBlock, frames - written);
        if (count > 0)
        {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            for (uint32_t i = 0; i < count; ++i)
            {
                const double wave = std::sin(2.0 * M_PI * 440.0 * (written + i) / rate);
                for (int c = 0; c < channels; ++c)
                {
                    buffer[c][i] = static_cast<float>(amplitudes[c] * wave);
                }
            }
            written += count;
        }
        vorbis_analysis_wrote(&dsp, static_cast<int>(count));
        while (vorbis_analysis_blockout(&dsp, &block) == 1)
        {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet))
            {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0)
                {
                    append(page);
                    ended = ogg_page_eos(&page) != 0;
                }
            }
        }
        if (count == 0 && !ended)
        {
            while (ogg_stream_flush(&stream, &page) != 0)
            {
                append(page);
                ended = ended || ogg_page_eos(&page) != 0;
            }
            ended = true;
        }
    }
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return bytes;
}
} // namespace soundwriter
