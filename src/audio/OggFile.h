#pragma once
// The Ogg Vorbis reader of a sound, over the vorbisfile library loaded at run
// time: 16-bit little-endian signed samples, with 5.1 streams reordered from
// the decoder's channel order to OpenAL's.

#include "core/Strings.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>

struct OggVorbis_File;

class OggFile
{
public:
    OggFile();
    ~OggFile();
    OggFile(const OggFile&) = delete;
    OggFile& operator=(const OggFile&) = delete;

    bool Open(const WString& path);
    void Close();
    // Reads up to count bytes; count gives back how many came. False when none did.
    bool Read(uint32_t& count, uint8_t* destination);
    bool Rewind();

    bool IsOpen() const { return m_open; }
    int32_t GetSampleRate() const { return m_sampleRate; }
    int32_t GetChannels() const { return m_channels; }

    // Reorders the complete 6-channel frames of 16-bit samples from front left,
    // centre, front right, rear left, rear right, LFE to front left, front
    // right, centre, LFE, rear left, rear right.
    static void ReorderSurround(uint8_t* data, size_t bytes);

private:
    static size_t ReadCallback(void* data, size_t size, size_t count, void* source);
    static int SeekCallback(void* source, int64_t offset, int whence);
    static int CloseCallback(void* source);
    static long TellCallback(void* source);

    int32_t m_sampleRate = 0;
    int32_t m_channels = 0;
    std::FILE* m_file = nullptr;
    std::unique_ptr<OggVorbis_File> m_decoder;
    bool m_open = false;
};
