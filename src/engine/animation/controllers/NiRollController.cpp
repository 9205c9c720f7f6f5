#include "engine/animation/controllers/NiRollController.h"

#include "engine/main/scene/NiAVObject.h"

NI_IMPLEMENT_CLASS(NiRollController, NiFloatController);
NI_IMPLEMENT_STREAM_CREATE(NiRollController)

void NiRollController::Update(float time)
{
    auto* object = NiDynamicCast<NiAVObject>(m_pkTarget);
    if (!object || !m_spFloatData || m_spFloatData->GetNumKeys() == 0 || ShouldSkipUpdate(time))
    {
        return;
    }
    NiRotMatrix roll;
    roll.SetRotationZ(-EvaluateAtScaledTime());
    object->SetRotate(object->GetRotate() * roll);
}

bool NiRollController::TargetIsRequiredType() const
{
    return NiDynamicCast<NiAVObject>(m_pkTarget) != nullptr;
}

NiObject* NiRollController::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiRollController;
    CopyFieldsTo(copy, context);
    copy->SetFloatData(m_spFloatData);
    return copy;
}

void NiRollController::GetDebugStrings(NiDebugStrings& strings) const
{
    NiFloatController::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiRollController"));
}
