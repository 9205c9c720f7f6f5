/*
 * Writes an interpolated point as one of four colours of a material property: ambient, diffuse,
 * specular or emittance. m_usTargetColor selects the colour for writing, for reading back and for
 * the controller's identifier, while NoColorBit turns all three off. Loading reads the base data,
 * the selector and then, in old files, a key data link that is taken up in the link pass.
 */
#include "engine/animation/controllers/NiMaterialColorController.h"

#include "engine/animation/data/NiPosData.h"
#include "engine/animation/interp/NiPoint3Interpolator.h"
#include "engine/main/properties/NiMaterialProperty.h"

#include <algorithm>

NI_IMPLEMENT_CLASS(NiMaterialColorController, NiPoint3InterpController);
NI_IMPLEMENT_STREAM_CREATE(NiMaterialColorController)

namespace {
constexpr uint16_t MaterialColorSelectMask = 0x7;
// Indexed by the low two bits of the selector, so the order must match the colour array in
// GetTargetPoint3Value. Sequences find controllers by identifier texts, so changing one would stop
// existing sequences from matching.
constexpr const char* MaterialColorIDs[] = {"AMB", "DIFF", "SPEC", "SELF_ILLUM"};

// Interpolated values can leave the colour range; (2, 0.25, -1) becomes (1, 0.25, 0).
NiColor ClampedColor(const NiPoint3& value)
{
    return NiColor(std::clamp(value.x, 0.0f, 1.0f), std::clamp(value.y, 0.0f, 1.0f),
                   std::clamp(value.z, 0.0f, 1.0f));
}
} // namespace

NiMaterialProperty* NiMaterialColorController::GetMaterial() const
{
    return NiDynamicCast<NiMaterialProperty>(m_pkTarget);
}

void NiMaterialColorController::Update(float time)
{
    NiPoint3 value;
    NiMaterialProperty* material = GetMaterial();
    // The value is asked for before the material and the selector are tested, so GetUpdateValue is
    // called even when nothing can be written.
    if (!GetUpdateValue(time, value) || !material || (m_usTargetColor & NoColorBit))
    {
        return;
    }
    const NiColor color = ClampedColor(value);
    switch (m_usTargetColor & MaterialColorSelectMask)
    {
    case AMB:
        material->SetAmbientColor(color);
        break;
    case DIFF:
        material->SetDiffuseColor(color);
        break;
    case SPEC:
        material->SetSpecularColor(color);
        break;
    // Every selector value not named above writes the emittance.
    default:
        material->SetEmittance(color);
        break;
    }
    // The revision number moves on only when a colour was written, so that users of the material
    // can notice the change.
    material->SetRevisionID(material->GetRevisionID() + 1);
}

bool NiMaterialColorController::InterpTargetIsCorrectType(NiObjectNET* target) const
{
    return NiDynamicCast<NiMaterialProperty>(target) != nullptr;
}

void NiMaterialColorController::GetTargetPoint3Value(NiPoint3& value) const
{
    // Without a material, or with NoColorBit set, the value read back is black.
    value = NiPoint3(0, 0, 0);
    const NiMaterialProperty* material = GetMaterial();
    if (!material || (m_usTargetColor & NoColorBit))
    {
        return;
    }
    const NiColor* colors[] = {&material->GetAmbientColor(), &material->GetDiffuseColor(),
                               &material->GetSpecularColor(), &material->GetEmittance()};
    // The mask keeps the index within the four entries: selector 2 reads the specular colour, the
    // one GetControllerID calls SPEC.
    const NiColor& color = *colors[m_usTargetColor & 3];
    value = NiPoint3(color.r, color.g, color.b);
}

const char* NiMaterialColorController::GetControllerID()
{
    return (m_usTargetColor & NoColorBit) ? nullptr : MaterialColorIDs[m_usTargetColor & 3];
}

// CopyFieldsTo does not cover the selector, so it is copied separately; otherwise a clone would
// have the default selector.
NiObject* NiMaterialColorController::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiMaterialColorController;
    CopyFieldsTo(copy, context);
    copy->m_usTargetColor = m_usTargetColor;
    return copy;
}

void NiMaterialColorController::LoadBinary(NiSceneStream& stream)
{
    NiPoint3InterpController::LoadBinary(stream);
    if (stream.GetFileVersion() >= NiSceneStream::GetVersion(10, 0, 1, 2))
    {
        m_usTargetColor = stream.ReadU16();
    }
    else
    {
        // Older files keep the selector from bit 5 of the legacy controller flags on: 0x40 there
        // becomes 2, the specular colour.
        m_usTargetColor = static_cast<uint16_t>((stream.GetLegacyControllerFlags() >> 5) & 0xFF);
    }
    if (HasOldDataLink(stream))
    {
        // The link is only read here, after the selector as the stream has it; the object behind
        // it is not available before the link pass.
        stream.ReadObjectLink();
    }
}

void NiMaterialColorController::LinkObjects(NiSceneStream& stream)
{
    // The base class resolves its links first, in the order in which LoadBinary read them.
    NiPoint3InterpController::LinkObjects(stream);
    AdoptOldData<NiPosData, NiPoint3Interpolator>(stream);
}

void NiMaterialColorController::SaveBinary(NiSceneStream& stream)
{
    NiPoint3InterpController::SaveBinary(stream);
    stream.WriteU16(m_usTargetColor);
}

bool NiMaterialColorController::IsEqual(const NiObject* other) const
{
    const auto* typed = NiDynamicCast<NiMaterialColorController>(const_cast<NiObject*>(other));
    // Only the selector bits within the mask count; the null test on typed must stay ahead of its
    // use, since other may be of another class.
    return NiPoint3InterpController::IsEqual(other) && typed &&
           (m_usTargetColor & MaterialColorSelectMask) ==
               (typed->m_usTargetColor & MaterialColorSelectMask);
}

void NiMaterialColorController::GetDebugStrings(NiDebugStrings& strings) const
{
    NiPoint3InterpController::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiMaterialColorController"));
}
