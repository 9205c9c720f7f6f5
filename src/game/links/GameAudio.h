#pragma once
// The game states' music and sounds on the audio system: the state's music
// list, restarting or dropping the music, silence between states and the end
// of a voice-over.

#include "game/links/GameAudioLink.h"

class AudioSystem;

class GameAudio final : public GameAudioLink
{
public:
    explicit GameAudio(AudioSystem& audio) : m_audio(audio) {}

    void SetMusicList(const WStringList& list) override;
    void StopMusic() override;
    void DropMusic() override;
    void Reset() override;
    void StopVoiceOver() override;

private:
    AudioSystem& m_audio;
};
