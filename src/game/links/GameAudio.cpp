#include "game/links/GameAudio.h"

#include "audio/AudioSystem.h"

void GameAudio::SetMusicList(const WStringList& list)
{
    m_audio.SetMusicList(list);
}

void GameAudio::StopMusic()
{
    // Stopped without a fade, the music is idle: the next music step starts
    // the list again.
    m_audio.StopMusic(false);
}

void GameAudio::DropMusic()
{
    // Emptying the list alone would fade the title out; stopping afterwards
    // releases it at once, so the next list starts from silence.
    m_audio.SetMusicList(WStringList());
    m_audio.StopMusic(false);
}

void GameAudio::Reset()
{
    m_audio.Reset();
}

void GameAudio::StopVoiceOver()
{
    m_audio.StopSpeech();
}
