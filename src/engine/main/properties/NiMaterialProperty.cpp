#include "engine/main/properties/NiMaterialProperty.h"

#include "engine/main/stream/NiSceneStream.h"

#include <atomic>

NI_IMPLEMENT_CLASS(NiMaterialProperty, NiProperty);
NI_IMPLEMENT_STREAM_CREATE(NiMaterialProperty)

NiMaterialProperty::RendererDataRelease NiMaterialProperty::ms_pfnRelease = nullptr;

namespace {
std::atomic<int32_t> g_iMaterialCounter{1};
} // namespace

NiMaterialProperty::NiMaterialProperty() : m_iIndex(++g_iMaterialCounter) {}

NiMaterialProperty::~NiMaterialProperty()
{
    if (m_pvRendererData && ms_pfnRelease)
    {
        ms_pfnRelease(this);
    }
}

NiMaterialProperty* NiMaterialProperty::GetDefault()
{
    return static_cast<NiMaterialProperty*>(GetDefaultProperty(MATERIAL));
}

NiObject* NiMaterialProperty::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiMaterialProperty;
    CopyFieldsTo(copy, context);
    return copy;
}

void NiMaterialProperty::CopyFieldsTo(NiMaterialProperty* destination,
                                      NiCloneContext& context) const
{
    // The copy keeps its own index, revision 1 and no renderer data.
    NiProperty::CopyFieldsTo(destination, context);
    destination->m_kAmb = m_kAmb;
    destination->m_kDiff = m_kDiff;
    destination->m_kSpec = m_kSpec;
    destination->m_kEmit = m_kEmit;
    destination->m_fShine = m_fShine;
    destination->m_fAlpha = m_fAlpha;
}

void NiMaterialProperty::LoadBinary(NiSceneStream& stream)
{
    NiProperty::LoadBinary(stream);
    m_kAmb.LoadBinary(stream);
    m_kDiff.LoadBinary(stream);
    m_kSpec.LoadBinary(stream);
    m_kEmit.LoadBinary(stream);
    m_fShine = stream.ReadFloat();
    m_fAlpha = stream.ReadFloat();
}

void NiMaterialProperty::SaveBinary(NiSceneStream& stream)
{
    NiProperty::SaveBinary(stream);
    m_kAmb.SaveBinary(stream);
    m_kDiff.SaveBinary(stream);
    m_kSpec.SaveBinary(stream);
    m_kEmit.SaveBinary(stream);
    stream.WriteFloat(m_fShine);
    stream.WriteFloat(m_fAlpha);
}

bool NiMaterialProperty::IsEqual(const NiObject* other) const
{
    if (!NiProperty::IsEqual(other))
    {
        return false;
    }
    const auto* material = static_cast<const NiMaterialProperty*>(other);
    return m_kAmb == material->m_kAmb && m_kDiff == material->m_kDiff &&
           m_kSpec == material->m_kSpec && m_kEmit == material->m_kEmit &&
           m_fShine == material->m_fShine && m_fAlpha == material->m_fAlpha;
}

void NiMaterialProperty::GetDebugStrings(NiDebugStrings& strings) const
{
    NiProperty::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiMaterialProperty"));
    strings.push_back(NiDebugString("m_amb", m_kAmb));
    strings.push_back(NiDebugString("m_diff", m_kDiff));
    strings.push_back(NiDebugString("m_spec", m_kSpec));
    strings.push_back(NiDebugString("m_emit", m_kEmit));
    strings.push_back(NiDebugString("m_fShine", m_fShine));
    strings.push_back(NiDebugString("m_fAlpha", m_fAlpha));
}
