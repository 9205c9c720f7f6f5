#pragma once
// Small pieces the particle modifiers, colliders and controllers share: where
// a scene object stands in a system's particle space, and how references to
// objects they do not own are copied, compared and listed.

#include "engine/main/math/NiXform.h"
#include "engine/main/object/NiCloneContext.h"
#include "engine/main/object/NiDebugText.h"
#include "engine/main/object/NiObject.h"

#include <string>

class NiAVObject;
class NiObjectNET;

// The object's frame expressed in the particle space of the system: the
// inverse of the system's world transform times the object's; the identity
// without an object.
NiXform NiPSysObjectFrame(const NiAVObject& system, const NiAVObject* object);

// Scene objects referenced by a particle object are compared by presence and
// name: comparing them whole would walk back into the system itself.
bool NiPSysSameObject(const NiAVObject* a, const NiAVObject* b);

// "label = name", or "None" without an object.
std::string NiPSysObjectDebugString(const char* label, const NiObjectNET* object);
// "label = name", or "None" without a name.
std::string NiPSysNameDebugString(const char* label, const char* name);

// "label = name" of an enumeration value; "Unknown" for a value beyond the
// names.
std::string NiPSysEnumDebugString(const char* label, int32_t value, const char* const* names,
                                  int32_t count);

// After a clone: the copy of the object when it was cloned too, else the
// object itself.
template <class T> T* NiPSysClonedOrSame(NiCloneContext& context, T* object)
{
    NiObject* copy = nullptr;
    if (object && context.m_kCloneMap.GetAt(object, copy))
    {
        return NiDynamicCast<T>(copy);
    }
    return object;
}

// The copy made of source in this clone, as class T; null when there is none.
template <class T> T* NiPSysCopyOf(NiCloneContext& context, const NiObject* source)
{
    NiObject* copy = nullptr;
    return context.m_kCloneMap.GetAt(const_cast<NiObject*>(source), copy) ? NiDynamicCast<T>(copy)
                                                                          : nullptr;
}
