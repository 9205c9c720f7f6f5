/*
 * Passes the developer actions' music requests on to the audio system and its device. State and
 * mode numbers cross over unchanged, which the assertions below secure at compile time. Stopping
 * and starting the stream fetch the device on each call and do nothing without one.
 */
#include "game/input/developer/GameMusic.h"

#include "audio/AudioDevice.h"
#include "audio/AudioSystem.h"

// The link's states and modes are the audio system's own numbers.
static_assert(MusicLink::kIdle == AudioSystem::kMusicIdle);
static_assert(MusicLink::kRandom == AudioSystem::kMusicRandom);
static_assert(MusicLink::kSequential == AudioSystem::kMusicSequential);
static_assert(MusicLink::kSingleTitle == AudioSystem::kMusicSingleTitle);
// This state goes by two names, stopping in the link and fading in the audio system, with one
// number.
static_assert(MusicLink::kStopping == AudioSystem::kMusicFading);

bool GameMusic::IsAvailable() const
{
    return m_audio.IsInitialized() && m_audio.GetDevice();
}

int32_t GameMusic::GetState() const
{
    return m_audio.GetMusicState();
}

void GameMusic::SetState(int32_t state)
{
    m_audio.SetMusicState(state);
}

int32_t GameMusic::GetMode() const
{
    return m_audio.GetMusicMode();
}

void GameMusic::SetMode(int32_t mode)
{
    m_audio.SetMusicMode(mode);
}

void GameMusic::GetCurrentTitle(WString& title, WString& folder) const
{
    m_audio.GetMusicTitle(title, folder);
}

WStringList GameMusic::GetMusicList() const
{
    WStringList list;
    m_audio.GetMusicList(list);
    return list;
}

WStringList GameMusic::GetEnvironmentSoundList() const
{
    WStringList list;
    m_audio.GetEnvironmentSounds(list);
    return list;
}

WStringList GameMusic::GetUnderWaterSoundList() const
{
    WStringList list;
    m_audio.GetUnderwaterSounds(list);
    return list;
}

void GameMusic::StopDeviceMusic()
{
    if (AudioDevice* device = m_audio.GetDevice())
    {
        device->StopMusic();
    }
}

bool GameMusic::OpenMusicStream(const WString& folder, const WString& title)
{
    // The two arguments change places here: the link takes the folder first, the audio system the
    // title. Both are strings, so the compiler would not notice a mix-up.
    return m_audio.OpenMusicStream(title, folder);
}

void GameMusic::StartMusicStream()
{
    if (AudioDevice* device = m_audio.GetDevice())
    {
        device->PlayMusic();
    }
}

uint32_t GameMusic::GetMusicVolumeOption() const
{
    return m_audio.GetMusicVolume();
}

void GameMusic::SetStreamVolume(float volume)
{
    // The volume is on the stream's 0 to 1 scale while GetMusicVolumeOption answers in percent, so
    // an option of 80 corresponds to 0.8 here.
    m_audio.UpdateFade(volume);
}

float GameMusic::GetFadeFactor() const
{
    // The share the music keeps while speech or a single sound plays: what
    // the audio system's own starts multiply the music volume by.
    return m_audio.GetMusicFadeFloor();
}

void GameMusic::SetFadeDuration(float seconds)
{
    m_audio.SetFadeDuration(seconds);
}
