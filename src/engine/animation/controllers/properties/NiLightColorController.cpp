/*
 * Writes a sampled point as a clamped colour into the target light, with the ambient flag deciding
 * which of the light's colours receive it. Each successful Update sets all three colours, black
 * included, and then raises the revision. GetTargetPoint3Value reads back the colour that the same
 * mode writes.
 */
#include "engine/animation/controllers/properties/NiLightColorController.h"

#include "engine/animation/controllers/NiControllerFields.h"
#include "engine/animation/data/NiPosData.h"
#include "engine/animation/interp/NiPoint3Interpolator.h"
#include "engine/main/scene/lights/NiLight.h"
#include "engine/main/stream/NiFieldObjectMethods.h"

namespace {
// The renderer counts a colour change of a light as three revisions.
constexpr int LightColorRevisions = 3;
} // namespace

constexpr auto NiLightColorController::Fields()
{
    return std::tuple{
        NiControllerFlagsField(&Self::m_usLightFlags, 0x3F),
        NiOldKeyDataField<NiPosData, NiPoint3Interpolator>(&Self::m_spInterpolator),
    };
}

NI_IMPLEMENT_FIELD_CLASS(NiLightColorController, NiPoint3InterpController);

void NiLightColorController::Update(float time)
{
    NiPoint3 value;
    auto* light = NiDynamicCast<NiLight>(m_pkTarget);
    if (!GetUpdateValue(time, value) || !light)
    {
        return;
    }
    const NiColor color = ClampedColor(value);
    const NiColor black(0, 0, 0);
    // In ambient mode a sample of (2, 0.5, -1) sets ambient to (1, 0.5, 0) and the other two to
    // black. Otherwise diffuse and specular get that colour and ambient goes black.
    light->SetAmbientColor(GetAmbient() ? color : black);
    light->SetDiffuseColor(GetAmbient() ? black : color);
    light->SetSpecularColor(GetAmbient() ? black : color);
    for (int i = 0; i < LightColorRevisions; ++i)
    {
        light->IncrementRevisionID();
    }
}

bool NiLightColorController::InterpTargetIsCorrectType(NiObjectNET* target) const
{
    return NiDynamicCast<NiLight>(target) != nullptr;
}

void NiLightColorController::GetTargetPoint3Value(NiPoint3& value) const
{
    value = NiPoint3(0, 0, 0);
    if (const auto* light = NiDynamicCast<NiLight>(m_pkTarget))
    {
        // Outside ambient mode Update gives diffuse and specular the same colour, so diffuse
        // stands for both here.
        const NiColor& color = GetAmbient() ? light->GetAmbientColor() : light->GetDiffuseColor();
        value = NiPoint3(color.r, color.g, color.b);
    }
}

bool NiLightColorController::IsEqual(const NiObject* other) const
{
    const auto* typed = NiDynamicCast<NiLightColorController>(const_cast<NiObject*>(other));
    return FieldObject::IsEqual(other) && typed && GetAmbient() == typed->GetAmbient();
}
