/*
 * Places scene objects in a system's particle space, and compares and lists the objects that
 * particle code links to. The list functions share one way of writing a name, with "None" standing
 * in for a missing one.
 */
#include "engine/particle/NiPSysHelpers.h"

#include "engine/animation/interp/NiLookAtInterpolator.h"
#include "engine/main/scene/NiAVObject.h"
#include "engine/particle/modifiers/NiPSysModifier.h"

NiXform NiPSysObjectFrame(const NiAVObject& system, const NiAVObject* object)
{
    if (!object)
    {
        return NiXform();
    }
    // With no rotation or scaling, a system at x = 10 and an object at x = 13 give a frame at x =
    // 3.
    NiXform inverse;
    system.GetWorldTransform().Invert(inverse);
    return inverse * object->GetWorldTransform();
}

bool NiPSysSameObject(const NiAVObject* a, const NiAVObject* b)
{
    return NiLookAtInterpolator::SameLookAt(a, b);
}

std::string NiPSysObjectDebugString(const char* label, const NiObjectNET* object)
{
    return NiPSysNameDebugString(label, object ? object->GetName() : nullptr);
}

void NiPSysSceneObjectRule::List(NiDebugStrings& strings, const char* label,
                                 const NiAVObject* object)
{
    strings.push_back(NiPSysObjectDebugString(label, object));
}

void NiPSysEmitterObjectRule::List(NiDebugStrings& strings, const char* label,
                                   const NiAVObject* object)
{
    // Unlike the scene object rule, a missing object adds no line at all.
    if (object)
    {
        strings.push_back(NiDebugString(label, object->GetName()));
    }
}

std::string NiPSysNameDebugString(const char* label, const char* name)
{
    return NiDebugString(label, name ? name : "None");
}

bool NiPSysModifierLinkRule::Same(const NiPSysModifier* a, const NiPSysModifier* b)
{
    // The first test makes both null or both set, so IsEqual is reached only with two modifiers.
    return !a == !b && (!a || a->IsEqual(b));
}

void NiPSysModifierLinkRule::List(NiDebugStrings& strings, const char* label,
                                  const NiPSysModifier* modifier)
{
    strings.push_back(NiPSysNameDebugString(label, modifier ? modifier->GetName() : nullptr));
}
