/*
 * Detects a loop by comparing the scaled time of successive updates, and flags the particle system
 * for a reset when it falls.
 */
#include "engine/particle/controllers/NiPSysResetOnLoopCtlr.h"

#include "engine/main/stream/NiFieldObjectMethods.h"
#include "engine/particle/NiParticleSystem.h"

#include <cfloat>

constexpr auto NiPSysResetOnLoopCtlr::Fields()
{
    return std::tuple{};
}

NI_IMPLEMENT_FIELD_CLASS(NiPSysResetOnLoopCtlr, NiTimeController);

void NiPSysResetOnLoopCtlr::Update(float time)
{
    SetCycleType(LOOP);
    auto* system = NiDynamicCast<NiParticleSystem>(m_pkTarget);
    // A skipped update leaves the last time untouched.
    if (!system || ShouldSkipUpdate(time))
    {
        return;
    }
    const float scaled = GetScaledUpdateTime();
    // The first update only seeds the last time, so it cannot trigger a reset.
    if (m_fLastScaledTime == -FLT_MAX)
    {
        m_fLastScaledTime = scaled;
    }
    // Going from 1.9 to 0.1 counts as a wrap; equal times do not.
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
