/*
 * Drives either the ambient or the diffuse and specular colours of a light from one interpolated
 * point, whose x, y and z serve as red, green and blue. The flags choose the group, and
 * GetTargetPoint3Value reads back from the group that Update writes. Loading reads the base data,
 * then the flags, then in old files a key data link that LinkObjects takes up.
 */
#include "engine/animation/controllers/NiLightColorController.h"

#include "engine/animation/data/NiPosData.h"
#include "engine/animation/interp/NiPoint3Interpolator.h"
#include "engine/main/scene/NiLight.h"

#include <algorithm>

NI_IMPLEMENT_CLASS(NiLightColorController, NiPoint3InterpController);
NI_IMPLEMENT_STREAM_CREATE(NiLightColorController)

namespace {
// The renderer counts a colour change of a light as three revisions.
constexpr int LightColorRevisions = 3;
} // namespace

void NiLightColorController::Update(float time)
{
    NiPoint3 value;
    auto* light = NiDynamicCast<NiLight>(m_pkTarget);
    // GetUpdateValue comes first, so it is called even when the target is not a light.
    if (!GetUpdateValue(time, value) || !light)
    {
        return;
    }
    // Each channel is held to 0 to 1: a value of (1.5, 0.5, -0.2) becomes the colour (1, 0.5, 0).
    const NiColor color(std::clamp(value.x, 0.0f, 1.0f), std::clamp(value.y, 0.0f, 1.0f),
                        std::clamp(value.z, 0.0f, 1.0f));
    const NiColor black(0, 0, 0);
    // The group not chosen is set to black, so a light driven here gives either ambient light or
    // diffuse and specular light, not both.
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
    // Black is the answer when the target is not a light.
    value = NiPoint3(0, 0, 0);
    if (const auto* light = NiDynamicCast<NiLight>(m_pkTarget))
    {
        const NiColor& color = GetAmbient() ? light->GetAmbientColor() : light->GetDiffuseColor();
        value = NiPoint3(color.r, color.g, color.b);
    }
}

NiObject* NiLightColorController::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiLightColorController;
    CopyFieldsTo(copy, context);
    // The flags are not in a field list, so they are copied by hand; a new member needs the same
    // here and in the load, save and compare methods.
    copy->m_usLightFlags = m_usLightFlags;
    return copy;
}

void NiLightColorController::LoadBinary(NiSceneStream& stream)
{
    NiPoint3InterpController::LoadBinary(stream);
    if (stream.GetFileVersion() >= NiSceneStream::GetVersion(10, 0, 1, 2))
    {
        m_usLightFlags = stream.ReadU16();
    }
    else
    {
        // Older files keep these flags from bit 5 of the legacy controller flags on: 0x20 there
        // becomes 1 here.
        m_usLightFlags = static_cast<uint16_t>((stream.GetLegacyControllerFlags() >> 5) & 0x3F);
    }
    if (HasOldDataLink(stream))
    {
        // The link must be read after the flags, at its place in the stream. It is resolved in
        // LinkObjects, which has to follow the same order, base class first.
        stream.ReadObjectLink();
    }
}

void NiLightColorController::LinkObjects(NiSceneStream& stream)
{
    NiPoint3InterpController::LinkObjects(stream);
    AdoptOldData<NiPosData, NiPoint3Interpolator>(stream);
}

void NiLightColorController::SaveBinary(NiSceneStream& stream)
{
    NiPoint3InterpController::SaveBinary(stream);
    stream.WriteU16(m_usLightFlags);
}

bool NiLightColorController::IsEqual(const NiObject* other) const
{
    const auto* typed = NiDynamicCast<NiLightColorController>(const_cast<NiObject*>(other));
    // Only the choice between ambient and diffuse is compared; differences in other flag bits do
    // not make two controllers unequal.
    return NiPoint3InterpController::IsEqual(other) && typed && GetAmbient() == typed->GetAmbient();
}

void NiLightColorController::GetDebugStrings(NiDebugStrings& strings) const
{
    NiPoint3InterpController::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiLightColorController"));
}
