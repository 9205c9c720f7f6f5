/*
 * Writes a sampled point as a clamped colour into one of four colours of the target material. The
 * low two bits of m_usTargetColor select the colour, and the same selection serves Update,
 * GetTargetPoint3Value and GetControllerID, so the enum, the ID table and the colour table must
 * keep one order. NoColorBit switches all three off: nothing is written, the target reads as black
 * and the ID is null.
 */
#include "engine/animation/controllers/properties/NiMaterialColorController.h"

#include "engine/animation/controllers/NiControllerFields.h"
#include "engine/animation/data/NiPosData.h"
#include "engine/animation/interp/NiPoint3Interpolator.h"
#include "engine/main/properties/NiMaterialProperty.h"
#include "engine/main/stream/NiFieldObjectMethods.h"

namespace {
// Covers the two selector bits and NoColorBit.
constexpr uint16_t MaterialColorSelectMask = 0x7;
// Indexed by the low two bits of m_usTargetColor, so the order has to follow the TargetColor enum:
// 2 gives "SPEC".
constexpr const char* MaterialColorIDs[] = {"AMB", "DIFF", "SPEC", "SELF_ILLUM"};
} // namespace

constexpr auto NiMaterialColorController::Fields()
{
    return std::tuple{
        NiControllerFlagsField(&Self::m_usTargetColor, 0xFF),
        NiOldKeyDataField<NiPosData, NiPoint3Interpolator>(&Self::m_spInterpolator),
    };
}

NI_IMPLEMENT_FIELD_CLASS(NiMaterialColorController, NiPoint3InterpController);

NiMaterialProperty* NiMaterialColorController::GetMaterial() const
{
    return NiDynamicCast<NiMaterialProperty>(m_pkTarget);
}

void NiMaterialColorController::Update(float time)
{
    NiPoint3 value;
    NiMaterialProperty* material = GetMaterial();
    if (!GetUpdateValue(time, value) || !material || (m_usTargetColor & NoColorBit))
    {
        return;
    }
    // NoColorBit is known to be clear here, so the mask leaves 0 to 3. A stored value of 0x0A, for
    // example, selects 2, the specular colour.
    WriteMaterialColor(*material, TargetColor(m_usTargetColor & MaterialColorSelectMask),
                       ClampedColor(value));
}

void NiMaterialColorController::WriteMaterialColor(NiMaterialProperty& material, TargetColor which,
                                                   const NiColor& color)
{
    switch (which)
    {
    case AMB:
        material.SetAmbientColor(color);
        break;
    case DIFF:
        material.SetDiffuseColor(color);
        break;
    case SPEC:
        material.SetSpecularColor(color);
        break;
    default:
        material.SetEmittance(color);
        break;
    }
    // One revision for each write, whichever colour was set and even if its value did not change.
    material.SetRevisionID(material.GetRevisionID() + 1);
}

bool NiMaterialColorController::InterpTargetIsCorrectType(NiObjectNET* target) const
{
    return NiDynamicCast<NiMaterialProperty>(target) != nullptr;
}

void NiMaterialColorController::GetTargetPoint3Value(NiPoint3& value) const
{
    // Black is the answer for a target that is not a material and for a controller that names no
    // colour.
    value = NiPoint3(0, 0, 0);
    const NiMaterialProperty* material = GetMaterial();
    if (!material || (m_usTargetColor & NoColorBit))
    {
        return;
    }
    const NiColor* colors[] = {&material->GetAmbientColor(), &material->GetDiffuseColor(),
                               &material->GetSpecularColor(), &material->GetEmittance()};
    // Masking with 3 keeps the index inside the four entries whatever higher bits are set.
    const NiColor& color = *colors[m_usTargetColor & 3];
    value = NiPoint3(color.r, color.g, color.b);
}

const char* NiMaterialColorController::GetControllerID()
{
    // Callers have to expect null here, as a controller with NoColorBit has no ID.
    return (m_usTargetColor & NoColorBit) ? nullptr : MaterialColorIDs[m_usTargetColor & 3];
}

bool NiMaterialColorController::IsEqual(const NiObject* other) const
{
    const auto* typed = NiDynamicCast<NiMaterialColorController>(const_cast<NiObject*>(other));
    // This comparison leaves out the bits above the lowest three, as they do not affect which
    // colour is selected.
    return FieldObject::IsEqual(other) && typed &&
           (m_usTargetColor & MaterialColorSelectMask) ==
               (typed->m_usTargetColor & MaterialColorSelectMask);
}
