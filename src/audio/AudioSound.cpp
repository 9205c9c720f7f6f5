/*
 * Stores what a sound should be like and passes each change on as a command. A setter takes the
 * lock, writes the field and calls the notifier, so the device can read the new value back through
 * the getters on the same thread while the lock is held. Before Adopt there is neither lock nor
 * notifier, and setters merely store.
 */
#include "audio/AudioSound.h"

#include "core/StringConvert.h"

#include <algorithm>

// Only the text after the last dot counts, in any case: "a.b.OGG" gives kOggFile. A path without a
// dot, or one that ends in a dot, is unknown.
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
    // The lock pointer comes first, so that the guard below already holds the device's lock while
    // the other fields change.
    m_lock = lock;
    const Guard guard = Lock();
    m_handle = handle;
    m_notifier = std::move(notifier);
}

// Writes without the lock, so it belongs before Adopt, when no other thread knows the sound.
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
    // The notifier returns nothing, so the answer comes back through SetPlayingAnswer during the
    // call. Starting from false makes a sound that gets no answer count as not playing.
    m_playing = false;
    Notify(kQueryPlaying);
    return m_playing;
}

void AudioSound::Play()
{
    const Guard guard = Lock();
    // The device is told before kPaused is cleared, so while it handles kPlay it can still tell a
    // resumed sound from a fresh one.
    Notify(kPlay);
    m_flags &= ~kPaused;
}

void AudioSound::Stop()
{
    const Guard guard = Lock();
    Notify(kStop);
    // The loop flag goes too, so a looping sound needs it set again before its next Play.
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
    // Clamping comes before the comparison: after a pitch of 25 is stored as 10, a request for 30
    // also becomes 10 and sends no command.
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
    // An unchanged gain sends nothing, which keeps the repeated music volume updates cheap.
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
    SetVector(m_position, x, y, z, kPositionChanged);
}

void AudioSound::SetVelocity(float x, float y, float z)
{
    SetVector(m_velocity, x, y, z, kVelocityChanged);
}

// All three components change under one lock, so the update thread cannot read a mix of old and
// new ones.
void AudioSound::SetVector(float (&vector)[3], float x, float y, float z, int32_t command)
{
    const Guard guard = Lock();
    vector[0] = x;
    vector[1] = y;
    vector[2] = z;
    Notify(command);
}

float AudioSound::GetPitch() const
{
    return ReadLocked(m_pitch);
}

float AudioSound::GetGain() const
{
    return ReadLocked(m_gain);
}

float AudioSound::GetMaxDistance() const
{
    return ReadLocked(m_maxDistance);
}

float AudioSound::GetMinDistance() const
{
    return ReadLocked(m_minDistance);
}

void AudioSound::GetPosition(float& x, float& y, float& z) const
{
    GetVector(m_position, x, y, z);
}

void AudioSound::GetVelocity(float& x, float& y, float& z) const
{
    GetVector(m_velocity, x, y, z);
}

void AudioSound::GetVector(const float (&vector)[3], float& x, float& y, float& z) const
{
    const Guard guard = Lock();
    x = vector[0];
    y = vector[1];
    z = vector[2];
}

bool AudioSound::HasFlag(uint8_t flag) const
{
    const Guard guard = Lock();
    return (m_flags & flag) != 0;
}

// Changes the stored bits only; no command tells the device, which sees the flag when it next
// looks.
void AudioSound::SetFlag(uint8_t flag, bool on)
{
    const Guard guard = Lock();
    m_flags = on ? (m_flags | flag) : (m_flags & ~flag);
}

uint32_t AudioSound::GetObjectId() const
{
    return ReadLocked(m_objectId);
}

void AudioSound::SetObjectId(uint32_t id)
{
    const Guard guard = Lock();
    m_objectId = id;
}

uint32_t AudioSound::GetByteOffset() const
{
    return ReadLocked(m_byteOffset);
}

void AudioSound::SetByteOffset(uint32_t offset)
{
    const Guard guard = Lock();
    m_byteOffset = offset;
}

// Meant to be called while IsPlaying waits on its kQueryPlaying command; the next query overwrites
// the value.
void AudioSound::SetPlayingAnswer(bool playing)
{
    const Guard guard = Lock();
    m_playing = playing;
}
