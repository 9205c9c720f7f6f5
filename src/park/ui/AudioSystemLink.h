#pragma once
// What the other layers need of the audio system: one-shot sounds, the sounds
// attached to objects, sound files played once (speech among them), the music
// and environment-sound lists and the listener's depth below water. The audio
// system implements it and fills PARKSERVICES().audio while it runs; without
// audio every call does nothing.

#include "core/Strings.h"
#include "objects/GameObject.h"
#include "objects/variables/HashKey.h"

#include <cstdint>

class AudioSystemLink
{
public:
    // Entries of the one-shot sound table.
    static constexpr int32_t kSellSound = 7;
    static constexpr int32_t kRainSound = 8;
    static constexpr int32_t kThunderSound = 9;
    static constexpr int32_t kThunderAggressiveSound = 10;

    // Kinds of PlaySoundFile.
    static constexpr int32_t kPlainSound = 0;
    static constexpr int32_t kMessageSound = 1;
    static constexpr int32_t kSpeechSound = 2;

    // A sound registered for an object; 0 stands for none.
    using SoundId = uint32_t;

    virtual ~AudioSystemLink() = default;

    virtual bool IsActive() const = 0;
    virtual void PlayOneShotSound(int32_t index, bool loop, bool keep, float volume) = 0;
    virtual bool IsOneShotSoundPlaying(int32_t index) const = 0;
    virtual void StopOneShotSound(int32_t index) = 0;

    // Creates the sounds that the object's data names, under its id.
    virtual void AddObjectSounds(GameObject& object) = 0;
    virtual void RemoveObjectSounds(uint32_t objectId) = 0;
    virtual SoundId FindObjectSound(uint32_t objectId, HashKey eventKey) const = 0;
    // The object's own sound, which starting and stopping the object plays
    // and stops; 0 when none.
    virtual SoundId GetObjectSound(uint32_t objectId) const = 0;
    // True when the sound started; an object out of hearing range parks a looping one.
    virtual bool PlayObjectSound(SoundId sound, GameObject& object, bool loop) = 0;
    virtual bool IsSoundPlaying(SoundId sound) const = 0;
    virtual void StopSound(SoundId sound) = 0;

    // Plays a sound file once; speech (kSpeechSound) replaces the current speech.
    virtual void PlaySoundFile(const WString& name, const WString& folder, int32_t kind,
                               float volume) = 0;
    virtual bool SoundFileExists(const WString& name, const WString& folder) const = 0;
    virtual void StopSpeech() = 0;
    virtual bool IsSpeechPlaying() const = 0;

    // An empty list fades the music out.
    virtual void SetMusicList(const WStringList& list) = 0;
    // Copies the list (an empty one leaves out unchanged); the count.
    virtual uint32_t GetMusicList(WStringList& out) const = 0;
    // The titles of the music folder and the sounds of the environment
    // folder that the sound files offer, by name.
    virtual void GetOfferedMusic(WStringList& out) const = 0;
    virtual void GetOfferedEnvironmentSounds(WStringList& out) const = 0;
    virtual void SetEnvironmentSounds(const WStringList& list) = 0;
    // Copies the list (an empty one leaves out unchanged); the count.
    virtual uint32_t GetEnvironmentSounds(WStringList& out) const = 0;
    // Goes on to the next title of the music list: a playing title fades out
    // first, else the next one starts at once. Nothing without titles or audio.
    virtual void PlayNextMusic() = 0;
    // Plays the sound file once at the sound volume, with the music lowered
    // while it plays; nothing while sounds are silent.
    virtual void PlaySingleSound(const WString& name, const WString& folder) = 0;

    // Written by the game's frame: water level minus camera height.
    virtual void SetCameraDepthBelowWater(float depth) = 0;

    // Clears the per-level lists and positions (a level is created or loaded).
    virtual void ResetLevel() = 0;
};
