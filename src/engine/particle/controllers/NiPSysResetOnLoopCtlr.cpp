#include "engine/particle/controllers/NiPSysResetOnLoopCtlr.h"

#include "engine/particle/NiParticleSystem.h"

#include <cfloat>

NI_IMPLEMENT_CLASS(NiPSysResetOnLoopCtlr, NiTimeController);
NI_IMPLEMENT_STREAM_CREATE(NiPSysResetOnLoopCtlr);

void NiPSysResetOnLoopCtlr::Update(float time)
{
    SetCycleType(LOOP);
    auto* system = NiDynamicCast<NiParticleSystem>(m_pkTarget);
    if (!system || ShouldSkipUpdate(time))
    {
        return;
    }
    const float scaled = GetScaledUpdateTime();
    if (m_fLastScaledTime == -FLT_MAX)
    {
        m_fLastScaledTime = scaled;
    }
    if (m_fLastScaledTime > scaled)
    {
        system->SetResetSystem(true); // the loop wrapped
    }
    m_fLastScaledTime = scaled;
}

bool NiPSysResetOnLoopCtlr::TargetIsRequiredType() const
{
    return NiClassRecord::IsKindOf(NiParticleSystem::ms_kClassRecord, m_pkTarget);
}

NiObject* NiPSysResetOnLoopCtlr::CreateCopy(NiCloneContext& context)
{
    // A copy starts with the "never" last time.
    auto* copy = new NiPSysResetOnLoopCtlr;
    CopyFieldsTo(copy, context);
    return copy;
}

void NiPSysResetOnLoopCtlr::GetDebugStrings(NiDebugStrings& strings) const
{
    NiTimeController::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiPSysResetOnLoopCtlr"));
}
