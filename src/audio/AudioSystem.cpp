/*
 * Turns a sound's name and folder into a file path through the index, has the device make a sound
 * of it, and decides in StartSound whether it plays, waits or stays silent. Sounds are passed
 * around as handles, with 0 for none. PlaySound leaves its sounds in m_transientSounds, where a
 * timer callback destroys them once they are over, while loops without a source wait in
 * m_pendingSounds. Two more timer callbacks drive the music with the listener and the update of
 * all sounds. Speech and single sounds lower m_musicFadeFloor, and it goes back to 1 when they
 * end.
 */
#include "audio/AudioSystem.h"

#include "app/events/EventCallback.h"
#include "app/events/EventSystem.h"
#include "audio/OpenALDevice.h"
#include "core/ErrorImpl.h"
#include "core/files/FolderRelations.h"
#include "objects/Config.h"
#include "park/ParkServices.h"
#include "park/ui/CameraSystemLink.h"

#include <algorithm>
#include <chrono>

namespace {
constexpr const char* kAudioLogSource = "Source\\Audio";

// A name's position is the index given to PlayOneShotSound: 0 is the mouse click and 8 the rain.
// Reordering the names changes which sound callers get.
constexpr const char16_t* kOneShotNames[AudioSystem::kOneShotCount] = {
    u"mouseclick", u"succeed",     u"failed",           u"objectivecompleted",
    u"photo",      u"buildobject", u"buildplant",       u"sell",
    u"rain",       u"thunder",     u"thunderaggressive"};

struct TimerStep
{
    // Release removes the callbacks by these same names, so a change here has to be made there as
    // well.
    const char* name;
    bool (AudioSystem::*method)(const EventData&);
    uint16_t interval;
    uint16_t level;
};

// A steady clock does not jump when the system time is set. The value wraps after about 49 days,
// but unsigned differences between two readings stay right across one wrap.
uint32_t SteadyMilliseconds()
{
    using namespace std::chrono;
    return static_cast<uint32_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

uint32_t ToPercent(float v)
{
    // The fraction is cut off: 0.756 becomes 75, and 0.005 becomes 0, which PlaySound takes as
    // muted.
    return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 100.0f);
}
} // namespace

AudioSystem::AudioSystem() : m_clock(&SteadyMilliseconds) {}

AudioSystem::~AudioSystem()
{
    Release();
}

// Folders have to be added before Initialize, which builds the index from them and fails when
// there are none. Release forgets them, so a new start needs them again.
void AudioSystem::AddAudioFolder(const WString& folder)
{
    if (!folder.empty())
    {
        m_audioFolders.insert(folder);
    }
}

void AudioSystem::ReadSettings()
{
    Config config(u"audiosettings", u".");
    bool found = false;
    const auto read = [&](std::string_view key, float& value) {
        // A missing key leaves the default from the fresh Settings in place.
        if (config.HasVariable<float>(key))
        {
            value = config.Get<float>(key, found, value);
        }
    };
    m_settings = Settings{};
    read("soundmindistance", m_settings.soundMinDistance);
    read("soundmaxdistance", m_settings.soundMaxDistance);
    read("environmentsoundminvolumeheight", m_settings.environmentMinVolumeHeight);
    read("environmentsoundmaxvolumeheight", m_settings.environmentMaxVolumeHeight);
    read("environmentsoundminvolumefactor", m_settings.environmentMinVolumeFactor);
    read("environmentsoundvolumefactor", m_settings.environmentVolumeFactor);
    // Keeps 0 <= minimum <= maximum: a minimum of 50 with a maximum of 20 gives 50 for both.
    m_settings.soundMinDistance = std::max(m_settings.soundMinDistance, 0.0f);
    m_settings.soundMaxDistance =
        std::max(m_settings.soundMaxDistance, m_settings.soundMinDistance);
}

bool AudioSystem::Initialize(void* window)
{
    // A repeated call succeeds without registering the timer callbacks twice.
    if (m_initialized)
    {
        return true;
    }
    if (!window || m_audioFolders.empty())
    {
        return false;
    }
    ReadSettings();
    m_index.Build(m_audioFolders, {SoundFileIndex::kCodecOgg, SoundFileIndex::kCodecWav});
    m_device = std::make_unique<OpenALDevice>();
    // The code for ended music arrives on the device's update thread, under its lock; the one for
    // a destroyed speech arrives on the thread that destroys it.
    if (!m_device->Init(window, [this](int32_t code) { OnDeviceEvent(code); }))
    {
        ERRORLOG().At(kAudioLogSource, __LINE__).Debug(u"Couldn't initialize audio module.");
        m_device.reset();
        return false;
    }
    static constexpr TimerStep kSteps[] = {
        {"AudioSystem::UpdateMusicAndCam", &AudioSystem::OnUpdateMusicAndCam, 2, 3},
        {"AudioSystem::UpdateAllSounds", &AudioSystem::OnUpdateAllSounds, 2, 0},
        {"AudioSystem::UpdateOneShotSounds", &AudioSystem::OnUpdateOneShotSounds, 25, 3},
    };
    for (const TimerStep& step : kSteps)
    {
        EVENTSYSTEM().AddCallback(
            step.name, std::make_unique<MethodEventCallback<AudioSystem>>(this, step.method),
            evtTimer, 0, 0, step.interval, step.level);
    }
    m_device->AllocateSources(kWantedSources);
    // Set before the table is made, because CreateSound returns 0 for every name until Ready()
    // holds.
    m_initialized = true;
    CreateOneShotTable();
    return true;
}

void AudioSystem::CreateOneShotTable()
{
    const WString folder = GetGuiRelation(u"sound");
    for (int32_t i = 0; i < kOneShotCount; ++i)
    {
        // A name without a usable file leaves handle 0, which PlayOneShotSound skips, and the
        // other entries are still made. These sounds are not in m_transientSounds, so they outlive
        // each playback and can be started again.
        m_oneShots[i] = OneShot{0.0f, CreateSound(kOneShotNames[i], folder, kInterfaceFlags)};
    }
}

void AudioSystem::Release()
{
    ClearAllSounds();
    m_musicState = kMusicFading;
    m_musicMode = kMusicIdle;
    // Remembered before the flag is cleared below; a second Release, such as the destructor's,
    // then has no callbacks to remove.
    const bool hadCallbacks = m_initialized;
    // The music, which ClearAllSounds leaves alive, goes with the device.
    m_device.reset();
    // At program end the event system may already be gone, and asking for it then is avoided.
    if (hadCallbacks && Singleton<EventSystem>::Exists())
    {
        for (const char* name : {"AudioSystem::UpdateMusicAndCam", "AudioSystem::UpdateAllSounds",
                                 "AudioSystem::UpdateOneShotSounds"})
        {
            EVENTSYSTEM().RemoveCallback(evtTimer, name);
        }
    }
    m_audioFolders.clear();
    m_index.Clear();
    ClearSoundLists();
    m_oneShots.fill(OneShot{});
    m_currentSpeech = 0;
    m_singleSound = 0;
    m_fade = MusicFade{};
    m_musicEnded = false;
    m_listenerValid = false;
    m_initialized = false;
    m_paused = false;
}

// Drops the sounds and lists but keeps the device, its music sound and the timer callbacks. The
// one-shot sounds were destroyed with the rest, so their table is made again.
void AudioSystem::Reset()
{
    ClearAllSounds();
    ClearSoundLists();
    m_listener = kNoListener;
    m_listenerValid = false;
    if (Ready())
    {
        CreateOneShotTable();
    }
}

void AudioSystem::ClearSoundLists()
{
    m_musicList.clear();
    m_environmentSounds.names.clear();
    m_underwaterSounds.names.clear();
    m_musicIndex = 0;
}

void AudioSystem::ClearAllSounds()
{
    if (m_device)
    {
        m_device->DestroyAllSounds();
    }
    m_objectSoundSets.clear();
    m_transientSounds.clear();
    m_pendingSounds.clear();
    m_currentSpeech = 0;
    m_singleSound = 0;
    // No speech or single sound is left to hold the music down.
    m_musicFadeFloor = 1.0f;
    m_environmentSounds.sound = 0;
    m_underwaterSounds.sound = 0;
    for (OneShot& entry : m_oneShots)
    {
        entry.sound = 0; // the device destroyed them with the rest
    }
}

void AudioSystem::PauseOutput(bool pause)
{
    if (Ready())
    {
        m_device->PauseOutput(pause);
    }
}

bool AudioSystem::OnUpdateMusicAndCam(const EventData&)
{
    UpdateMusicAndCam();
    return false;
}

bool AudioSystem::OnUpdateAllSounds(const EventData&)
{
    UpdateAllSounds();
    return false;
}

bool AudioSystem::OnUpdateOneShotSounds(const EventData&)
{
    UpdateOneShotSounds();
    return false;
}

void AudioSystem::UpdateMusicAndCam()
{
    if (!Ready())
    {
        return;
    }
    const float volume = StepMusic();
    UpdateListener();
    CameraSystemLink* cameras = PARKSERVICES().cameras;
    CameraSystemLink::CameraFrame frame;
    const bool hasCamera = cameras && cameras->GetCurrentCameraFrame(frame);
    // Without a camera the environment sounds are updated for height 0.
    UpdateEnvironmentSounds(hasCamera ? frame.translation.z : 0.0f);
    UpdateFade(volume);
}

void AudioSystem::UpdateListener()
{
    CameraSystemLink* cameras = PARKSERVICES().cameras;
    CameraSystemLink::CameraFrame frame;
    if (cameras && cameras->GetCurrentCameraFrame(frame))
    {
        m_listener = frame.translation;
        m_listenerValid = true;
        m_device->SetListenerOrientation(frame.direction.x, frame.direction.y, frame.direction.z,
                                         frame.up.x, frame.up.y, frame.up.z);
    }
    // Without a camera frame the last known position is sent again and the orientation stays as it
    // was. m_listenerValid becomes true only with a real frame, and StartSound plays nothing
    // before that.
    m_device->SetListenerPosition(m_listener.x, m_listener.y, m_listener.z);
}

// Sweeps m_transientSounds rather than the m_oneShots table. A sound stays while it plays or is
// paused; a finished one, or one the device no longer knows, is removed.
void AudioSystem::UpdateOneShotSounds()
{
    if (!Ready())
    {
        return;
    }
    for (auto it = m_transientSounds.begin(); it != m_transientSounds.end();)
    {
        AudioSound* sound = m_device->FindSound(*it);
        if (sound && (sound->IsPlaying() || sound->HasFlag(AudioSound::kPaused)))
        {
            ++it;
            continue;
        }
        if (*it == m_currentSpeech)
        {
            m_currentSpeech = 0;
            m_musicFadeFloor = 1.0f; // the music comes back once the speech is over
        }
        if (*it == m_singleSound)
        {
            m_singleSound = 0;
            // A speech that is still running keeps the music lowered.
            if (m_currentSpeech == 0)
            {
                m_musicFadeFloor = 1.0f;
            }
        }
        // For a finished speech this makes the device send kStoppedSpeechDestroyed.
        DestroySound(*it);
        it = m_transientSounds.erase(it);
    }
}

void AudioSystem::SetSoundVolume(float v)
{
    m_soundVolume = ToPercent(v);
    if (!Ready())
    {
        return;
    }
    for (const uint32_t handle : m_pendingSounds)
    {
        SetSoundGain(handle, v);
    }
    for (const uint32_t handle : m_device->GetSlotSounds())
    {
        AudioSound* sound = m_device->FindSound(handle);
        // Speech has a volume of its own, set by SetSpeechVolume.
        if (!sound || handle == m_currentSpeech)
        {
            continue;
        }
        sound->SetGain(v);
        // A loop turned down to 0 is paused and listed as pending instead of playing on unheard.
        if (v <= 0.0f && sound->HasFlag(AudioSound::kLoop))
        {
            AddPendingSound(handle);
            sound->Pause();
        }
    }
    // Has to follow the slot loop, which gave one-shot sounds on a source the plain volume. Here
    // each gets its own share back: an entry last played at 0.5 with v at 0.8 ends at 0.4.
    for (const OneShot& entry : m_oneShots)
    {
        SetSoundGain(entry.sound, entry.volume * v);
    }
    UpdateAllSounds();
}

void AudioSystem::SetSpeechVolume(float v)
{
    m_speechVolume = ToPercent(v);
    SetSoundGain(m_currentSpeech, v);
}

void AudioSystem::UpdateFade(float volume)
{
    if (Ready())
    {
        m_device->SetMusicGain(volume);
    }
}

// The new sound is not started, and it stays in the device's table until someone destroys its
// handle.
uint32_t AudioSystem::CreateSound(const WString& name, const WString& folder, int32_t creationFlags)
{
    if (!Ready())
    {
        return 0;
    }
    SoundFileEntry entry;
    if (!m_index.Find(name, folder, entry))
    {
        ERRORLOG()
            .At(kAudioLogSource, __LINE__)
            .Debug(u"sound \"#\" of folder \"#\" not played: no sound file has that name", name,
                   folder);
        return 0;
    }
    // The device logs why it refuses the file.
    return m_device->CreateSound(creationFlags, entry.path);
}

void AudioSystem::StartSound(uint32_t handle, bool loop, bool keep)
{
    if (!Ready() || !m_device->FindSound(handle))
    {
        return;
    }
    AudioSound* sound = m_device->FindSound(handle);
    sound->SetFlag(AudioSound::kKeep, keep);
    sound->SetFlag(AudioSound::kLoop, loop);
    // After a start or a Reset no listener position is known yet, so one is fetched now instead of
    // at the next timer call.
    if (!m_listenerValid)
    {
        UpdateMusicAndCam();
    }
    const bool speech = sound->HasFlag(AudioSound::kSpeech);
    // Speech has slot 0 to itself and needs only that slots exist; other sounds need a free one
    // from slot 1 on.
    const bool sourceFree = speech ? m_device->GetSlotCount() > 0 : m_device->FindFreeSlot() >= 0;
    if (!sourceFree)
    {
        // With no source free, a loop is remembered and paused. Any other sound is dropped: being
        // neither playing nor paused, it is removed by the next sweep if PlaySound made it.
        if (loop)
        {
            AddPendingSound(handle);
            sound->Pause();
        }
        return;
    }
    // While the game is paused only sounds marked keep begin to play. The others are put in the
    // paused state, which also protects them from the sweep.
    if ((keep || !m_paused) && m_listenerValid)
    {
        sound->Play();
    }
    else
    {
        sound->Pause();
    }
}

void AudioSystem::StopSound(uint32_t handle)
{
    // Taken off the list first, so a stopped loop is no longer listed as waiting for a source. The
    // sound itself survives and its handle stays usable.
    RemovePendingSound(handle);
    if (Ready())
    {
        if (AudioSound* sound = m_device->FindSound(handle))
        {
            sound->Stop();
        }
    }
}

void AudioSystem::DestroySound(uint32_t handle)
{
    RemovePendingSound(handle);
    if (Ready())
    {
        m_device->DestroySound(handle);
    }
}

void AudioSystem::SetSoundGain(uint32_t handle, float gain)
{
    if (!Ready())
    {
        return;
    }
    if (AudioSound* sound = m_device->FindSound(handle))
    {
        sound->SetGain(gain);
    }
}

void AudioSystem::PlayOneShotSound(int32_t index, bool loop, bool keep, float volume)
{
    if (!Ready() || index < 0 || index >= kOneShotCount || m_oneShots[index].sound == 0)
    {
        return;
    }
    OneShot& entry = m_oneShots[index];
    // Remembered so that SetSoundVolume can scale this entry later. With volume 0.5 and a sound
    // volume of 80 percent the gain is 0.4.
    entry.volume = volume;
    SetSoundGain(entry.sound, volume * static_cast<float>(m_soundVolume) * 0.01f);
    // A one-shot has a single sound, so playing it again restarts it instead of overlapping. The
    // stop clears kLoop, so it has to come before StartSound, which sets the flag anew.
    StopSound(entry.sound);
    StartSound(entry.sound, loop, keep);
}

uint32_t AudioSystem::GetOneShotSound(int32_t index) const
{
    return index >= 0 && index < kOneShotCount ? m_oneShots[index].sound : 0;
}

void AudioSystem::PlaySound(const WString& name, const WString& folder, int32_t kind, float volume)
{
    // At sound volume 0 plain and message sounds are not even loaded, while speech goes on because
    // it follows m_speechVolume.
    if (!Ready() || (m_soundVolume == 0 && (kind == kPlainSound || kind == kMessageSound)))
    {
        return;
    }
    const uint32_t handle = CreateSound(name, folder, kSoundFileFlags);
    AudioSound* sound = m_device->FindSound(handle);
    if (!sound)
    {
        return;
    }
    bool keep = false;
    if (kind == kPlainSound)
    {
        sound->SetGain(static_cast<float>(m_soundVolume) * 0.01f);
    }
    else if (kind == kMessageSound && volume != 1.0f)
    {
        sound->SetGain(volume);
    }
    else if (kind == kSpeechSound)
    {
        // Has to come before m_currentSpeech changes, or it would stop the new speech. It also
        // raises the music floor, which is lowered again below. The old speech's handle no longer
        // matches m_currentSpeech when the sweep removes it, so the music stays low.
        StopSpeech();
        // StartSound reads this flag to choose the speech slot, so it is set before the start.
        sound->SetFlag(AudioSound::kSpeech, true);
        sound->SetGain(static_cast<float>(m_speechVolume) * 0.01f);
        sound->SetFlag(AudioSound::kAudible, m_speechVolume != 0);
        m_currentSpeech = handle;
        m_musicFadeFloor = kSpeechMusicFloor;
        keep = true;
    }
    StartSound(handle, false, keep);
    // Listed even when StartSound found no source, so that the sweep destroys it.
    m_transientSounds.push_back(handle);
}

void AudioSystem::PlaySingleSound(const WString& name, const WString& folder)
{
    const size_t before = m_transientSounds.size();
    PlaySound(name, folder, kPlainSound, 1.0f);
    // PlaySound returns nothing; a list that has not grown shows that no sound was made, and the
    // music is then left alone.
    if (m_transientSounds.size() == before)
    {
        return;
    }
    m_singleSound = m_transientSounds.back();
    m_musicFadeFloor = kSingleSoundMusicFloor;
}

// m_currentSpeech keeps its handle until the sweep finds the stopped sound. With no speech the
// handle is 0 and nothing is stopped.
void AudioSystem::StopSpeech()
{
    StopSound(m_currentSpeech);
    m_musicFadeFloor = 1.0f;
}

bool AudioSystem::IsSpeechPlaying() const
{
    return IsSoundPlaying(m_currentSpeech);
}

// Asks the index alone, so it needs no device; an empty path means that no file matched.
WString AudioSystem::FindSoundFilePath(const WString& name, const WString& folder) const
{
    SoundFileEntry entry;
    return m_index.Find(name, folder, entry) ? entry.path : WString();
}

bool AudioSystem::SoundFileExists(const WString& name, const WString& folder) const
{
    return !FindSoundFilePath(name, folder).empty();
}

bool AudioSystem::IsActive() const
{
    return Ready();
}

bool AudioSystem::IsSoundPlaying(uint32_t handle) const
{
    AudioSound* sound = Ready() ? m_device->FindSound(handle) : nullptr;
    return sound && sound->IsPlaying();
}

bool AudioSystem::IsOneShotSoundPlaying(int32_t index) const
{
    return IsSoundPlaying(GetOneShotSound(index));
}

void AudioSystem::StopOneShotSound(int32_t index)
{
    StopSound(GetOneShotSound(index));
}

void AudioSystem::AddPendingSound(uint32_t handle)
{
    // Each handle is listed once at most, which RemovePendingSound relies on, as it erases just
    // the first match.
    if (std::find(m_pendingSounds.begin(), m_pendingSounds.end(), handle) == m_pendingSounds.end())
    {
        m_pendingSounds.push_back(handle);
    }
}

void AudioSystem::RemovePendingSound(uint32_t handle)
{
    const auto found = std::find(m_pendingSounds.begin(), m_pendingSounds.end(), handle);
    if (found != m_pendingSounds.end())
    {
        m_pendingSounds.erase(found);
    }
}
