/*
 * Passes its scaled time to the particle system's update, and keeps itself behind the other
 * controllers in the target's list. The key times stay at zero except while Update evaluates the
 * time.
 */
#include "engine/particle/controllers/NiPSysUpdateCtlr.h"

#include "engine/main/object/NiObjectNET.h"
#include "engine/main/stream/NiFieldObjectMethods.h"
#include "engine/particle/NiParticleSystem.h"

#include <cfloat>

constexpr auto NiPSysUpdateCtlr::Fields()
{
    return std::tuple{};
}

NI_IMPLEMENT_FIELD_CLASS(NiPSysUpdateCtlr, NiTimeController);

NiPSysUpdateCtlr::NiPSysUpdateCtlr()
{
    SetKeyTimes(0.0f, 0.0f);
}

void NiPSysUpdateCtlr::Update(float time)
{
    // An unbounded clamped range leaves the scaled time unwrapped.
    SetKeyTimes(-FLT_MAX, FLT_MAX);
    SetCycleType(CLAMP);
    const bool skip = ShouldSkipUpdate(time);
    // Restores the zero range that the constructor set, on skipped updates too.
    SetKeyTimes(0.0f, 0.0f);
    auto* system = NiDynamicCast<NiParticleSystem>(m_pkTarget);
    if (system && !skip)
    {
        system->UpdateParticles(GetScaledUpdateTime());
    }
}

void NiPSysUpdateCtlr::SetTarget(NiObjectNET* target)
{
    NiTimeController::SetTarget(target);
    // Only a controller at the head of the list is moved; a null target ends here as well.
    if (!target || target->GetControllers() != this)
    {
        return;
    }
    NiTimeController* last = this;
    while (last->GetNext())
    {
        last = last->GetNext();
    }
    if (last == this)
    {
        return;
    }
    // Moved from the head to the end, so it runs after the emitter and
    // modifier controllers.
    const NiTimeControllerPtr hold(this);
    // Unlinking from the head may drop the list's reference to this controller, so the local
    // pointer keeps it alive until it is linked again.
    target->SetControllers(GetNext());
    last->SetNext(this);
    // Must come after GetNext was used for the new head; it ends the list and prevents a cycle.
    SetNext(nullptr);
}

bool NiPSysUpdateCtlr::TargetIsRequiredType() const
{
    return NiClassRecord::IsKindOf(NiParticleSystem::ms_kClassRecord, m_pkTarget);
}
