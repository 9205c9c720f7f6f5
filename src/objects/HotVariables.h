#pragma once
// Reads of the variables the AI step reads on every object and step, each through a handle of
// its key's own, resolved once per shape instead of a search by key per read. The handles are
// shared by every read of a key and type, which the AI step makes on the main thread only, and
// constant-initialized: a read checks no guard of a static.

#include "objects/GameObject.h"
#include "objects/variables/HashKey.h"
#include "objects/variables/VariableHandle.h"

#include <cstdint>

// The runs of variables that a step reads together (VariableHotPlaces::DeclareRun),
// each declared where its keys are.
inline constexpr uint32_t kNeedValuesRun = 1;
inline constexpr uint32_t kActorStepRun = 2;
inline constexpr uint32_t kVisitorStepRun = 3;

// Gives the variables that the AI step reads on every object and step their
// fixed places at the start of the value block, so that a step reads a few
// neighbouring cache lines of an object, and the other variables an actor's
// step reads places side by side in runs. Runs once, before the first object
// gets variables; later calls do nothing.
void PlaceHotVariables();

// The object's variable of the key, or null.
template <const HashKey& kKey, typename T> T* FindHot(GameObject& object)
{
    static constinit VariableHandle<T> handle = VariableHandle<T>::OfKeyword(kKey);
    return object.FindVariableQuiet(handle);
}

// The variable's value, or the fallback when the object lacks it.
template <const HashKey& kKey, typename T> T HotOr(GameObject& object, T fallback)
{
    const T* value = FindHot<kKey, T>(object);
    return value ? *value : fallback;
}

// A flag the object lacks is off.
template <const HashKey& kKey> bool HotFlag(GameObject& object)
{
    return HotOr<kKey, bool>(object, false);
}

// Writes the value when the object has the variable.
template <const HashKey& kKey, typename T> void StoreHot(GameObject& object, const T& value)
{
    if (T* stored = FindHot<kKey, T>(object))
    {
        *stored = value;
    }
}
