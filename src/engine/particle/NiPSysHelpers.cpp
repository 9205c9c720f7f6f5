#include "engine/particle/NiPSysHelpers.h"

#include "engine/animation/interp/NiLookAtInterpolator.h"
#include "engine/main/scene/NiAVObject.h"

NiXform NiPSysObjectFrame(const NiAVObject& system, const NiAVObject* object)
{
    if (!object)
    {
        return NiXform();
    }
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

std::string NiPSysNameDebugString(const char* label, const char* name)
{
    return NiDebugString(label, name ? name : "None");
}

std::string NiPSysEnumDebugString(const char* label, int32_t value, const char* const* names,
                                  int32_t count)
{
    return NiDebugString(label, value >= 0 && value < count ? names[value] : "Unknown");
}
