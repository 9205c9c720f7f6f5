#pragma once
// The game's one audio service: owns the audio device, keeps the music, sound
// and speech volumes, moves the listener with the current camera, plays the
// eleven interface sounds and sound files on request, keeps the sounds of game
// objects, plays the music list and the environment sounds, and stores the
// level's music and environment lists. Before a successful Initialize (or
// under "noaudio") every operation does nothing and answers 0, null or false.

#include "audio/ObjectSoundSet.h"
#include "audio/SoundFileIndex.h"
#include "core/Strings.h"
#include "engine/main/math/NiPoint3.h"
#include "park/ui/AudioSystemLink.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

class AudioDevice;
class AudioSound;
struct EventData;
class XMLDocument;

class AudioSystem : public AudioSystemLink
{
public:
    static constexpr int32_t kOneShotCount = 11;
    static constexpr int32_t kWantedSources = 32;
    static constexpr int32_t kMaxMusicEntries = 70;
    // Creation flags of the sounds it makes.
    static constexpr int32_t kInterfaceFlags = 16;
    static constexpr int32_t kObjectFlags = 49;
    static constexpr int32_t kMorphingObjectFlags = 51;
    static constexpr int32_t kSoundFileFlags = 80;
    // Music states and modes.
    static constexpr int32_t kMusicIdle = 0;
    static constexpr int32_t kMusicRandom = 1;
    static constexpr int32_t kMusicSequential = 2;
    static constexpr int32_t kMusicSingleTitle = 3; // a mode only: the current title again
    static constexpr int32_t kMusicFading = 4;
    // The share of the music volume left while speech plays.
    static constexpr float kSpeechMusicFloor = 0.5f;
    // The share of the music volume left while a single sound plays.
    static constexpr float kSingleSoundMusicFloor = 0.1f;
    // Where the listener stands before a camera was seen.
    static inline const NiPoint3 kNoListener{-100000.0f, -100000.0f, -100000.0f};

    // Milliseconds of a steady clock; tests give their own.
    using Clock = std::function<uint32_t()>;

    struct Settings
    {
        float soundMinDistance = 120.0f;
        float soundMaxDistance = 3400.0f;
        float environmentMinVolumeHeight = 3000.0f;
        float environmentMaxVolumeHeight = 1500.0f;
        float environmentMinVolumeFactor = 0.25f;
        float environmentVolumeFactor = 1.0f;
    };

    // A list of sounds to pick from and the one picked and playing (0 for none).
    struct SoundChoice
    {
        WStringList names;
        uint32_t sound = 0;
    };

    AudioSystem();
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // Lifecycle.
    void AddAudioFolder(const WString& folder);
    bool Initialize(void* window);
    void Release();
    void Reset();
    // A level is created or loaded: every sound and list of the last one goes.
    void ResetLevel() override { Reset(); }
    void ClearAllSounds();
    void SetClock(Clock clock) { m_clock = std::move(clock); }
    void SetCameraDepthBelowWater(float depth) override { m_cameraDepthBelowWater = depth; }
    // Halts the output while the window is in the background.
    void PauseOutput(bool pause);

    // Timer steps.
    void UpdateMusicAndCam();
    void UpdateAllSounds();
    void UpdateOneShotSounds();

    // Volumes; v runs from 0 to 1, the stored volumes are whole percentages.
    void SetMusicVolume(uint32_t percent) { m_musicVolume = std::min(percent, 100u); }
    void SetSoundVolume(float v);
    void SetSpeechVolume(float v);
    void UpdateFade(float volume);
    uint32_t GetMusicVolume() const { return m_musicVolume; }
    uint32_t GetSoundVolume() const { return m_soundVolume; }
    uint32_t GetSpeechVolume() const { return m_speechVolume; }

    // Sounds.
    uint32_t CreateSound(const WString& name, const WString& folder, int32_t creationFlags);
    void StartSound(uint32_t handle, bool loop, bool keep);
    void StopSound(uint32_t handle) override;
    void DestroySound(uint32_t handle);
    void SetSoundGain(uint32_t handle, float gain);
    void PlayOneShotSound(int32_t index, bool loop, bool keep, float volume) override;
    void PlaySound(const WString& name, const WString& folder, int32_t kind, float volume);
    WString FindSoundFilePath(const WString& name, const WString& folder) const;
    bool SoundFileExists(const WString& name, const WString& folder) const override;
    uint32_t GetCurrentSpeech() const { return m_currentSpeech; }
    uint32_t GetOneShotSound(int32_t index) const;

    // Music and environment sounds.
    bool PlayMusicEntry(bool fade, uint32_t index, bool continuous);
    // Plays one title in mode 3: it starts again each time it ends.
    bool PlayMusicTitle(const WString& name, const WString& folder);
    uint32_t NextMusicIndex(bool shuffle);
    bool StopMusic(bool fade);
    void SetMusicList(const WStringList& list) override;
    uint32_t GetMusicList(WStringList& out) const override;
    void PlayNextMusic() override;
    void PlaySingleSound(const WString& name, const WString& folder) override;
    void GetOfferedMusic(WStringList& out) const override;
    void GetOfferedEnvironmentSounds(WStringList& out) const override;
    void SetEnvironmentSounds(const WStringList& list) override;
    uint32_t GetEnvironmentSounds(WStringList& out) const override;
    uint32_t GetUnderwaterSounds(WStringList& out) const;
    void UpdateEnvironmentSounds(float cameraHeight);
    // The environment volume factor at a camera height.
    float EnvironmentHeightFactor(float height) const;
    bool Load(XMLDocument& reader, int32_t version);
    void Save(XMLDocument& writer);
    int32_t GetMusicState() const { return m_musicState; }
    int32_t GetMusicMode() const { return m_musicMode; }
    // The developer actions steer the music by hand through these.
    void SetMusicState(int32_t state) { m_musicState = state; }
    void SetMusicMode(int32_t mode) { m_musicMode = mode; }
    // The title of mode 3 and its folder.
    void GetMusicTitle(WString& name, WString& folder) const;
    // Makes the named file the device's music, at its start, without playing it.
    bool OpenMusicStream(const WString& name, const WString& folder);
    // A duration that is not a positive number of seconds is refused: the
    // fade divides by it.
    void SetFadeDuration(float seconds);
    uint32_t GetMusicIndex() const { return m_musicIndex; }
    uint32_t GetEnvironmentSound() const { return m_environmentSounds.sound; }
    uint32_t GetUnderwaterSound() const { return m_underwaterSounds.sound; }

    // Object sounds.
    bool LoadObjectSounds(GameObject& object);
    void RemoveObjectSounds(uint32_t objectId) override;
    // The object's sound for the key; its default sound for key 0.
    uint32_t FindObjectSound(uint32_t objectId, HashKey key) const override;
    bool PlayObjectSound(uint32_t handle, GameObject& object, bool loop) override;
    bool InitObjectSound(uint32_t handle, GameObject& object);
    bool UpdateObjectSound(AudioSound& sound, GameObject& object);
    bool IsInHearingRange(const GameObject& object) const;
    bool UpdatePauseState();
    void AddPendingSound(uint32_t handle);
    void RemovePendingSound(uint32_t handle);
    const std::vector<uint32_t>& GetPendingSounds() const { return m_pendingSounds; }

    // The rest of the link.
    bool IsActive() const override;
    bool IsOneShotSoundPlaying(int32_t index) const override;
    void StopOneShotSound(int32_t index) override;
    void AddObjectSounds(GameObject& object) override { LoadObjectSounds(object); }
    uint32_t GetObjectSound(uint32_t objectId) const override
    {
        return FindObjectSound(objectId, 0);
    }
    bool IsSoundPlaying(uint32_t handle) const override;
    void PlaySoundFile(const WString& name, const WString& folder, int32_t kind,
                       float volume) override
    {
        PlaySound(name, folder, kind, volume);
    }
    void StopSpeech() override;
    bool IsSpeechPlaying() const override;

    AudioDevice* GetDevice() const { return m_device.get(); }
    const Settings& GetSettings() const { return m_settings; }
    bool IsInitialized() const { return m_initialized; }
    bool IsListenerValid() const { return m_listenerValid; }
    float GetMusicFadeFloor() const { return m_musicFadeFloor; }

private:
    bool Ready() const { return m_initialized && m_device; }
    void ReadSettings();
    void CreateOneShotTable();
    // Forgets the level's music list and environment and underwater sound names (after
    // ClearAllSounds, which drops the sounds themselves).
    void ClearSoundLists();
    void UpdateListener();
    // The music part of the timer step; the volume the music gets this tick.
    float StepMusic();
    bool StartMusicFile(const WString& name, const WString& folder, int32_t state);
    void ApplyMusicEnded();
    void OnDeviceEvent(int32_t code);
    bool OnUpdateMusicAndCam(const EventData& event);
    bool OnUpdateAllSounds(const EventData& event);
    bool OnUpdateOneShotSounds(const EventData& event);
    void DestroyObjectSoundSet(const ObjectSoundSet& set);
    uint32_t CreateObjectSound(GameObject& object, HashKey key, int32_t creationFlags);
    // Plays one name of the choice, picked at random, and keeps its handle there.
    void PickAndPlay(SoundChoice& choice, const WString& folder, bool loop, float gain);

    std::unique_ptr<AudioDevice> m_device;
    SoundFileIndex m_index;
    std::set<WString> m_audioFolders;
    uint32_t m_musicIndex = 0;
    WStringList m_musicList;
    int32_t m_musicState = kMusicIdle;
    int32_t m_musicMode = kMusicIdle;
    // The title of mode 3 and its folder.
    WString m_musicTitle;
    WString m_musicTitleFolder;
    SoundChoice m_environmentSounds;
    SoundChoice m_underwaterSounds;
    NiPoint3 m_listener = kNoListener;
    bool m_listenerValid = false;
    bool m_initialized = false;
    bool m_paused = false;
    bool m_pausedBefore = false;
    float m_cameraDepthBelowWater = 0.0f;
    std::vector<uint32_t> m_pendingSounds;
    struct OneShot
    {
        float volume = 0.0f;
        uint32_t sound = 0;
    };
    std::array<OneShot, kOneShotCount> m_oneShots{};
    std::unordered_map<uint32_t, ObjectSoundSet> m_objectSoundSets;
    std::list<uint32_t> m_transientSounds;
    uint32_t m_currentSpeech = 0;
    // The single sound that keeps the music low until it ends; 0 for none.
    uint32_t m_singleSound = 0;
    Settings m_settings;

    uint32_t m_musicVolume = 100;
    uint32_t m_soundVolume = 100;
    uint32_t m_speechVolume = 100;
    float m_musicFadeFloor = 1.0f;

    // The music fade-out.
    struct MusicFade
    {
        float duration = 3.0f;
        bool running = false;
        bool firstStep = false;
        uint32_t start = 0;
    };
    MusicFade m_fade;
    Clock m_clock;

    // Set on the device's update thread when the music ran out; the next music
    // step on the main thread applies it.
    std::atomic<bool> m_musicEnded{false};
};
