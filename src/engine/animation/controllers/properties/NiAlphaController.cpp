/*
 * Copies a sampled float into the alpha of the target material and reads it back for poses, giving
 * 0 when the target is not a material. The field list refers to the inherited interpolator alone,
 * for the key data of older files.
 */
#include "engine/animation/controllers/properties/NiAlphaController.h"

#include "engine/animation/controllers/NiControllerFields.h"
#include "engine/main/properties/NiMaterialProperty.h"
#include "engine/main/stream/NiFieldObjectMethods.h"

constexpr auto NiAlphaController::Fields()
{
    return std::tuple{NiOldKeyDataField<NiFloatData, NiFloatInterpolator>(&Self::m_spInterpolator)};
}

NI_IMPLEMENT_FIELD_CLASS(NiAlphaController, NiFloatInterpController);

void NiAlphaController::Update(float time)
{
    float value = 0.0f;
    auto* material = NiDynamicCast<NiMaterialProperty>(m_pkTarget);
    if (GetUpdateValue(time, value) && material)
    {
        material->SetAlpha(value);
        // The ID moves with each write, even if the alpha is unchanged, so code that compares IDs
        // sees every update that produced a value.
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
