#pragma once
// What the constant maps of a shader read from one geometry, gathered when
// the shader is set up for it: per per-object entry of the vertex and pixel
// maps, the geometry's extra data of that entry's key (or none). Kept on the
// geometry under NiSCMExtraData::NAME; never written to files.

#include "engine/main/extradata/NiExtraData.h"

#include <cstdint>
#include <memory>

class NiSCMExtraData : public NiExtraData
{
    NI_DECLARE_CLASS;

public:
    static constexpr const char* NAME = "__NDL_SCMData";

    NiSCMExtraData(const char* name, uint32_t vertexEntries, uint32_t pixelEntries);

    bool IsStreamable() const override { return false; }
    bool IsCloneable() const override { return false; }

    uint32_t GetVertexEntryCount() const { return m_uiVertexEntries; }
    uint32_t GetPixelEntryCount() const { return m_uiPixelEntries; }
    // Indices outside the counts are ignored (set) or give null (get).
    void SetVertexEntry(uint32_t index, NiExtraData* extra);
    void SetPixelEntry(uint32_t index, NiExtraData* extra);
    NiExtraData* GetVertexEntry(uint32_t index) const;
    NiExtraData* GetPixelEntry(uint32_t index) const;

    // The maps walk their entries in order as they set constants; a shader
    // resets the counters before each pass's constants.
    void Reset()
    {
        m_uiNextVertexEntry = 0;
        m_uiNextPixelEntry = 0;
    }
    uint32_t& NextVertexEntry() { return m_uiNextVertexEntry; }
    uint32_t& NextPixelEntry() { return m_uiNextPixelEntry; }

private:
    uint32_t m_uiVertexEntries = 0;
    uint32_t m_uiPixelEntries = 0;
    std::unique_ptr<NiExtraDataPtr[]> m_pspVertexEntries;
    std::unique_ptr<NiExtraDataPtr[]> m_pspPixelEntries;
    uint32_t m_uiNextVertexEntry = 0;
    uint32_t m_uiNextPixelEntry = 0;
};

using NiSCMExtraDataPtr = NiRefPtr<NiSCMExtraData>;
