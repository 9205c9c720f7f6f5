#include "engine/main/extradata/NiExtraData.h"

#include "engine/main/object/NiCloneContext.h"
#include "engine/main/stream/NiSceneStream.h"
#include "engine/system/NiText.h"

#include <algorithm>
#include <cstring>
#include <utility>

NI_IMPLEMENT_CLASS(NiExtraData, NiObject);
NI_IMPLEMENT_STREAM_CREATE(NiExtraData)

void NiExtraData::SetName(const char* name)
{
    m_pcName = name && *name ? NiStrdup(name) : nullptr;
}

NiObject* NiExtraData::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiExtraData;
    CopyFieldsTo(copy, context);
    return copy;
}

void NiExtraData::CopyFieldsTo(NiExtraData* destination, NiCloneContext& context) const
{
    NiObject::CopyFieldsTo(destination, context);
    destination->SetName(GetName());
}

void NiExtraData::LoadBinary(NiSceneStream& stream)
{
    NiObject::LoadBinary(stream);
    if (stream.GetFileVersion() >= NiSceneStream::GetVersion(5, 0, 0, 11))
    {
        m_pcName = stream.ReadCString();
        return;
    }
    stream.ReadObjectLink();
    // Raw bytes of a record from an old file; the binary record class takes
    // them over where it is registered, here they are passed over.
    uint32_t remaining = stream.ReadU32();
    char chunk[4096];
    while (remaining > 0 && !stream.IsDamaged())
    {
        const uint32_t bytes = std::min<uint32_t>(remaining, sizeof(chunk));
        stream.ReadBytes(chunk, bytes);
        remaining -= bytes;
    }
}

void NiExtraData::LinkObjects(NiSceneStream& stream)
{
    NiObject::LinkObjects(stream);
    if (stream.GetFileVersion() < NiSceneStream::GetVersion(5, 0, 0, 11))
    {
        m_pkLegacyNext = stream.LookupLinkedObjectAs<NiExtraData>();
    }
}

NiExtraData* NiExtraData::TakeLegacyNext()
{
    return std::exchange(m_pkLegacyNext, nullptr);
}

void NiExtraData::SaveBinary(NiSceneStream& stream)
{
    NiObject::SaveBinary(stream);
    stream.WriteCString(GetName());
}

bool NiExtraData::IsEqual(const NiObject* other) const
{
    if (!NiObject::IsEqual(other))
    {
        return false;
    }
    const char* otherName = static_cast<const NiExtraData*>(other)->GetName();
    return GetName() && otherName && std::strcmp(GetName(), otherName) == 0;
}

void NiExtraData::GetDebugStrings(NiDebugStrings& strings) const
{
    NiObject::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiExtraData"));
    strings.push_back(NiDebugString("m_pcName", GetName()));
}
