/*
 * Holds a named block of constant entries that carry user data, and streams the block as its name
 * followed by its entries. AddEntry keeps keys unique.
 */
#include "engine/shaders/NSBUserDefinedDataBlock.h"

#include "engine/main/render/NiShaderCreator.h"
#include "engine/renderer/NiBinaryShaderStream.h"

bool NSBUserDefinedDataBlock::AddEntry(const char* key, uint32_t flags, uint32_t dataSize,
                                       uint32_t dataStride, const void* data)
{
    if (NSBConstantMapEntry* existing = GetEntryByKey(key))
    {
        // The precision in the format caps the printed key at 256 characters.
        NiShaderCreator::ReportError(1, 1,
                                     "* ERROR: NSBUserDefinedDataBlock::AddEntry\n"
                                     "    Failed to add entry %.256s\n"
                                     "    It already exists!\n",
                                     existing->m_kKey.c_str());
        return false;
    }
    // Unlike a duplicate key, this refusal reports nothing here.
    if (!HasRoom(m_kEntries, key))
    {
        return false;
    }
    m_kEntries.push_back(
        MakeEntry(key, flags, 0, 0xFFFFFFFF, 1, nullptr, dataSize, dataStride, data));
    return true;
}

bool NSBUserDefinedDataBlock::SaveBinary(NiBinaryShaderStream& stream) const
{
    return stream.WriteString(m_kName) && NSBConstantMap::SaveBinary(stream);
}

// Must read in the order SaveBinary writes. If the entries fail to load, the name has already been
// replaced.
bool NSBUserDefinedDataBlock::LoadBinary(NiBinaryShaderStream& stream)
{
    return stream.ReadString(m_kName) && NSBConstantMap::LoadBinary(stream);
}
