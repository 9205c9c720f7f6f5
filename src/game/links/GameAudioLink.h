#pragma once
// What the game's states ask of the audio system: the music list of a state,
// the restart or end of the music, and silence between states.

#include "core/Strings.h"

class GameAudioLink
{
public:
    virtual ~GameAudioLink() = default;
    virtual void SetMusicList(const WStringList& list) = 0;
    // The music list restarts from its beginning at the next audio update.
    virtual void StopMusic() = 0;
    // Empties the current music list and stops and releases the music playing.
    virtual void DropMusic() = 0;
    // Stops every sound and the music.
    virtual void Reset() = 0;
    // Stops the voice-over that notices and instructions play.
    virtual void StopVoiceOver() = 0;
};
