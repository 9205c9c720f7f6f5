/*
 * Keeps a list of named data blocks, finds them by name or index and writes or reads them as a
 * count followed by the blocks in list order. The list holds references, so a raw pointer handed
 * out stays valid only while the set or another reference keeps the block.
 */
#include "engine/shaders/nsb/NSBUserDefinedDataSet.h"

#include "engine/main/render/NiShaderCreator.h"
#include "engine/renderer/shaderdesc/NiBinaryShaderStream.h"

#include <strings.h>

NSBUserDefinedDataBlock* NSBUserDefinedDataSet::GetBlock(const char* name, bool create)
{
    // A null name is treated as an empty one, as in the block's constructor, so both match the
    // same block.
    const char* wanted = name ? name : "";
    for (const NSBUserDefinedDataBlockPtr& block : m_kBlocks)
    {
        if (strcasecmp(block->GetName().c_str(), wanted) == 0)
        {
            if (create)
            {
                NiShaderCreator::ReportError(1, 1,
                                             "* WARNING: NSBUserDefinedDataSet::GetBlock\n"
                                             "    Block %.256s already in set\n"
                                             "    Create was true - POTENTIAL OVERWRITE ISSUE!\n",
                                             wanted);
            }
            return block;
        }
    }
    // Reached only when no name matched. A full set gives null, the same result as a plain miss,
    // so a caller that passed create must still check.
    if (!create || m_kBlocks.size() >= MaxBlocks)
    {
        return nullptr;
    }
    m_kBlocks.emplace_back(new NSBUserDefinedDataBlock(wanted));
    return m_kBlocks.back();
}

NSBUserDefinedDataBlock* NSBUserDefinedDataSet::GetBlockAt(uint32_t index) const
{
    return index < m_kBlocks.size() ? m_kBlocks[index].Get() : nullptr;
}

bool NSBUserDefinedDataSet::SaveBinary(NiBinaryShaderStream& stream) const
{
    if (!stream.WriteU32(GetBlockCount()))
    {
        NiShaderCreator::ReportError(1, 1,
                                     "* ERROR: NSBUserDefinedDataSet::SaveBinary\n"
                                     "    Failed to write count!\n");
        return false;
    }
    for (const NSBUserDefinedDataBlockPtr& block : m_kBlocks)
    {
        if (!block->SaveBinary(stream))
        {
            NiShaderCreator::ReportError(1, 1,
                                         "* ERROR: NSBUserDefinedDataSet::SaveBinary\n"
                                         "    Failed to write block %.256s!\n",
                                         block->GetName().c_str());
            return false;
        }
    }
    return true;
}

bool NSBUserDefinedDataSet::LoadBinary(NiBinaryShaderStream& stream)
{
    uint32_t count = 0;
    if (!stream.ReadU32(count))
    {
        NiShaderCreator::ReportError(1, 0,
                                     "* ERROR: NSBUserDefinedDataSet::LoadBinary\n"
                                     "    Failed to read count!\n");
        return false;
    }
    for (uint32_t i = 0; i < count; ++i)
    {
        // The block starts unnamed because its own LoadBinary reads the name from the stream.
        NSBUserDefinedDataBlockPtr block = new NSBUserDefinedDataBlock(nullptr);
        if (!block->LoadBinary(stream))
        {
            NiShaderCreator::ReportError(1, 0,
                                         "* ERROR: NSBUserDefinedDataSet::LoadBinary\n"
                                         "    Failed to read block %2d of %2d\n",
                                         i, count);
            // Blocks read before the failure stay in the set, since each was appended as soon as
            // it was complete.
            return false;
        }
        m_kBlocks.push_back(block);
    }
    return true;
}
