// AudioSystem: the sounds of game objects, which follow their objects in
// position, pitch and gain, pause out of hearing range or while the game is
// paused, and resume when they come back.
#include "ai/AITime.h"
#include "ai/codes/AnimCodes.h"
#include "ai/codes/NeedCodes.h"
#include "audio/AudioDevice.h"
#include "audio/AudioSystem.h"
#include "core/StringConvert.h"
#include "core/files/FolderRelations.h"
#include "engine/main/math/NiMath.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"

#include <algorithm>

namespace {
// Creates the sounds named in an object's variables, stores their handles per object id, and keeps
// them in step with the object. LoadObjectSounds fills the set, FindObjectSound hands out a
// handle, and PlayObjectSound either starts it or, for a loop out of range, parks it in
// m_pendingSounds. UpdateAllSounds then settles the pause state, restarts parked sounds whose
// condition is met, and refreshes or parks those in the device's slots. The kAudible flag links
// these steps: UpdateObjectSound does nothing without it, so it has to be set first.
float FloatOr(const GameObject& object, HashKey key, float fallback)
{
    const float* value = object.FindVariableQuiet<float>(key);
    return value ? *value : fallback;
}

NiPoint3 PointOr(const GameObject& object, HashKey key)
{
    // An object without the variable is treated as standing at the origin or having no size.
    const NiPoint3* value = object.FindVariableQuiet<NiPoint3>(key);
    return value ? *value : NiPoint3(0.0f, 0.0f, 0.0f);
}

// The length through the engine's table-driven square root.
float FastLength(const NiPoint3& v)
{
    const float squared = v.x * v.x + v.y * v.y + v.z * v.z;
    return squared > 0.0f ? NiTableSqrt(squared) : 0.0f;
}

bool AnimationLoops(const GameObject& object)
{
    const AnimCode* code = object.FindVariableQuiet<AnimCode>(ANIMATION);
    const auto index = code ? static_cast<size_t>(*code) : 0;
    // The size check comes before test, which requires an index in range; an object without an
    // animation code counts as not looping.
    return code && index < AnimCodes::LoopSound.size() && AnimCodes::LoopSound.test(index);
}
} // namespace

uint32_t AudioSystem::CreateObjectSound(GameObject& object, HashKey key, int32_t creationFlags)
{
    const String* name = object.FindVariableQuiet<String>(key);
    // A missing name is normal: the object has no sound for this key, and the caller leaves it out
    // of the set.
    if (!name)
    {
        return 0;
    }
    const uint32_t handle =
        CreateSound(NarrowToWide(*name), GetGuiRelation(u"sound"), creationFlags);
    if (handle != 0)
    {
        InitObjectSound(handle, object);
    }
    return handle;
}

bool AudioSystem::LoadObjectSounds(GameObject& object)
{
    if (!Ready())
    {
        return false;
    }
    // Loading twice must not create the sounds again, because emplace would keep the old set and
    // the new handles would have no owner.
    if (m_objectSoundSets.contains(object.id))
    {
        return true;
    }
    const int32_t flags =
        object.HasVariable<float>(MORPHSCALE) ? kMorphingObjectFlags : kObjectFlags;
    ObjectSoundSet set;
    for (const std::vector<HashKey>* keys : {&AnimCodes::SoundKey, &NeedCodes::SoundSatisfiedKey})
    {
        for (const HashKey key : *keys)
        {
            // Key 0 cannot be stored, since FindObjectSound uses it to ask for the default sound.
            if (key == 0)
            {
                continue;
            }
            if (const uint32_t handle = CreateObjectSound(object, key, flags))
            {
                set.sounds[key] = handle;
            }
        }
    }
    set.defaultSound = CreateObjectSound(object, SOUND, kObjectFlags);
    // Objects without sounds get no entry, so FindObjectSound answers 0 for them; the call still
    // returns true.
    if (!set.IsEmpty())
    {
        m_objectSoundSets.emplace(object.id, std::move(set));
    }
    return true;
}

void AudioSystem::DestroyObjectSoundSet(const ObjectSoundSet& set)
{
    for (const auto& [key, handle] : set.sounds)
    {
        DestroySound(handle);
    }
    DestroySound(set.defaultSound);
}

void AudioSystem::RemoveObjectSounds(uint32_t objectId)
{
    const auto found = m_objectSoundSets.find(objectId);
    if (found != m_objectSoundSets.end())
    {
        // The sounds go before the entry is erased, because the set passed here lives inside that
        // entry.
        DestroyObjectSoundSet(found->second);
        m_objectSoundSets.erase(found);
    }
}

uint32_t AudioSystem::FindObjectSound(uint32_t objectId, HashKey key) const
{
    const auto found = m_objectSoundSets.find(objectId);
    if (found == m_objectSoundSets.end())
    {
        return 0;
    }
    if (key == 0)
    {
        return found->second.defaultSound;
    }
    const auto sound = found->second.sounds.find(key);
    return sound == found->second.sounds.end() ? 0 : sound->second;
}

bool AudioSystem::PlayObjectSound(uint32_t handle, GameObject& object, bool loop)
{
    AudioSound* sound = m_device ? m_device->FindSound(handle) : nullptr;
    if (!sound)
    {
        return false;
    }
    const bool audible = IsInHearingRange(object);
    sound->SetFlag(AudioSound::kAudible, audible);
    sound->SetFlag(AudioSound::kLoop, loop);
    sound->SetGain(static_cast<float>(m_soundVolume) * 0.01f);
    // The id ties the sound to its object; UpdateAllSounds uses it to find the object again for
    // position, range and removal.
    sound->SetObjectId(object.id);
    if (audible && m_listenerValid)
    {
        // A paused sound is not started here, though the call reports success; a parked loop is
        // restarted by UpdateAllSounds.
        if (!sound->HasFlag(AudioSound::kPaused))
        {
            // Position, pitch and gain are set before the start, so the sound does not begin with
            // values from its last use.
            UpdateObjectSound(*sound, object);
            StartSound(handle, loop, false);
        }
        return true;
    }
    // Only loops wait for the object to come into range. A sound that plays once is dropped, as it
    // would come too late.
    if (loop)
    {
        AddPendingSound(handle);
        sound->Pause();
    }
    return false;
}

bool AudioSystem::InitObjectSound(uint32_t handle, GameObject& object)
{
    AudioSound* sound = m_device ? m_device->FindSound(handle) : nullptr;
    if (!sound)
    {
        return false;
    }
    sound->SetMinDistance(FloatOr(object, SOUNDMINDISTANCE, m_settings.soundMinDistance));
    sound->SetMaxDistance(FloatOr(object, SOUNDMAXDISTANCE, m_settings.soundMaxDistance));
    sound->SetGain(static_cast<float>(m_soundVolume) * 0.01f);
    // Audibility depends only on the volume here, so that UpdateObjectSound can set first values
    // before any range is known; PlayObjectSound later replaces it with the range check.
    sound->SetFlag(AudioSound::kAudible, m_soundVolume != 0);
    UpdateObjectSound(*sound, object);
    return true;
}

bool AudioSystem::UpdateObjectSound(AudioSound& sound, GameObject& object)
{
    if (!sound.HasFlag(AudioSound::kAudible))
    {
        return false;
    }
    float pitch = 1.0f;
    float gainFactor = 0.5f;
    const float* velocity = object.FindVariableQuiet<float>(MOUNTEDVELOCITY);
    if (object.GetFlag(VISITOR))
    {
        if (velocity)
        {
            // The last digit of the id spreads the pitch so that visitors do not all sound alike:
            // id 47 gives 7 * 0.03 + 1 = 1.21. A velocity of 10 gives a gain factor of 0.8.
            pitch = static_cast<float>(object.id % 10) * 0.03f + 1.0f;
            gainFactor = *velocity * 0.03f + 0.5f;
        }
    }
    else if (object.GetFlag(VEHICLE) && velocity && AnimationLoops(object))
    {
        // Vehicles change with speed only while their animation has a looping sound: a velocity of
        // 20 gives pitch 1.1 and gain factor 1.5. Otherwise pitch 1 and factor 0.5 remain.
        pitch = *velocity * 0.005f + 1.0f;
        gainFactor = *velocity * 0.05f + 0.5f;
    }
    gainFactor *= FloatOr(object, SOUNDSCALEVOLUME, 1.0f);
    // The lower bound keeps the pitch positive even if a negative velocity or scale drives the
    // product below zero.
    pitch = std::max(pitch * FloatOr(object, SOUNDSCALEPITCH, 1.0f), 0.01f);
    const NiPoint3 translation = PointOr(object, TRANSLATION);
    const NiPoint3 dimension = PointOr(object, DIMENSION);
    // The sound sits above the object's position by its height, not at its base.
    sound.SetPosition(translation.x, translation.y, translation.z + dimension.z);
    sound.SetGain(static_cast<float>(m_soundVolume) * 0.01f * gainFactor);
    sound.SetPitch(pitch);
    return true;
}

bool AudioSystem::IsInHearingRange(const GameObject& object) const
{
    const float range = FloatOr(object, SOUNDMAXDISTANCE, m_settings.soundMaxDistance);
    // A distance equal to the range is already out of hearing. Before a camera was seen the
    // listener is at kNoListener, about 173000 units from the origin, far beyond the default range
    // of 3400.
    return range > FastLength(PointOr(object, TRANSLATION) - m_listener);
}

bool AudioSystem::UpdatePauseState()
{
    m_paused = AITIME().ticksPerTimerEvent == 0;
    // Acts only on the step from running to paused, so sounds are not parked and paused again on
    // each step of a long pause.
    if (m_paused && !m_pausedBefore && Ready())
    {
        for (const uint32_t handle : m_device->GetSlotSounds())
        {
            AudioSound* sound = m_device->FindSound(handle);
            if (!sound || sound->HasFlag(AudioSound::kKeep))
            {
                continue;
            }
            if (sound->HasFlag(AudioSound::kLoop))
            {
                // Loops are parked so that UpdateAllSounds restarts them when time runs again;
                // sounds that play once are paused without being parked, and those with kKeep play
                // on.
                AddPendingSound(handle);
            }
            sound->Pause();
        }
    }
    m_pausedBefore = m_paused;
    return m_paused;
}

void AudioSystem::UpdateAllSounds()
{
    // The order matters: UpdatePauseState runs only with a ready device, and it renews m_paused,
    // which UpdateEnvironmentSounds also reads.
    if (!Ready() || UpdatePauseState())
    {
        return;
    }
    // Parked object sounds come back within hearing range and go with their
    // object; parked sounds of no object (interface loops) wait for a sound volume.
    std::vector<uint32_t> resumed;
    for (auto it = m_pendingSounds.begin(); it != m_pendingSounds.end();)
    {
        AudioSound* sound = m_device->FindSound(*it);
        if (*it == 0)
        {
            it = m_pendingSounds.erase(it);
            continue;
        }
        if (!sound)
        {
            ++it;
            continue;
        }
        const uint32_t objectId = sound->GetObjectId();
        const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(objectId);
        // An id whose object is gone means the sound has nothing left to follow; id 0 means it
        // never had an object and must stay.
        if (objectId != 0 && !object)
        {
            it = m_pendingSounds.erase(it);
        }
        else if (!m_paused && (object ? IsInHearingRange(*object) : m_soundVolume > 0))
        {
            // Starting waits until the walk is over, so a change StartSound might make to
            // m_pendingSounds cannot invalidate the iterator.
            resumed.push_back(*it);
            it = m_pendingSounds.erase(it);
        }
        else
        {
            ++it;
        }
    }
    for (const uint32_t handle : resumed)
    {
        AudioSound* sound = m_device->FindSound(handle);
        // Loop and keep are read back from the sound's own flags, so it resumes the way it was
        // first started.
        StartSound(handle, sound->HasFlag(AudioSound::kLoop), sound->HasFlag(AudioSound::kKeep));
    }
    for (const uint32_t handle : m_device->GetSlotSounds())
    {
        AudioSound* sound = m_device->FindSound(handle);
        if (!sound)
        {
            continue;
        }
        // Runs before the object check, so sounds without an object get it too.
        sound->UpdateRolloff();
        const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(sound->GetObjectId());
        if (!object)
        {
            continue;
        }
        const bool audible = IsInHearingRange(*object);
        sound->SetFlag(AudioSound::kAudible, audible);
        if (audible)
        {
            UpdateObjectSound(*sound, *object);
        }
        else if (sound->HasFlag(AudioSound::kLoop))
        {
            AddPendingSound(handle);
            sound->Pause();
        }
    }
}
