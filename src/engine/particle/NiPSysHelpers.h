#pragma once
// Small pieces the particle modifiers, colliders and controllers share: where
// a scene object stands in a system's particle space, and how references to
// objects they do not own are compared and listed.

#include "engine/main/math/NiXform.h"
#include "engine/main/object/NiDebugText.h"
#include "engine/main/object/NiObject.h"

#include <string>

class NiAVObject;
class NiPSysModifier;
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

// The rule of a stream field that refers to a scene object without holding
// it (NiLinkField): compared by presence and name, listed by name.
struct NiPSysSceneObjectRule
{
    static bool Same(const NiAVObject* a, const NiAVObject* b) { return NiPSysSameObject(a, b); }
    static void List(NiDebugStrings& strings, const char* label, const NiAVObject* object);
};

// The rule of a stream field that links another modifier: compared whole,
// listed by the modifier's name.
struct NiPSysModifierLinkRule
{
    static bool Same(const NiPSysModifier* a, const NiPSysModifier* b);
    static void List(NiDebugStrings& strings, const char* label, const NiPSysModifier* modifier);
};

// The comparison of links whose objects are compared by presence alone.
struct NiPSysPresenceRule
{
    template <class T> static bool Same(const T* a, const T* b) { return !a == !b; }
};

// The rule of an emitter's object: compared by presence, listed by name when
// there is one.
struct NiPSysEmitterObjectRule : NiPSysPresenceRule
{
    static void List(NiDebugStrings& strings, const char* label, const NiAVObject* object);
};

// The rule of a collider's spawn modifier: compared by presence, listed by
// name, and saved by the system or modifier that runs it, not by the link.
struct NiPSysSpawnLinkRule : NiPSysPresenceRule
{
    static constexpr bool SavesTarget = false;
    static void List(NiDebugStrings& strings, const char* label, const NiPSysModifier* modifier)
    {
        NiPSysModifierLinkRule::List(strings, label, modifier);
    }
};

// The rule of a link back to the object that holds this one: compared by
// presence, listed by address.
struct NiPSysBackLinkRule : NiPSysPresenceRule
{
    template <class T> static void List(NiDebugStrings& strings, const char* label, const T* object)
    {
        strings.push_back(NiDebugString(label, static_cast<const void*>(object)));
    }
};

// The rule of a held object compared by presence only and listed by its own
// debug text.
struct NiPSysListedPresenceRule : NiPSysPresenceRule
{
    template <class T> static void List(NiDebugStrings& strings, const char*, const T* object)
    {
        if (object)
        {
            object->GetDebugStrings(strings);
        }
    }
};
