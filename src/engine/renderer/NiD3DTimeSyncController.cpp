/*
 * Copies the scene time into a named float on the target at each update, so SetTarget must have
 * bound that float before Update has an effect.
 */
#include "engine/renderer/NiD3DTimeSyncController.h"

#include "engine/main/object/NiObjectNET.h"

NI_IMPLEMENT_CLASS(NiD3DTimeSyncController, NiD3DController);

NiObject* NiD3DTimeSyncController::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiD3DTimeSyncController;
    CopyFieldsTo(copy, context);
    return copy;
}

bool NiD3DTimeSyncController::RegisterForStream(NiSceneStream& stream)
{
    NiD3DController::RegisterForStream(stream);
    return true;
}

void NiD3DTimeSyncController::GetDebugStrings(NiDebugStrings& strings) const
{
    NiD3DController::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader(ms_kClassRecord.GetName()));
}

void NiD3DTimeSyncController::Update(float time)
{
    // No target, no bound float or a skipped update leaves the old value standing.
    if (!GetTarget() || !m_spExtraData || ShouldSkipUpdate(time))
    {
        return;
    }
    m_spExtraData->SetValue(time);
}

void NiD3DTimeSyncController::SetTarget(NiObjectNET* target)
{
    NiD3DController::SetTarget(target);
    if (!target)
    {
        return;
    }
    // A float already on the target is shared rather than doubled, so several controllers write
    // the same one.
    if (auto* existing = NiDynamicCast<NiFloatExtraData>(target->GetExtraData(UpdateTimeName)))
    {
        m_spExtraData = existing;
        return;
    }
    m_spExtraData = new NiFloatExtraData(0.0f);
    m_spExtraData->SetName(UpdateTimeName);
    target->AddExtraData(m_spExtraData);
}
