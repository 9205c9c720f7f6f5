/*
 * Looks sounds up by handle at each use, so a handle whose sound is gone finds nothing instead of
 * dangling. CreateSound reads the file, then enters the sound in the table under m_lock with a
 * notifier that leads back to Command. A sound's own methods call that notifier while holding the
 * same lock, so it has to be recursive. ThreadLoop runs UpdateStreams beside the callers' thread
 * until StopThread ends it.
 */
#include "audio/AudioDevice.h"

#include <algorithm>
#include <chrono>

std::atomic<uint32_t> AudioDevice::s_handleCounter{0};

namespace {
constexpr auto kThreadPeriod = std::chrono::milliseconds(200);
} // namespace

AudioDevice::~AudioDevice()
{
    // The thread reaches the virtual Command through the sounds' notifiers, and the derived part
    // no longer exists here. An implementation therefore stops the thread in its own teardown, and
    // this call then finds nothing to join.
    StopThread();
}

void AudioDevice::StartThread()
{
    m_thread = std::thread([this] { ThreadLoop(); });
}

// Must not be called with m_lock held or from the event callback of a pass: the pass needs that
// lock to finish, and the thread cannot join itself.
void AudioDevice::StopThread()
{
    {
        std::lock_guard lock(m_wakeMutex);
        m_stopThread = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
    {
        m_thread.join();
    }
}

void AudioDevice::ThreadLoop()
{
    std::unique_lock wait(m_wakeMutex);
    // wait_for returns the predicate's value: false after a quiet period, which runs a pass, and
    // true once a stop is asked for, which ends the loop without waiting out the 200 ms.
    while (!m_wake.wait_for(wait, kThreadPeriod, [this] { return m_stopThread; }))
    {
        // The wake mutex is free during a pass, so StopThread can set its flag while streams are
        // being fed.
        wait.unlock();
        UpdateStreams();
        wait.lock();
    }
}

void AudioDevice::UpdateStreams()
{
    std::lock_guard lock(m_lock);
    for (size_t i = 0; i < m_slots.size(); ++i)
    {
        AudioSound* sound = FindSound(m_slots[i].sound);
        if (sound && sound->IsStreamed())
        {
            sound->UpdateStream();
        }
    }
    AudioSound* music = FindSound(m_musicHandle);
    if (music && music->IsStreamed())
    {
        music->UpdateStream();
        if (m_musicStarted && !music->IsPlaying())
        {
            // Cleared before the callback, so one run of the music is reported once and a
            // PlayMusic made inside the callback keeps its own flag. The callback runs with m_lock
            // held.
            m_musicStarted = false;
            if (m_callback)
            {
                m_callback(kMusicEnded);
            }
        }
    }
}

void AudioDevice::ReleaseSoundsAndSources()
{
    std::lock_guard lock(m_lock);
    // Sounds are stopped and destroyed while their sources still exist; the sources go afterwards.
    for (auto& [handle, sound] : m_sounds)
    {
        sound->Stop();
    }
    m_sounds.clear();
    m_musicHandle = 0;
    m_musicSlot.sound = 0;
    DeleteSource(m_musicSlot);
    for (SourceSlot& slot : m_slots)
    {
        DeleteSource(slot);
    }
    m_slots.clear();
}

// The file is loaded without m_lock, so a slow read does not hold up the update thread. The lock
// is taken only to number the sound and enter it in the table.
uint32_t AudioDevice::CreateSound(int32_t creationFlags, const WString& path)
{
    std::unique_ptr<AudioSound> sound;
    // A sound asked to stream gets a stream of its own: a shared whole buffer
    // would never report its end, which the music relies on.
    const uint32_t existing =
        (creationFlags & AudioSound::kStreamWav) == 0 ? FindSoundByPath(path) : 0;
    if (existing != 0)
    {
        sound = NewSharedSound(existing, creationFlags);
    }
    // Reached with no sound when nothing has this path yet or when the match is streamed and
    // cannot share a buffer; the file is then loaded afresh.
    if (!sound)
    {
        sound = NewSound();
        if (!sound->Load(path, creationFlags))
        {
            return 0;
        }
    }
    std::lock_guard lock(m_lock);
    // Counting before use makes the first handle 1, which leaves 0 to mean no sound.
    const uint32_t handle = ++s_handleCounter;
    sound->Adopt(
        handle, [this](uint32_t target, int32_t command) { Command(target, command); }, &m_lock);
    sound->SetGain(1.0f);
    m_sounds.emplace(handle, std::move(sound));
    return handle;
}

// The pointer is borrowed and lasts until the sound is destroyed, as growth of the table moves
// only the owning pointers. The lock is released on return, so a caller that must keep other
// threads from destroying the sound holds GetLock() around its use.
AudioSound* AudioDevice::FindSound(uint32_t handle)
{
    if (handle == 0)
    {
        return nullptr;
    }
    std::lock_guard lock(m_lock);
    const auto found = m_sounds.find(handle);
    return found == m_sounds.end() ? nullptr : found->second.get();
}

uint32_t AudioDevice::FindSoundByPath(const WString& path)
{
    std::lock_guard lock(m_lock);
    for (const auto& [handle, sound] : m_sounds)
    {
        if (sound->GetPath() == path)
        {
            return handle;
        }
    }
    return 0;
}

void AudioDevice::DestroySound(uint32_t handle)
{
    if (handle == 0)
    {
        return;
    }
    std::lock_guard lock(m_lock);
    const auto found = m_sounds.find(handle);
    if (found == m_sounds.end())
    {
        return;
    }
    AudioSound& sound = *found->second;
    // Asked before Stop, after which a speech cut short would look like one that had already
    // ended.
    if (sound.HasFlag(AudioSound::kSpeech) && !sound.IsPlaying() && m_callback)
    {
        m_callback(kStoppedSpeechDestroyed);
    }
    // Stopped while still in the table, so that Command can find the handle.
    sound.Stop();
    if (handle == m_musicHandle)
    {
        m_musicHandle = 0;
        m_musicSlot.sound = 0;
        m_musicStarted = false;
    }
    m_sounds.erase(found);
}

void AudioDevice::DestroyAllSounds()
{
    std::lock_guard lock(m_lock);
    std::unique_ptr<AudioSound> music;
    if (const auto found = m_sounds.find(m_musicHandle); found != m_sounds.end())
    {
        // The music is set aside and put back under its old handle, so m_musicHandle stays valid.
        music = std::move(found->second);
        m_sounds.erase(found);
    }
    for (auto& [handle, sound] : m_sounds)
    {
        sound->Stop();
    }
    m_sounds.clear();
    if (music)
    {
        m_sounds.emplace(m_musicHandle, std::move(music));
    }
}

// Returns the number of slots, not counting the music's source. With count 32 and 16 sources
// available, 15 slots are made and the sixteenth source goes to the music. The old sources are
// deleted even when the result is 0.
uint32_t AudioDevice::AllocateSources(uint32_t count)
{
    std::lock_guard lock(m_lock);
    DeleteSource(m_musicSlot);
    for (SourceSlot& slot : m_slots)
    {
        DeleteSource(slot);
    }
    m_slots.clear();
    const uint32_t maxSources = GetMaxSources();
    if (count == 0 || maxSources <= 1)
    {
        return 0;
    }
    const uint32_t made = std::min(count, maxSources - 1);
    m_slots.resize(made);
    for (SourceSlot& slot : m_slots)
    {
        CreateSource(slot);
    }
    CreateSource(m_musicSlot);
    m_musicSlot.sound = m_musicHandle;
    return made;
}

int32_t AudioDevice::FindFreeSlot()
{
    std::lock_guard lock(m_lock);
    for (size_t i = 1; i < m_slots.size(); ++i)
    {
        AudioSound* sound = FindSound(m_slots[i].sound);
        // A paused sound keeps its slot although it does not play. A slot that names a destroyed
        // sound counts as free.
        if (!sound || (!sound->HasFlag(AudioSound::kPaused) && !sound->IsPlaying()))
        {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

int32_t AudioDevice::FindSlotOf(uint32_t handle) const
{
    std::lock_guard lock(m_lock);
    for (size_t i = 0; i < m_slots.size(); ++i)
    {
        if (m_slots[i].sound == handle)
        {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

// The result is a copy, so a caller can change slots while walking it, but has to look each handle
// up again.
std::vector<uint32_t> AudioDevice::GetSlotSounds() const
{
    std::lock_guard lock(m_lock);
    std::vector<uint32_t> sounds;
    for (const SourceSlot& slot : m_slots)
    {
        sounds.push_back(slot.sound);
    }
    return sounds;
}

size_t AudioDevice::GetSlotCount() const
{
    std::lock_guard lock(m_lock);
    return m_slots.size();
}

bool AudioDevice::OpenMusic(const WString& path)
{
    StopMusic();
    const uint32_t handle = CreateSound(kMusicCreationFlags, path);
    std::lock_guard lock(m_lock);
    // A failed load stores 0 here, which leaves no music for PlayMusic to find.
    m_musicHandle = handle;
    m_musicSlot.sound = handle;
    return handle != 0;
}

void AudioDevice::PlayMusic()
{
    std::lock_guard lock(m_lock);
    if (AudioSound* music = FindSound(m_musicHandle))
    {
        music->Play();
        // Set under the same lock as the start, so the update thread cannot see a started flag
        // without playback and report an end.
        m_musicStarted = true;
    }
}

void AudioDevice::StopMusic()
{
    std::lock_guard lock(m_lock);
    DestroySound(m_musicHandle);
}

float AudioDevice::GetMusicGain()
{
    AudioSound* music = FindSound(GetMusicHandle());
    return music ? music->GetGain() : 0.0f;
}

void AudioDevice::SetMusicGain(float gain)
{
    if (AudioSound* music = FindSound(GetMusicHandle()))
    {
        music->SetGain(gain);
    }
}

bool AudioDevice::IsMusicPlaying()
{
    std::lock_guard lock(m_lock);
    AudioSound* music = FindSound(m_musicHandle);
    return music && m_musicSlot.source != 0 && music->IsPlaying();
}

uint32_t AudioDevice::GetMusicHandle() const
{
    std::lock_guard lock(m_lock);
    return m_musicHandle;
}
