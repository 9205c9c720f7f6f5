#include "engine/particle/controllers/NiPSysModifierBoolCtlr.h"

#include "engine/animation/data/NiBoolData.h"
#include "engine/animation/interp/NiBoolTimelineInterpolator.h"

NI_IMPLEMENT_CLASS(NiPSysModifierBoolCtlr, NiPSysModifierCtlr);

void NiPSysModifierBoolCtlr::Update(float time)
{
    bool value = false;
    if (GetUpdateValue(time, value) && m_pkModifier)
    {
        SetTargetBoolValue(value);
    }
}

void NiPSysModifierBoolCtlr::LoadBinary(NiSceneStream& stream)
{
    NiPSysModifierCtlr::LoadBinary(stream);
    if (HasOldDataLink(stream))
    {
        stream.ReadObjectLink();
    }
}

void NiPSysModifierBoolCtlr::LinkObjects(NiSceneStream& stream)
{
    NiPSysModifierCtlr::LinkObjects(stream);
    AdoptOldData<NiBoolData, NiBoolTimelineInterpolator>(stream);
}
