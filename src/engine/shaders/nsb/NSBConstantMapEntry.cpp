/*
 * Writes and reads one entry in a fixed field order that ends in a length-prefixed block of data
 * bytes. Both methods stop at the first stream call that fails, so a failed load leaves the entry
 * partly filled.
 */
#include "engine/shaders/nsb/NSBConstantMapEntry.h"

#include "engine/main/render/NiShaderCreator.h"
#include "engine/renderer/shaderdesc/NiBinaryShaderStream.h"

bool NSBConstantMapEntry::SaveBinary(NiBinaryShaderStream& stream) const
{
    // The block's real length goes out beside m_uiDataSize; LoadBinary refuses the entry when the
    // two differ.
    const uint32_t size = static_cast<uint32_t>(m_kData.size());
    return stream.WriteString(m_kKey) && stream.WriteU32(m_uiFlags) && stream.WriteU32(m_uiExtra) &&
           stream.WriteU32(m_uiShaderRegister) && stream.WriteU32(m_uiRegisterCount) &&
           stream.WriteString(m_kVariableName) && stream.WriteU32(m_uiDataSize) &&
           stream.WriteU32(m_uiDataStride) && stream.WriteU32(size) &&
           stream.WriteBytes(m_kData.data(), size);
}

bool NSBConstantMapEntry::LoadBinary(NiBinaryShaderStream& stream)
{
    if (!stream.ReadString(m_kKey) || !stream.ReadU32(m_uiFlags) || !stream.ReadU32(m_uiExtra) ||
        !stream.ReadU32(m_uiShaderRegister) || !stream.ReadU32(m_uiRegisterCount))
    {
        return false;
    }
    // Streams of version 0x00010001 carry no variable name, so the member keeps its value, empty
    // in a new entry.
    if (stream.GetVersion() != 0x00010001 && !stream.ReadString(m_kVariableName))
    {
        return false;
    }
    uint32_t blobSize = 0;
    if (!stream.ReadU32(m_uiDataSize) || !stream.ReadU32(m_uiDataStride) ||
        !stream.ReadU32(blobSize))
    {
        return false;
    }
    // The data is read element by element later: a size that disagrees with
    // its own block or a zero element size would read outside it.
    if (blobSize != m_uiDataSize || (m_uiDataSize > 0 && m_uiDataStride == 0))
    {
        // Size 16 with stride 0 ends here, as does size 16 with a block of 12; size 0 with stride
        // 0 and an empty block passes.
        NiShaderCreator::ReportError(1, 0,
                                     "* ERROR: NSBConstantMapEntry::LoadBinary\n"
                                     "    Entry %.256s: data size %u, stride %u, block %u\n",
                                     m_kKey.c_str(), m_uiDataSize, m_uiDataStride, blobSize);
        return false;
    }
    return stream.ReadBytes(m_kData, blobSize);
}
