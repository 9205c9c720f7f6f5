#include "audio/AudioSound.h"

#include "core/StringConvert.h"

#include <algorithm>

int32_t AudioSound::FileKindOf(std::u16string_view path)
{
    const size_t dot = path.rfind(u'.');
    if (dot == std::u16string_view::npos)
    {
        return kUnknownFile;
    }
    const WString extension = ToLowerAscii(path.substr(dot + 1));
    if (extension == u"wav")
    {
        return kWavFile;
    }
    if (extension == u"ogg")
    {
        return kOggFile;
    }
    return extension == u"mp3" ? kMp3File : kUnknownFile;
}

void AudioSound::Adopt(uint32_t handle, Notifier notifier, std::recursive_mutex* lock)
{
    m_lock = lock;
    const Guard guard = Lock();
    m_handle = handle;
    m_notifier = std::move(notifier);
}

void AudioSound::SetFile(const WString& path, int32_t creationFlags)
{
    m_path = path;
    m_creationFlags = creationFlags;
    m_fileKind = FileKindOf(path);
}

void AudioSound::Notify(int32_t command)
{
    if (m_notifier)
    {
        m_notifier(m_handle, command);
    }
}

void AudioSound::UpdateStream()
{
    const Guard guard = Lock();
    if (IsStreamed())
    {
        Notify(kStreamUpdate);
    }
}

void AudioSound::UpdateRolloff()
{
    const Guard guard = Lock();
    Notify(kRolloffUpdate);
}

bool AudioSound::IsPlaying()
{
    const Guard guard = Lock();
    m_playing = false;
    Notify(kQueryPlaying);
    return m_playing;
}

void AudioSound::Play()
{
    const Guard guard = Lock();
    Notify(kPlay);
    m_flags &= ~kPaused;
}

void AudioSound::Stop()
{
    const Guard guard = Lock();
    Notify(kStop);
    m_flags &= ~(kPaused | kLoop);
}

void AudioSound::Pause()
{
    const Guard guard = Lock();
    Notify(kPause);
    m_flags |= kPaused;
}

void AudioSound::Rewind()
{
    const Guard guard = Lock();
    Notify(kRewind);
}

void AudioSound::SetPitch(float pitch)
{
    const Guard guard = Lock();
    pitch = std::clamp(pitch, 0.1f, 10.0f);
    if (pitch != m_pitch)
    {
        m_pitch = pitch;
        Notify(kPitchChanged);
    }
}

void AudioSound::SetGain(float gain)
{
    const Guard guard = Lock();
    if (gain != m_gain)
    {
        m_gain = gain;
        Notify(kGainChanged);
    }
}

void AudioSound::SetMaxDistance(float distance)
{
    const Guard guard = Lock();
    m_maxDistance = distance;
    Notify(kMaxDistanceChanged);
}

void AudioSound::SetMinDistance(float distance)
{
    const Guard guard = Lock();
    m_minDistance = distance;
    Notify(kMinDistanceChanged);
}

void AudioSound::SetPosition(float x, float y, float z)
{
    const Guard guard = Lock();
    m_position[0] = x;
    m_position[1] = y;
    m_position[2] = z;
    Notify(kPositionChanged);
}

void AudioSound::SetVelocity(float x, float y, float z)
{
    const Guard guard = Lock();
    m_velocity[0] = x;
    m_velocity[1] = y;
    m_velocity[2] = z;
    Notify(kVelocityChanged);
}

float AudioSound::GetPitch() const
{
    const Guard guard = Lock();
    return m_pitch;
}

float AudioSound::GetGain() const
{
    const Guard guard = Lock();
    return m_gain;
}

float AudioSound::GetMaxDistance() const
{
    const Guard guard = Lock();
    return m_maxDistance;
}

float AudioSound::GetMinDistance() const
{
    const Guard guard = Lock();
    return m_minDistance;
}

void AudioSound::GetPosition(float& x, float& y, float& z) const
{
    const Guard guard = Lock();
    x = m_position[0];
    y = m_position[1];
    z = m_position[2];
}

void AudioSound::GetVelocity(float& x, float& y, float& z) const
{
    const Guard guard = Lock();
    x = m_velocity[0];
    y = m_velocity[1];
    z = m_velocity[2];
}

bool AudioSound::HasFlag(uint8_t flag) const
{
    const Guard guard = Lock();
    return (m_flags & flag) != 0;
}

void AudioSound::SetFlag(uint8_t flag, bool on)
{
    const Guard guard = Lock();
    m_flags = on ? (m_flags | flag) : (m_flags & ~flag);
}

uint32_t AudioSound::GetObjectId() const
{
    const Guard guard = Lock();
    return m_objectId;
}

void AudioSound::SetObjectId(uint32_t id)
{
    const Guard guard = Lock();
    m_objectId = id;
}

uint32_t AudioSound::GetByteOffset() const
{
    const Guard guard = Lock();
    return m_byteOffset;
}

void AudioSound::SetByteOffset(uint32_t offset)
{
    const Guard guard = Lock();
    m_byteOffset = offset;
}

void AudioSound::SetPlayingAnswer(bool playing)
{
    const Guard guard = Lock();
    m_playing = playing;
}
