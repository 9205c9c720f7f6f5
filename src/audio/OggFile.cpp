/*
 * Decodes an Ogg Vorbis file into 16-bit samples through four callbacks that let the vorbisfile
 * library work on the object's own file handle. Open closes what was open before, loads the
 * library, opens the file and then the decoder, and takes the sample rate and channel count from
 * the stream. Read and Rewind work only after that has succeeded. m_open records that the decoder
 * holds state which Close has to clear.
 */
#include "audio/OggFile.h"

#include "audio/SoundRefusal.h"
#include "audio/VorbisFileLibrary.h"
#include "platform/win32/FileSystem.h"

#include <array>
#include <cstring>

namespace {
constexpr int kSurroundChannels = 6;
constexpr size_t kSurroundFrameBytes = kSurroundChannels * sizeof(int16_t);
// For each output position, the decoder's channel that goes there.
constexpr std::array<int, kSurroundChannels> kSurroundSource = {0, 2, 1, 5, 3, 4};
} // namespace

OggFile::OggFile() = default;

OggFile::~OggFile()
{
    Close();
}

size_t OggFile::ReadCallback(void* data, size_t size, size_t count, void* source)
{
    auto* self = static_cast<OggFile*>(source);
    return self->m_file ? std::fread(data, size, count, self->m_file) : 0;
}

int OggFile::SeekCallback(void* source, int64_t offset, int whence)
{
    auto* self = static_cast<OggFile*>(source);
    return self->m_file ? std::fseek(self->m_file, static_cast<long>(offset), whence) : -1;
}

int OggFile::CloseCallback(void* source)
{
    auto* self = static_cast<OggFile*>(source);
    // The pointer is set to null after closing because Close calls this once more itself after the
    // library may already have done so; the second call then finds nothing to close.
    if (self->m_file)
    {
        std::fclose(self->m_file);
        self->m_file = nullptr;
    }
    return 0;
}

long OggFile::TellCallback(void* source)
{
    auto* self = static_cast<OggFile*>(source);
    return self->m_file ? std::ftell(self->m_file) : -1;
}

bool OggFile::Open(const WString& path)
{
    Close();
    VorbisFileLibrary& library = VorbisFileLibrary::Instance();
    if (!library.Load())
    {
        return RefuseSoundFile(path, u"the Ogg Vorbis decoder is not available");
    }
    if (path.empty() || !(m_file = _wfopen(path.c_str(), u"rb")))
    {
        return RefuseSoundFile(path, u"it cannot be opened");
    }
    m_decoder = std::make_unique<OggVorbis_File>();
    const ov_callbacks callbacks = {&ReadCallback, &SeekCallback, &CloseCallback, &TellCallback};
    // The object's address becomes the data source of every callback, so the object has to stay in
    // place while the decoder is open. On failure m_open is still false, so Close skips the
    // library's clear and closes the file directly.
    if (library.openCallbacks(this, m_decoder.get(), nullptr, 0, callbacks) != 0)
    {
        Close();
        return RefuseSoundFile(path, u"it is not an Ogg Vorbis stream");
    }
    m_open = true;
    const vorbis_info* info = library.info(m_decoder.get(), -1);
    if (!info)
    {
        Close();
        return RefuseSoundFile(path, u"its stream has no Vorbis header");
    }
    m_sampleRate = static_cast<int32_t>(info->rate);
    m_channels = info->channels;
    return true;
}

void OggFile::Close()
{
    VorbisFileLibrary& library = VorbisFileLibrary::Instance();
    if (m_open && library.clear)
    {
        // Clearing the decoder closes the file through the close callback.
        library.clear(m_decoder.get());
    }
    m_open = false;
    m_decoder.reset();
    CloseCallback(this);
    m_sampleRate = 0;
    m_channels = 0;
}

bool OggFile::Read(uint32_t& count, uint8_t* destination)
{
    VorbisFileLibrary& library = VorbisFileLibrary::Instance();
    const uint32_t wanted = count;
    count = 0;
    if (!m_open || !destination || !library.read)
    {
        return false;
    }
    // One decoder call may deliver less than was asked for, so the loop goes on until the request
    // is filled. Zero marks the end of the stream and a negative value an error; both end the
    // loop, and what was decoded before is kept.
    while (count < wanted)
    {
        int bitstream = 0;
        const long got = library.read(m_decoder.get(), reinterpret_cast<char*>(destination + count),
                                      static_cast<int>(wanted - count), 0, 2, 1, &bitstream);
        if (got <= 0)
        {
            break;
        }
        count += static_cast<uint32_t>(got);
    }
    if (m_channels == kSurroundChannels)
    {
        ReorderSurround(destination, count);
    }
    return count > 0;
}

bool OggFile::Rewind()
{
    VorbisFileLibrary& library = VorbisFileLibrary::Instance();
    return m_open && library.timeSeekLap && library.timeSeekLap(m_decoder.get(), 0.0) == 0;
}

void OggFile::ReorderSurround(uint8_t* data, size_t bytes)
{
    for (size_t at = 0; at + kSurroundFrameBytes <= bytes; at += kSurroundFrameBytes)
    {
        // The frame is copied first because output position 1 would otherwise overwrite the centre
        // sample that position 2 still needs. A frame is 12 bytes, so with 30 bytes the frames at
        // 0 and 12 are reordered and the last 6 bytes stay as they are.
        uint8_t frame[kSurroundFrameBytes];
        std::memcpy(frame, data + at, kSurroundFrameBytes);
        for (int channel = 0; channel < kSurroundChannels; ++channel)
        {
            std::memcpy(data + at + channel * sizeof(int16_t),
                        frame + kSurroundSource[channel] * sizeof(int16_t), sizeof(int16_t));
        }
    }
}
