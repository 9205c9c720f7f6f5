#pragma once
// One playable sound: its file, gain, pitch, distances, position, velocity and
// runtime flags. A sound never drives an OpenAL source itself: it tells its
// device through the notifier what changed, and the device applies that to
// the source the sound occupies. Once a device has adopted a sound, every
// field is read and written under the device's lock, because the device's
// update thread uses the same sound.

#include "core/Strings.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <string_view>

class AudioSound
{
public:
    // Creation flags.
    static constexpr int32_t kPositional = 1 << 0;
    static constexpr int32_t kStreamWav = 1 << 6;
    // Runtime flags.
    static constexpr uint8_t kAudible = 1 << 0;
    static constexpr uint8_t kPaused = 1 << 1; // stopped with its byte offset remembered
    static constexpr uint8_t kLoop = 1 << 2;
    static constexpr uint8_t kKeep = 1 << 3; // plays on while the game is paused
    static constexpr uint8_t kSpeech = 1 << 4;
    // File kinds.
    static constexpr int32_t kUnknownFile = 0;
    static constexpr int32_t kWavFile = 1;
    static constexpr int32_t kOggFile = 2;
    static constexpr int32_t kMp3File = 3;

    // What the device is told about a sound.
    enum Command : int32_t
    {
        kPlay = 0,
        kStop,
        kPause,
        kQueryPlaying,
        kRewind,
        kGainChanged,
        kPitchChanged,
        kMinDistanceChanged,
        kMaxDistanceChanged,
        kPositionChanged,
        kVelocityChanged,
        kStreamUpdate,
        kRolloffUpdate,
    };
    using Notifier = std::function<void(uint32_t handle, int32_t command)>;

    AudioSound() = default;
    virtual ~AudioSound() = default;
    AudioSound(const AudioSound&) = delete;
    AudioSound& operator=(const AudioSound&) = delete;

    virtual void Unload() = 0;
    virtual bool Load(const WString& path, int32_t creationFlags) = 0;
    virtual bool IsStreamed() const { return false; }

    // The file kind of a path's extension.
    static int32_t FileKindOf(std::u16string_view path);

    // Called by the device when it takes the sound into its table.
    void Adopt(uint32_t handle, Notifier notifier, std::recursive_mutex* lock);

    void UpdateStream();
    void UpdateRolloff();
    bool IsPlaying();
    void Play();
    void Stop();
    void Pause();
    void Rewind();
    // Keeps the pitch within 0.1 to 10.
    void SetPitch(float pitch);
    void SetGain(float gain);
    void SetMaxDistance(float distance);
    void SetMinDistance(float distance);
    void SetPosition(float x, float y, float z);
    void SetVelocity(float x, float y, float z);

    float GetPitch() const;
    float GetGain() const;
    float GetMaxDistance() const;
    float GetMinDistance() const;
    void GetPosition(float& x, float& y, float& z) const;
    void GetVelocity(float& x, float& y, float& z) const;

    bool HasFlag(uint8_t flag) const;
    void SetFlag(uint8_t flag, bool on);
    uint32_t GetObjectId() const;
    void SetObjectId(uint32_t id);
    uint32_t GetByteOffset() const;
    void SetByteOffset(uint32_t offset);
    // The device's answer to the last playing query.
    void SetPlayingAnswer(bool playing);

    uint32_t GetHandle() const { return m_handle; }
    const WString& GetPath() const { return m_path; }
    int32_t GetFileKind() const { return m_fileKind; }
    int32_t GetCreationFlags() const { return m_creationFlags; }

protected:
    // Locks the device's lock once the sound has one.
    class Guard
    {
    public:
        explicit Guard(std::recursive_mutex* lock) : m_lock(lock)
        {
            if (m_lock)
            {
                m_lock->lock();
            }
        }
        ~Guard()
        {
            if (m_lock)
            {
                m_lock->unlock();
            }
        }
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;

    private:
        std::recursive_mutex* m_lock;
    };

    Guard Lock() const { return Guard(m_lock); }
    void Notify(int32_t command);
    void SetFile(const WString& path, int32_t creationFlags);

private:
    // Stores the vector under the lock and tells the device the command.
    void SetVector(float (&vector)[3], float x, float y, float z, int32_t command);
    void GetVector(const float (&vector)[3], float& x, float& y, float& z) const;
    template <typename T> T ReadLocked(const T& field) const
    {
        const Guard guard = Lock();
        return field;
    }

    uint8_t m_flags = 0;
    Notifier m_notifier;
    std::recursive_mutex* m_lock = nullptr;
    float m_position[3] = {0.0f, 0.0f, 0.0f};
    float m_velocity[3] = {0.0f, 0.0f, 0.0f};
    WString m_path;
    int32_t m_fileKind = kUnknownFile;
    int32_t m_creationFlags = 0;
    uint32_t m_handle = 0;
    float m_gain = 1.0f;
    float m_pitch = 1.0f;
    uint32_t m_objectId = 0;
    float m_minDistance = 0.0f;
    float m_maxDistance = 0.0f;
    uint32_t m_byteOffset = 0;
    bool m_playing = false;
};
