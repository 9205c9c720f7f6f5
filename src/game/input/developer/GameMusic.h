#pragma once
// The developer actions' hold on the music: the audio system's music state,
// mode, lists and single title, and its device's music stream.

#include "game/input/developer/MusicLink.h"

class AudioSystem;

class GameMusic final : public MusicLink
{
public:
    explicit GameMusic(AudioSystem& audio) : m_audio(audio) {}

    bool IsAvailable() const override;
    int32_t GetState() const override;
    void SetState(int32_t state) override;
    int32_t GetMode() const override;
    void SetMode(int32_t mode) override;
    void GetCurrentTitle(WString& title, WString& folder) const override;
    WStringList GetMusicList() const override;
    WStringList GetEnvironmentSoundList() const override;
    WStringList GetUnderWaterSoundList() const override;

    void StopDeviceMusic() override;
    bool OpenMusicStream(const WString& folder, const WString& title) override;
    void StartMusicStream() override;
    uint32_t GetMusicVolumeOption() const override;
    void SetStreamVolume(float volume) override;
    float GetFadeFactor() const override;
    void SetFadeDuration(float seconds) override;

private:
    AudioSystem& m_audio;
};
