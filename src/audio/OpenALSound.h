#pragma once
// A sound on OpenAL: a WAV file decoded whole into one buffer (shared by the
// sounds of that file through the buffer reference counts), or a WAV or Ogg
// Vorbis file streamed through four rotating quarter-second buffers.

#include "audio/AudioSound.h"
#include "audio/OggFile.h"
#include "audio/WaveFile.h"

#include <cstdint>
#include <vector>

class OpenALSound : public AudioSound
{
public:
    static constexpr int32_t kStreamBufferCount = 4;

    OpenALSound() = default;
    ~OpenALSound() override;

    void Unload() override;
    bool Load(const WString& path, int32_t creationFlags) override;
    bool IsStreamed() const override { return !m_streamBuffers.empty(); }

    // Takes another non-streamed sound's buffer instead of loading the file again.
    bool ShareBufferOf(const OpenALSound& source, int32_t creationFlags);

    // Refills one stream buffer; false when no bytes came.
    bool FillStreamBuffer(uint32_t buffer);
    // Rewinds the stream and fills the stream buffers in order; how many got data.
    int32_t PrimeStream();

    uint32_t GetBuffer() const { return m_buffer; }
    const std::vector<uint32_t>& GetStreamBuffers() const { return m_streamBuffers; }
    int32_t GetALFormat() const { return m_format; }
    uint32_t GetChunkSize() const { return m_chunkSize; }
    // What the last fill uploaded, up to the bytes it read.
    const std::vector<uint8_t>& GetStagingBlock() const { return m_staging; }
    uint32_t GetLastFillSize() const { return m_lastFill; }

    // The chunk size of an Ogg Vorbis stream: a quarter second of 16-bit samples
    // rounded down to whole frames; 0 for a channel count OpenAL cannot play.
    static uint32_t OggChunkSize(int32_t channels, int32_t rate);

private:
    bool LoadWave(bool streamed);
    bool LoadOgg();
    bool CreateStreamBuffers();
    uint32_t ReadStream(uint8_t* destination, uint32_t count);
    void RewindStream();
    int32_t SampleRate() const;

    WaveFile m_wave;
    OggFile m_ogg;
    uint32_t m_buffer = 0;
    int32_t m_format = 0;
    std::vector<uint32_t> m_streamBuffers;
    uint32_t m_chunkSize = 0;
    std::vector<uint8_t> m_staging;
    uint32_t m_lastFill = 0;
};
