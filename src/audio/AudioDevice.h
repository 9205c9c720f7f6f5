#pragma once
// The layer between AudioSystem and OpenAL: owns every sound in a table keyed
// by sound handle, the sources (slot 0 for speech, the others for every other
// sound, one more for the music) and the update thread that keeps streamed
// sounds fed every 200 ms and reports the end of the music. The sound table,
// the slots and every sound's fields are used under one recursive lock, which
// the update thread takes for each pass.

#include "audio/AudioSound.h"
#include "audio/SourceSlot.h"
#include "core/Strings.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

class AudioDevice
{
public:
    // Event codes of the callback.
    static constexpr int32_t kMusicEnded = 1;
    static constexpr int32_t kStoppedSpeechDestroyed = 2;
    using EventCallback = std::function<void(int32_t code)>;

    static constexpr int32_t kMusicCreationFlags = 64;

    AudioDevice() = default;
    virtual ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    virtual void CreateSource(SourceSlot& slot) = 0;
    virtual void DeleteSource(SourceSlot& slot) = 0;
    virtual std::unique_ptr<AudioSound> NewSound() = 0;
    // A sound sharing the buffer of an existing non-streamed sound; null otherwise.
    virtual std::unique_ptr<AudioSound> NewSharedSound(uint32_t handle, int32_t creationFlags) = 0;
    // The window handle is not used; it is kept for the callers' sake.
    virtual bool Init(void* window, EventCallback callback) = 0;
    virtual void Shutdown() = 0;
    // Applies a sound's command to its source, under the lock.
    virtual void Command(uint32_t handle, int32_t command) = 0;
    virtual uint32_t GetMaxSources() const = 0;
    virtual void SetListenerVelocity(float x, float y, float z) = 0;
    virtual void SetListenerPosition(float x, float y, float z) = 0;
    virtual void SetListenerOrientation(float atX, float atY, float atZ, float upX, float upY,
                                        float upZ) = 0;
    // Positional sounds get the reference distance 1 / unit.
    virtual void SetDistanceUnit(float unit) = 0;
    virtual void SetDopplerFactor(float factor) = 0;
    virtual void SetMusicByteOffset(uint32_t offset) = 0;
    virtual uint32_t GetMusicByteOffset() = 0;
    virtual void PauseMusic(bool pause) = 0;
    // Halts or resumes the whole output, as when the window loses or gains the focus.
    virtual void PauseOutput(bool pause) = 0;
    bool IsOutputPaused() const { return m_outputPaused; }

    // Destroys the current music and makes a streamed sound of path the music.
    bool OpenMusic(const WString& path);
    void PlayMusic();
    // Destroys the music sound.
    void StopMusic();
    float GetMusicGain();
    void SetMusicGain(float gain);
    bool IsMusicPlaying();
    uint32_t GetMusicHandle() const;

    // A handle for a new sound of the file (sharing a loaded WAV's buffer); 0 on failure.
    uint32_t CreateSound(int32_t creationFlags, const WString& path);
    AudioSound* FindSound(uint32_t handle);
    uint32_t FindSoundByPath(const WString& path);
    void DestroySound(uint32_t handle);
    // Every sound but the music.
    void DestroyAllSounds();
    uint32_t AllocateSources(uint32_t count);
    // The first slot from 1 on that is free or whose sound no longer plays; -1 when none.
    int32_t FindFreeSlot();
    int32_t FindSlotOf(uint32_t handle) const;
    // The sounds that occupy the slots, in slot order.
    std::vector<uint32_t> GetSlotSounds() const;
    size_t GetSlotCount() const;

    // One pass of the update thread: stream updates of the sounds on sources
    // and of the music, and the music-ended event once a started music ran out.
    void UpdateStreams();

    std::recursive_mutex& GetLock() const { return m_lock; }

protected:
    // The update thread starts once the implementation is fully built.
    void StartThread();
    // Wakes the thread and waits until it has left its loop.
    void StopThread();
    // Destroys every sound and deletes every source; the thread must be gone.
    void ReleaseSoundsAndSources();

    mutable std::recursive_mutex m_lock;
    std::unordered_map<uint32_t, std::unique_ptr<AudioSound>> m_sounds;
    EventCallback m_callback;
    std::vector<SourceSlot> m_slots;
    SourceSlot m_musicSlot;
    uint32_t m_musicHandle = 0;
    bool m_musicStarted = false; // set by PlayMusic until the end is reported
    bool m_outputPaused = false;

private:
    void ThreadLoop();

    std::thread m_thread;
    std::mutex m_wakeMutex;
    std::condition_variable m_wake;
    bool m_stopThread = false;

    // Handles count up from 1 over the whole run.
    static std::atomic<uint32_t> s_handleCounter;
};
