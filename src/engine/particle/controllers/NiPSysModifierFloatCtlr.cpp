#include "engine/particle/controllers/NiPSysModifierFloatCtlr.h"

#include "engine/animation/data/NiFloatData.h"

NI_IMPLEMENT_CLASS(NiPSysModifierFloatCtlr, NiPSysModifierCtlr);

void NiPSysModifierFloatCtlr::Update(float time)
{
    float value = 0.0f;
    if (GetUpdateValue(time, value) && m_pkModifier)
    {
        SetTargetFloatValue(value);
    }
}

void NiPSysModifierFloatCtlr::LoadBinary(NiSceneStream& stream)
{
    NiPSysModifierCtlr::LoadBinary(stream);
    if (HasOldDataLink(stream))
    {
        stream.ReadObjectLink();
    }
}

void NiPSysModifierFloatCtlr::LinkObjects(NiSceneStream& stream)
{
    NiPSysModifierCtlr::LinkObjects(stream);
    AdoptOldData<NiFloatData, NiFloatInterpolator>(stream);
}
