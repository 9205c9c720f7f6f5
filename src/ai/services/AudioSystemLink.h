#pragma once
// What park objects and the AI weather need of the audio system: one-shot
// sounds and the sounds attached to objects.

#include "objects/GameObject.h"
#include "objects/HashKey.h"

#include <cstdint>

class AudioSystem
{
public:
    // Entries of the one-shot sound table.
    static constexpr int32_t kSellSound = 7;
    static constexpr int32_t kRainSound = 8;
    static constexpr int32_t kThunderSound = 9;
    static constexpr int32_t kThunderAggressiveSound = 10;

    // A sound registered for an object; 0 stands for none.
    using SoundId = uint32_t;

    virtual ~AudioSystem() = default;

    virtual bool IsActive() const = 0;
    virtual void PlayOneShotSound(int32_t index, bool first, bool second, float gain) = 0;
    virtual bool IsOneShotSoundPlaying(int32_t index) const = 0;
    virtual void StopOneShotSound(int32_t index) = 0;

    // Creates the sounds that the object's data names, under its id.
    virtual void AddObjectSounds(GameObject& object) = 0;
    virtual void RemoveObjectSounds(uint32_t objectId) = 0;
    virtual SoundId FindObjectSound(uint32_t objectId, HashKey eventKey) const = 0;
    // The object's own sound, which starting and stopping the object plays
    // and stops; 0 when none.
    virtual SoundId GetObjectSound(uint32_t objectId) const = 0;
    virtual void PlayObjectSound(SoundId sound, GameObject& object, bool loop) = 0;
    virtual bool IsSoundPlaying(SoundId sound) const = 0;
    virtual void StopSound(SoundId sound) = 0;
};
