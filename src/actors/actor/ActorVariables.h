#pragma once
// Reads of optional object variables: a missing variable means its stated default, never an
// error, so these read quietly.

#include "actors/motion/ObjectMotion.h"
#include "ai/codes/AnimCodes.h"
#include "objects/GameObject.h"

#include <cstdint>
#include <vector>

template <typename T> T VariableOr(const GameObject& object, HashKey key, T fallback)
{
    const T* value = object.FindVariableQuiet<T>(key);
    return value ? *value : fallback;
}

// Adds to a counter variable; nothing when the object has none.
inline void AddToCount(GameObject& object, HashKey key, int32_t delta)
{
    if (int32_t* count = object.FindVariableQuiet<int32_t>(key))
    {
        *count += delta;
    }
}

inline bool FlagOf(const GameObject& object, HashKey key)
{
    return VariableOr<bool>(object, key, false);
}

inline NiPoint3 PointOf(const GameObject& object, HashKey key)
{
    return VariableOr<NiPoint3>(object, key, NiPoint3(0.0f, 0.0f, 0.0f));
}

// The kind of an animation code; codes outside the table count as kind 0.
inline int32_t AnimKindOf(AnimCode code)
{
    return code >= 0 && static_cast<size_t>(code) < AnimCodes::Kind.size()
               ? AnimCodes::Kind[static_cast<size_t>(code)]
               : 0;
}

// The object's per-animation vector of the key family ("move", "offset", ...), when it has one.
inline bool FindAnimVector(const GameObject& object, const std::vector<HashKey>& keys,
                           AnimCode code, NiPoint3& vector)
{
    if (code < 0 || static_cast<size_t>(code) >= keys.size() ||
        keys[static_cast<size_t>(code)] == HashKey{})
    {
        return false;
    }
    const NiPoint3* found = object.FindVariableQuiet<NiPoint3>(keys[static_cast<size_t>(code)]);
    if (found)
    {
        vector = *found;
    }
    return found != nullptr;
}

// The object's per-animation float of the key family, or 0.
inline float AnimFloatOr0(const GameObject& object, const std::vector<HashKey>& keys, AnimCode code)
{
    if (code < 0 || static_cast<size_t>(code) >= keys.size() ||
        keys[static_cast<size_t>(code)] == HashKey{})
    {
        return 0.0f;
    }
    return VariableOr<float>(object, keys[static_cast<size_t>(code)], 0.0f);
}

// The blended move of this motion step: t.x forward, t.z up, r.z the turn.
struct CurrentMove
{
    NiPoint3 t{0.0f, 0.0f, 0.0f};
    NiPoint3 r{0.0f, 0.0f, 0.0f};
};

inline CurrentMove GetCurrentMove(const GameObjectPtr& object)
{
    CurrentMove move;
    GetInterpolatedMove(object, move.t, move.r);
    return move;
}
