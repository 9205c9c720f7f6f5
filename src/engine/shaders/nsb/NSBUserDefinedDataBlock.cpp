/*
 * Stores application data as constant map entries and puts the block's name in front of the map in
 * the binary stream.
 */
#include "engine/shaders/nsb/NSBUserDefinedDataBlock.h"

#include "engine/renderer/shaderdesc/NiBinaryShaderStream.h"

bool NSBUserDefinedDataBlock::AddEntry(const char* key, uint32_t flags, uint32_t dataSize,
                                       uint32_t dataStride, const void* data)
{
    return AppendToMain(
        "NSBUserDefinedDataBlock::AddEntry",
        MakeEntry(key, flags, 0, 0xFFFFFFFF, 1, nullptr, dataSize, dataStride, data));
}

bool NSBUserDefinedDataBlock::SaveBinary(NiBinaryShaderStream& stream) const
{
    // LoadBinary has to read in this same order. If the name fails, the map part is not tried.
    return stream.WriteString(m_kName) && NSBConstantMap::SaveBinary(stream);
}

bool NSBUserDefinedDataBlock::LoadBinary(NiBinaryShaderStream& stream)
{
    return stream.ReadString(m_kName) && NSBConstantMap::LoadBinary(stream);
}
