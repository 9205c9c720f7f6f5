#pragma once
// A named block of application data entries, kept in a constant map's main
// list.

#include "engine/shaders/nsb/NSBConstantMap.h"

#include <string>

class NSBUserDefinedDataBlock : public NSBConstantMap
{
public:
    explicit NSBUserDefinedDataBlock(const char* name) : m_kName(name ? name : "") {}

    const std::string& GetName() const { return m_kName; }

    using NSBConstantMap::AddEntry;
    // One datum; refused (with a report) when the key exists.
    bool AddEntry(const char* key, uint32_t flags, uint32_t dataSize, uint32_t dataStride,
                  const void* data);

    bool SaveBinary(NiBinaryShaderStream& stream) const override;
    bool LoadBinary(NiBinaryShaderStream& stream) override;

private:
    std::string m_kName;
};

using NSBUserDefinedDataBlockPtr = NiRefPtr<NSBUserDefinedDataBlock>;
