#pragma once
// Free application data of a shader, an implementation or a pass: named blocks
// of typed entries.

#include "engine/main/object/NiRefObject.h"
#include "engine/main/object/NiRefPtr.h"
#include "engine/shaders/nsb/NSBUserDefinedDataBlock.h"

#include <vector>

class NiBinaryShaderStream;

class NSBUserDefinedDataSet : public NiRefObject
{
public:
    // Blocks are found by a walk over the set; it holds no more.
    static constexpr uint32_t MaxBlocks = 4096;

    // Case-insensitive; with create a missing block is appended, and asking
    // to create one that exists reports it and hands back the existing one.
    NSBUserDefinedDataBlock* GetBlock(const char* name, bool create);
    uint32_t GetBlockCount() const { return static_cast<uint32_t>(m_kBlocks.size()); }
    NSBUserDefinedDataBlock* GetBlockAt(uint32_t index) const;

    bool SaveBinary(NiBinaryShaderStream& stream) const;
    bool LoadBinary(NiBinaryShaderStream& stream);

private:
    std::vector<NSBUserDefinedDataBlockPtr> m_kBlocks;
};

using NSBUserDefinedDataSetPtr = NiRefPtr<NSBUserDefinedDataSet>;
