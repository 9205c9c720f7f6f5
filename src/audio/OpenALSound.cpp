/*
 * Loads a sound file into OpenAL buffers and keeps streamed sounds supplied with data. Load picks
 * the WAV or Ogg path; a WAV becomes one whole buffer or a stream, and an Ogg file is always
 * streamed. For a stream, PrimeStream rewinds and fills the rotating buffers once, after which
 * FillStreamBuffer refills them one at a time through the shared staging block. Unload,
 * PrimeStream and FillStreamBuffer take the sound's lock because they touch the same buffers,
 * reader and staging block.
 */
#include "audio/OpenALSound.h"

#include "audio/BufferReferences.h"
#include "audio/SoundRefusal.h"

#include <AL/al.h>

OpenALSound::~OpenALSound()
{
    Unload();
}

void OpenALSound::Unload()
{
    // Held to the end, so that a refill cannot read the file or the staging block while they are
    // being torn down.
    const Guard guard = Lock();
    if (m_buffer != 0)
    {
        BufferReferences::Release(m_buffer);
        m_buffer = 0;
    }
    for (const uint32_t buffer : m_streamBuffers)
    {
        BufferReferences::Release(buffer);
    }
    // An empty list makes IsStreamed false, and an empty staging block makes a later
    // FillStreamBuffer return false instead of reading a closed file.
    m_streamBuffers.clear();
    m_staging.clear();
    m_staging.shrink_to_fit();
    m_wave.Close();
    m_ogg.Close();
}

bool OpenALSound::Load(const WString& path, int32_t creationFlags)
{
    SetFile(path, creationFlags);
    switch (GetFileKind())
    {
    case kWavFile:
        return LoadWave((creationFlags & kStreamWav) != 0);
    case kOggFile:
        return LoadOgg();
    default:
        return RefuseSoundFile(path, u"it is neither a WAV nor an Ogg Vorbis file");
    }
}

bool OpenALSound::ShareBufferOf(const OpenALSound& source, int32_t creationFlags)
{
    // A streamed sound has no single buffer to share: its buffers are overwritten as it plays.
    if (source.IsStreamed() || source.m_buffer == 0)
    {
        return false;
    }
    // This sound takes its own reference, so the buffer outlives whichever of the two sounds
    // unloads first.
    BufferReferences::Acquire(source.m_buffer);
    SetFile(source.GetPath(), creationFlags);
    m_buffer = source.m_buffer;
    m_format = source.m_format;
    return true;
}

bool OpenALSound::LoadWave(bool streamed)
{
    if (!m_wave.Open(GetPath()))
    {
        return false; // the reader said why
    }
    if (!m_wave.FindALFormat(m_format))
    {
        return RefuseSoundFile(GetPath(), u"OpenAL has no format for its channels and bits");
    }
    // Worked out for whole-buffer sounds too, so a zero block alignment refuses the file in both
    // modes.
    m_chunkSize = m_wave.QuarterSecondChunk();
    if (m_chunkSize == 0)
    {
        // No block alignment: the data cannot be cut into frames.
        return RefuseSoundFile(GetPath(), u"its block alignment is zero");
    }
    if (streamed)
    {
        if (!m_wave.SeekToData())
        {
            return RefuseSoundFile(GetPath(), u"its data cannot be read");
        }
        return CreateStreamBuffers();
    }
    std::vector<uint8_t> data;
    if (!m_wave.ReadAllData(data))
    {
        return RefuseSoundFile(GetPath(), u"its data cannot be read");
    }
    ALuint buffer = 0;
    // Clears an older error, so that the check below reports only on alGenBuffers.
    alGetError();
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR)
    {
        return RefuseSoundFile(GetPath(), u"OpenAL has no buffer for it");
    }
    // Recorded and counted before the upload: if OpenAL refuses the data, Unload still finds the
    // buffer and releases it.
    m_buffer = buffer;
    BufferReferences::Acquire(m_buffer);
    alBufferData(buffer, m_format, data.data(), static_cast<ALsizei>(data.size()),
                 static_cast<ALsizei>(m_wave.GetFormat().sampleRate));
    // Closes only the file; the parsed format stays readable. The error tested next is still that
    // of alBufferData.
    m_wave.Close();
    // OpenAL refuses data whose size or rate does not fit the format.
    if (alGetError() != AL_NO_ERROR)
    {
        return RefuseSoundFile(GetPath(), u"OpenAL refuses its data for its format");
    }
    return true;
}

uint32_t OpenALSound::OggChunkSize(int32_t channels, int32_t rate)
{
    if (rate <= 0)
    {
        return 0;
    }
    const auto r = static_cast<uint32_t>(rate);
    // A quarter second is rate * channels * 2 / 4 bytes, cut to frames of channels * 2 bytes. Mono
    // at 22050 gives 11025, rounded down to 11024; stereo at 44100 gives 44100, already a multiple
    // of 4.
    switch (channels)
    {
    case 1:
        return r / 2 - (r / 2) % 2;
    case 2:
        return r - r % 4;
    case 4:
        return 2 * r - (2 * r) % 8;
    case 6:
        return 3 * r - (3 * r) % 12;
    default:
        return 0;
    }
}

bool OpenALSound::LoadOgg()
{
    if (!m_ogg.Open(GetPath()))
    {
        return false; // the reader said why
    }
    const int32_t channels = m_ogg.GetChannels();
    const char* formatName = channels == 1   ? "AL_FORMAT_MONO16"
                             : channels == 2 ? "AL_FORMAT_STEREO16"
                             : channels == 4 ? "AL_FORMAT_QUAD16"
                             : channels == 6 ? "AL_FORMAT_51CHN16"
                                             : nullptr;
    m_chunkSize = OggChunkSize(channels, m_ogg.GetSampleRate());
    // alGetEnumValue gives 0 for a name the implementation does not know, so an unsupported layout
    // and an unlisted channel count end in the same refusal.
    m_format = formatName ? alGetEnumValue(formatName) : 0;
    if (m_chunkSize == 0 || m_format == 0)
    {
        m_ogg.Close();
        return RefuseSoundFile(GetPath(), u"OpenAL has no format for its channels and rate");
    }
    return CreateStreamBuffers();
}

bool OpenALSound::CreateStreamBuffers()
{
    ALuint buffers[kStreamBufferCount] = {};
    alGetError();
    alGenBuffers(kStreamBufferCount, buffers);
    if (alGetError() != AL_NO_ERROR)
    {
        return RefuseSoundFile(GetPath(), u"OpenAL has no stream buffers for it");
    }
    // The list is filled only once all the buffers exist, since a non-empty list is what marks the
    // sound as streamed.
    for (const ALuint buffer : buffers)
    {
        m_streamBuffers.push_back(buffer);
        BufferReferences::Acquire(buffer);
    }
    // m_chunkSize must be set by now; the staging block keeps this size until Unload.
    m_staging.resize(m_chunkSize);
    return true;
}

int32_t OpenALSound::SampleRate() const
{
    return GetFileKind() == kOggFile ? m_ogg.GetSampleRate()
                                     : static_cast<int32_t>(m_wave.GetFormat().sampleRate);
}

uint32_t OpenALSound::ReadStream(uint8_t* destination, uint32_t count)
{
    if (GetFileKind() == kOggFile)
    {
        m_ogg.Read(count, destination);
        return count;
    }
    return m_wave.ReadData(destination, count);
}

void OpenALSound::RewindStream()
{
    if (GetFileKind() == kOggFile)
    {
        m_ogg.Rewind();
    }
    else
    {
        m_wave.SeekToData();
    }
}

bool OpenALSound::FillStreamBuffer(uint32_t buffer)
{
    // PrimeStream calls this with the lock already held, so the lock has to allow the same thread
    // in twice.
    const Guard guard = Lock();
    if (m_staging.empty())
    {
        return false;
    }
    uint32_t read = ReadStream(m_staging.data(), m_chunkSize);
    if (HasFlag(kLoop) && read < m_chunkSize)
    {
        // A looping stream goes on with its start right after its end.
        RewindStream();
        // Wraps only once per fill: with 4000 bytes of WAV data and a chunk of 11024, the buffer
        // gets 8000 bytes.
        read += ReadStream(m_staging.data() + read, m_chunkSize - read);
    }
    m_lastFill = read;
    if (read == 0)
    {
        return false;
    }
    // Uploads only the bytes read, so the last buffer of a sound that does not loop may be shorter
    // than a chunk.
    alBufferData(buffer, m_format, m_staging.data(), static_cast<ALsizei>(read), SampleRate());
    return true;
}

int32_t OpenALSound::PrimeStream()
{
    const Guard guard = Lock();
    if (!IsStreamed())
    {
        return 0;
    }
    RewindStream();
    int32_t filled = 0;
    // A WAV stream of two and a half chunks without looping fills three buffers, the third by
    // half, and returns 3.
    for (const uint32_t buffer : m_streamBuffers)
    {
        if (!FillStreamBuffer(buffer))
        {
            break; // the data ran out: the later buffers stay empty
        }
        ++filled;
    }
    return filled;
}
