#pragma once
// Reading a point variable of an object that is not changed: the zero point
// when the object lacks the variable.

#include "engine/main/math/NiPoint3.h"
#include "objects/GameObject.h"

class ObjectPoint
{
public:
    static NiPoint3 Get(const GameObject& object, HashKey key)
    {
        const NiPoint3* value = object.FindVariableQuiet<NiPoint3>(key);
        return value ? *value : NiPoint3(0.0f, 0.0f, 0.0f);
    }
};
