/*
 * Holds two fixed-size lists of key and extra data pairs, filled by index and then read in order
 * through a position kept per list.
 */
#include "engine/renderer/NiSCMExtraData.h"

NI_IMPLEMENT_CLASS(NiSCMExtraData, NiExtraData);

NiSCMExtraData::NiSCMExtraData(const char* name, uint32_t vertexEntries, uint32_t pixelEntries)
{
    SetName(name);
    m_akLists[VERTEX_LIST].m_uiSize = vertexEntries;
    m_akLists[VERTEX_LIST].m_pkPairs = std::make_unique<Pair[]>(vertexEntries);
    m_akLists[PIXEL_LIST].m_uiSize = pixelEntries;
    m_akLists[PIXEL_LIST].m_pkPairs = std::make_unique<Pair[]>(pixelEntries);
}

void NiSCMExtraData::SetEntry(List list, uint32_t index, uint32_t key, NiExtraData* extra)
{
    PairList& pairs = m_akLists[list];
    if (index < pairs.m_uiSize)
        pairs.m_pkPairs[index] = {key, extra};
}

uint32_t NiSCMExtraData::GetKey(List list, uint32_t index) const
{
    const PairList& pairs = m_akLists[list];
    // 0 is also MakeKey(0, 0), so this result alone doesn't reveal an index outside the list.
    return index < pairs.m_uiSize ? pairs.m_pkPairs[index].m_uiKey : 0;
}

NiExtraData* NiSCMExtraData::GetEntry(List list, uint32_t index) const
{
    const PairList& pairs = m_akLists[list];
    return index < pairs.m_uiSize ? pairs.m_pkPairs[index].m_spExtra.Get() : nullptr;
}

bool NiSCMExtraData::TakeNextEntry(List list, uint32_t key, NiExtraData*& extra)
{
    PairList& pairs = m_akLists[list];
    // The bounds test must come first: after the last pair is taken the position equals the size.
    // Pass 1, register 4 matches only key 0x10004; on a mismatch extra stays untouched.
    if (pairs.m_uiPosition >= pairs.m_uiSize || pairs.m_pkPairs[pairs.m_uiPosition].m_uiKey != key)
        return false;
    extra = pairs.m_pkPairs[pairs.m_uiPosition++].m_spExtra;
    return true;
}
