/*
 * Reads the record only to move the stream past it: the weights are dropped, and a save writes
 * nothing.
 */
#include "engine/main/extradata/NiVertWeightsExtraData.h"

#include "engine/main/stream/NiSceneStream.h"

NI_IMPLEMENT_CLASS(NiVertWeightsExtraData, NiExtraData);
NI_IMPLEMENT_STREAM_CREATE(NiVertWeightsExtraData)

NiObject* NiVertWeightsExtraData::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiVertWeightsExtraData;
    CopyFieldsTo(copy, context);
    return copy;
}

void NiVertWeightsExtraData::LoadBinary(NiSceneStream& stream)
{
    if (stream.GetFileVersion() >= NiSceneStream::GetVersion(5, 0, 0, 16))
    {
        return;
    }
    NiExtraData::LoadBinary(stream);
    const uint32_t count = stream.ReadU32();
    // A corrupt count could ask for billions of reads, so damage ends the loop.
    for (uint32_t i = 0; i < count && !stream.IsDamaged(); ++i)
    {
        stream.ReadU32();
    }
}

void NiVertWeightsExtraData::SaveBinary(NiSceneStream&) {}

void NiVertWeightsExtraData::GetDebugStrings(NiDebugStrings& strings) const
{
    NiExtraData::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiVertWeightsExtraData"));
}
