#include "game/input/developer/GameMusic.h"

#include "audio/AudioDevice.h"
#include "audio/AudioSystem.h"

// The link's states and modes are the audio system's own numbers.
static_assert(MusicLink::kIdle == AudioSystem::kMusicIdle);
static_assert(MusicLink::kRandom == AudioSystem::kMusicRandom);
static_assert(MusicLink::kSequential == AudioSystem::kMusicSequential);
static_assert(MusicLink::kSingleTitle == AudioSystem::kMusicSingleTitle);
static_assert(MusicLink::kStopping == AudioSystem::kMusicFading);

bool GameMusic::IsAvailable() const
{
    const AudioSystem& audio = AUDIOSYSTEM();
    return audio.IsInitialized() && audio.GetDevice();
}

int32_t GameMusic::GetState() const
{
    return AUDIOSYSTEM().GetMusicState();
}

void GameMusic::SetState(int32_t state)
{
    AUDIOSYSTEM().SetMusicState(state);
}

int32_t GameMusic::GetMode() const
{
    return AUDIOSYSTEM().GetMusicMode();
}

void GameMusic::SetMode(int32_t mode)
{
    AUDIOSYSTEM().SetMusicMode(mode);
}

void GameMusic::GetCurrentTitle(WString& title, WString& folder) const
{
    AUDIOSYSTEM().GetMusicTitle(title, folder);
}

WStringList GameMusic::GetMusicList() const
{
    WStringList list;
    AUDIOSYSTEM().GetMusicList(list);
    return list;
}

WStringList GameMusic::GetEnvironmentSoundList() const
{
    WStringList list;
    AUDIOSYSTEM().GetEnvironmentSounds(list);
    return list;
}

WStringList GameMusic::GetUnderWaterSoundList() const
{
    WStringList list;
    AUDIOSYSTEM().GetUnderwaterSounds(list);
    return list;
}

void GameMusic::StopDeviceMusic()
{
    if (AudioDevice* device = AUDIOSYSTEM().GetDevice())
    {
        device->StopMusic();
    }
}

bool GameMusic::OpenMusicStream(const WString& folder, const WString& title)
{
    return AUDIOSYSTEM().OpenMusicStream(title, folder);
}

void GameMusic::StartMusicStream()
{
    if (AudioDevice* device = AUDIOSYSTEM().GetDevice())
    {
        device->PlayMusic();
    }
}

uint32_t GameMusic::GetMusicVolumeOption() const
{
    return AUDIOSYSTEM().GetMusicVolume();
}

void GameMusic::SetStreamVolume(float volume)
{
    AUDIOSYSTEM().UpdateFade(volume);
}

float GameMusic::GetFadeFactor() const
{
    // The share the music keeps while speech or a single sound plays: what
    // the audio system's own starts multiply the music volume by.
    return AUDIOSYSTEM().GetMusicFadeFloor();
}

void GameMusic::SetFadeDuration(float seconds)
{
    AUDIOSYSTEM().SetFadeDuration(seconds);
}
