#include "game/links/GameAudio.h"

#include "audio/AudioSystem.h"

void GameAudio::SetMusicList(const WStringList& list)
{
    AUDIOSYSTEM().SetMusicList(list);
}

void GameAudio::StopMusic()
{
    // Stopped without a fade, the music is idle: the next music step starts
    // the list again.
    AUDIOSYSTEM().StopMusic(false);
}

void GameAudio::DropMusic()
{
    // Emptying the list alone would fade the title out; stopping afterwards
    // releases it at once, so the next list starts from silence.
    AudioSystem& audio = AUDIOSYSTEM();
    audio.SetMusicList(WStringList());
    audio.StopMusic(false);
}

void GameAudio::Reset()
{
    AUDIOSYSTEM().Reset();
}

void GameAudio::StopVoiceOver()
{
    AUDIOSYSTEM().StopSpeech();
}
