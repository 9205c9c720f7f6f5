#include "engine/main/properties/NiAlphaProperty.h"

#include "engine/main/stream/NiSceneStream.h"

NI_IMPLEMENT_CLASS(NiAlphaProperty, NiProperty);
NI_IMPLEMENT_STREAM_CREATE(NiAlphaProperty)

const char* const NiAlphaProperty::ms_apcTestNames[TEST_MAX_MODES] = {
    "TEST_ALWAYS",  "TEST_LESS",     "TEST_EQUAL",        "TEST_LESSEQUAL",
    "TEST_GREATER", "TEST_NOTEQUAL", "TEST_GREATEREQUAL", "TEST_NEVER"};

namespace {
const char* const BlendNames[] = {"ALPHA_ONE",          "ALPHA_ZERO",        "ALPHA_SRCCOLOR",
                                  "ALPHA_INVSRCCOLOR",  "ALPHA_DESTCOLOR",   "ALPHA_INVDESTCOLOR",
                                  "ALPHA_SRCALPHA",     "ALPHA_INVSRCALPHA", "ALPHA_DESTALPHA",
                                  "ALPHA_INVDESTALPHA", "ALPHA_SRCALPHASAT"};
} // namespace

NiAlphaProperty* NiAlphaProperty::GetDefault()
{
    return static_cast<NiAlphaProperty*>(GetDefaultProperty(ALPHA));
}

NiObject* NiAlphaProperty::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiAlphaProperty;
    CopyFieldsTo(copy, context);
    return copy;
}

void NiAlphaProperty::CopyFieldsTo(NiAlphaProperty* destination, NiCloneContext& context) const
{
    NiProperty::CopyFieldsTo(destination, context);
    destination->m_usFlags = m_usFlags;
    destination->m_ucTestRef = m_ucTestRef;
}

void NiAlphaProperty::LoadBinary(NiSceneStream& stream)
{
    NiProperty::LoadBinary(stream);
    if (stream.GetFileVersion() >= NiSceneStream::GetVersion(10, 0, 1, 2))
    {
        m_usFlags = stream.ReadU16();
    }
    else
    {
        m_usFlags = stream.GetLegacyPropertyFlags() & 0x3FFF;
    }
    m_ucTestRef = stream.ReadU8();
}

void NiAlphaProperty::SaveBinary(NiSceneStream& stream)
{
    NiProperty::SaveBinary(stream);
    stream.WriteU16(m_usFlags);
    stream.WriteU8(m_ucTestRef);
}

bool NiAlphaProperty::IsEqual(const NiObject* other) const
{
    if (!NiProperty::IsEqual(other))
    {
        return false;
    }
    const auto* alpha = static_cast<const NiAlphaProperty*>(other);
    return GetAlphaBlending() == alpha->GetAlphaBlending() &&
           GetSrcBlendMode() == alpha->GetSrcBlendMode() &&
           GetDestBlendMode() == alpha->GetDestBlendMode() &&
           GetAlphaTesting() == alpha->GetAlphaTesting() && GetTestMode() == alpha->GetTestMode() &&
           m_ucTestRef == alpha->m_ucTestRef && GetNoSorter() == alpha->GetNoSorter();
}

void NiAlphaProperty::GetDebugStrings(NiDebugStrings& strings) const
{
    NiProperty::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiAlphaProperty"));
    strings.push_back(NiDebugString("m_bAlpha", GetAlphaBlending()));
    strings.push_back(
        NiEnumDebugString("m_eSrcBlend", GetSrcBlendMode(), BlendNames, ALPHA_MAX_MODES));
    strings.push_back(
        NiEnumDebugString("m_eDestBlend", GetDestBlendMode(), BlendNames, ALPHA_MAX_MODES));
    strings.push_back(NiDebugString("m_bAlphaTest", GetAlphaTesting()));
    strings.push_back(
        NiEnumDebugString("m_eTestMode", GetTestMode(), ms_apcTestNames, TEST_MAX_MODES));
    strings.push_back(NiDebugString("m_ucTestRef", m_ucTestRef));
    strings.push_back(NiDebugString("m_bNoSorter", GetNoSorter()));
}
