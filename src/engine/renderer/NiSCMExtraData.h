#pragma once
// What the constant maps of a shader read from one geometry, gathered when
// the shader is set up for it: per attribute entry of the vertex and of the
// pixel maps, in the order the maps visit them, the key (pass index << 16 |
// register) and the geometry's extra data of that entry's name (or none).
// Kept on the geometry under NiSCMExtraData::NAME; never written to files.

#include "engine/main/extradata/NiExtraData.h"

#include <cstdint>
#include <memory>

class NiSCMExtraData : public NiExtraData
{
    NI_DECLARE_CLASS;

public:
    static constexpr const char* NAME = "__NDL_SCMData";

    enum List
    {
        VERTEX_LIST,
        PIXEL_LIST
    };

    static constexpr uint32_t MakeKey(uint32_t pass, uint32_t shaderRegister)
    {
        return pass << 16 | shaderRegister;
    }

    NiSCMExtraData(const char* name, uint32_t vertexEntries, uint32_t pixelEntries);

    bool IsStreamable() const override { return false; }
    bool IsCloneable() const override { return false; }

    uint32_t GetEntryCount(List list) const { return m_akLists[list].m_uiSize; }
    // Indices outside the list are ignored (set) or give 0 and null (get).
    void SetEntry(List list, uint32_t index, uint32_t key, NiExtraData* extra);
    uint32_t GetKey(List list, uint32_t index) const;
    NiExtraData* GetEntry(List list, uint32_t index) const;

    // The maps walk their lists as they set constants: when the pair at the
    // list's position has the key, the position moves past it and its extra
    // data (possibly null) is given; otherwise nothing moves and the result
    // is false.
    bool TakeNextEntry(List list, uint32_t key, NiExtraData*& extra);
    uint32_t GetPosition(List list) const { return m_akLists[list].m_uiPosition; }
    // A shader resets the positions before each pass's constants.
    void Reset()
    {
        m_akLists[VERTEX_LIST].m_uiPosition = 0;
        m_akLists[PIXEL_LIST].m_uiPosition = 0;
    }

private:
    struct Pair
    {
        uint32_t m_uiKey = 0;
        NiExtraDataPtr m_spExtra;
    };
    struct PairList
    {
        uint32_t m_uiSize = 0;
        uint32_t m_uiPosition = 0;
        std::unique_ptr<Pair[]> m_pkPairs;
    };

    PairList m_akLists[2];
};

using NiSCMExtraDataPtr = NiRefPtr<NiSCMExtraData>;
