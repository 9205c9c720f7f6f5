/*
 * Swaps an object's sound when its animation code changes. The old sound is stopped first, and
 * only if it loops, so a one-shot is left to play out; the new one then starts, looped or once as
 * its code says.
 */
#include "controllers/animation/AnimationSound.h"

#include "ai/codes/AnimCodes.h"
#include "objects/GameObject.h"
#include "park/ParkServices.h"
#include "park/ui/AudioSystemLink.h"

namespace {
HashKey SoundKeyOf(AnimCode code)
{
    return code >= 0 && static_cast<size_t>(code) < AnimCodes::SoundKey.size()
               ? AnimCodes::SoundKey[static_cast<size_t>(code)]
               : HashKey{};
}

bool LoopsSound(AnimCode code)
{
    // The range check comes first so that test sees only valid indexes; codes outside the table
    // count as not looping.
    return code >= 0 && code < AnimCodes::kCount && AnimCodes::LoopSound.test(size_t(code));
}
} // namespace

void ChangeAnimationSound(GameObjectPtr object, AnimCode oldCode, AnimCode newCode)
{
    AudioSystemLink* audio = PARKSERVICES().audio;
    if (!object || !audio || oldCode == newCode)
    {
        return;
    }
    const HashKey oldKey = SoundKeyOf(oldCode);
    if (LoopsSound(oldCode) && oldKey != HashKey{})
    {
        if (const auto sound = audio->FindObjectSound(object->id, oldKey))
        {
            audio->StopSound(sound);
        }
    }
    const HashKey newKey = SoundKeyOf(newCode);
    if (newKey == HashKey{})
    {
        return;
    }
    if (const auto sound = audio->FindObjectSound(object->id, newKey))
    {
        audio->PlayObjectSound(sound, *object, LoopsSound(newCode));
    }
}
