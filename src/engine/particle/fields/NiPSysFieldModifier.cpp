/*
 * Streams the settings the fields share and finds the field object's frame relative to the target.
 * Derived updates call GetFieldFrame first and leave when it returns false, as frame is then not
 * filled in.
 */
#include "engine/particle/fields/NiPSysFieldModifier.h"

#include "engine/main/scene/NiAVObject.h"
#include "engine/main/stream/NiFieldObjectMethods.h"
#include "engine/particle/NiPSysData.h"
#include "engine/particle/NiPSysHelpers.h"
#include "engine/particle/NiParticleSystem.h"

constexpr auto NiPSysFieldModifier::Fields()
{
    // The maximum distance loads through its setter; writing the member alone would leave the
    // square that InRange compares against at its old value.
    return std::tuple{
        NiLinkField<NiPSysSceneObjectRule>(&Self::m_pkFieldObj, "Field Object"),
        NiField(&Self::m_fMagnitude, "Magnitude"),
        NiField(&Self::m_fAttenuation, "Attenuation"),
        NiField(&Self::m_bUseMaxDistance, "Use Max Distance"),
        NiAccessorField(&Self::GetMaxDistance, &Self::SetMaxDistance, "Max Distance"),
    };
}

NI_IMPLEMENT_ABSTRACT_FIELD_CLASS(NiPSysFieldModifier, NiPSysModifier);

void NiPSysFieldModifier::SetMaxDistance(float distance)
{
    m_fMaxDistance = distance;
    m_fMaxDistanceSqr = distance * distance;
}

bool NiPSysFieldModifier::GetFieldFrame(const NiPSysData& data, NiXform& frame) const
{
    if (data.GetActiveVertexCount() == 0 || !m_pkFieldObj || !m_pkTarget)
    {
        return false;
    }
    frame = NiPSysObjectFrame(*m_pkTarget, m_pkFieldObj);
    return true;
}
