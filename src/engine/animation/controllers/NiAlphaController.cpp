/*
 * Copies the controller's value for the current time into the target material's alpha. A stream
 * with an old data link is handled in two steps: LoadBinary reads the link after the base class's
 * data, and LinkObjects passes it to AdoptOldData after the base class's links.
 */
#include "engine/animation/controllers/NiAlphaController.h"

#include "engine/main/properties/NiMaterialProperty.h"

NI_IMPLEMENT_CLASS(NiAlphaController, NiFloatInterpController);
NI_IMPLEMENT_STREAM_CREATE(NiAlphaController)

void NiAlphaController::Update(float time)
{
    float value = 0.0f;
    auto* material = NiDynamicCast<NiMaterialProperty>(m_pkTarget);
    // GetUpdateValue is called first, so it runs even when the target is no material.
    if (GetUpdateValue(time, value) && material)
    {
        material->SetAlpha(value);
        // The new revision ID lets code that remembers the last one notice the change.
        material->SetRevisionID(material->GetRevisionID() + 1);
    }
}

bool NiAlphaController::InterpTargetIsCorrectType(NiObjectNET* target) const
{
    return NiDynamicCast<NiMaterialProperty>(target) != nullptr;
}

void NiAlphaController::GetTargetFloatValue(float& value) const
{
    const auto* material = NiDynamicCast<NiMaterialProperty>(m_pkTarget);
    value = material ? material->GetAlpha() : 0.0f;
}

NiObject* NiAlphaController::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiAlphaController;
    CopyFieldsTo(copy, context);
    return copy;
}

void NiAlphaController::LoadBinary(NiSceneStream& stream)
{
    NiFloatInterpController::LoadBinary(stream);
    if (HasOldDataLink(stream))
    {
        // The link has to be consumed here, or later reads would start at the wrong place.
        stream.ReadObjectLink();
    }
}

void NiAlphaController::LinkObjects(NiSceneStream& stream)
{
    NiFloatInterpController::LinkObjects(stream);
    AdoptOldData<NiFloatData, NiFloatInterpolator>(stream);
}

void NiAlphaController::GetDebugStrings(NiDebugStrings& strings) const
{
    NiFloatInterpController::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiAlphaController"));
}
