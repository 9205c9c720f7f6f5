#pragma once
// What the music actions need of the audio system's music playback: its state
// and mode, its list and current title, the music stream of the device, the
// volume and fading, and the sound lists the developer report prints.

#include "core/Strings.h"

#include <cstdint>

class MusicLink
{
public:
    // Music states and modes.
    static constexpr int32_t kIdle = 0;
    static constexpr int32_t kRandom = 1;
    static constexpr int32_t kSequential = 2;
    static constexpr int32_t kSingleTitle = 3; // a mode only: the current title again
    static constexpr int32_t kStopping = 4;

    virtual ~MusicLink() = default;

    // Audio runs and has a device.
    virtual bool IsAvailable() const = 0;
    virtual int32_t GetState() const = 0;
    virtual void SetState(int32_t state) = 0;
    virtual int32_t GetMode() const = 0;
    virtual void SetMode(int32_t mode) = 0;
    // The current title and its folder.
    virtual void GetCurrentTitle(WString& title, WString& folder) const = 0;
    virtual WStringList GetMusicList() const = 0;
    virtual WStringList GetEnvironmentSoundList() const = 0;
    virtual WStringList GetUnderWaterSoundList() const = 0;

    // The device's music stream: stop, open the title's path, start.
    virtual void StopDeviceMusic() = 0;
    virtual bool OpenMusicStream(const WString& folder, const WString& title) = 0;
    virtual void StartMusicStream() = 0;
    // The music volume option in percent, and the stream's volume 0 to 1.
    virtual uint32_t GetMusicVolumeOption() const = 0;
    virtual void SetStreamVolume(float volume) = 0;
    // The current fade factor while fading is on, 1 otherwise.
    virtual float GetFadeFactor() const = 0;
    virtual void SetFadeDuration(float seconds) = 0;
};
