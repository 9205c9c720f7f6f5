#include "engine/renderer/NiSCMExtraData.h"

NI_IMPLEMENT_CLASS(NiSCMExtraData, NiExtraData);

NiSCMExtraData::NiSCMExtraData(const char* name, uint32_t vertexEntries, uint32_t pixelEntries)
    : m_uiVertexEntries(vertexEntries), m_uiPixelEntries(pixelEntries),
      m_pspVertexEntries(std::make_unique<NiExtraDataPtr[]>(vertexEntries)),
      m_pspPixelEntries(std::make_unique<NiExtraDataPtr[]>(pixelEntries))
{
    SetName(name);
}

void NiSCMExtraData::SetVertexEntry(uint32_t index, NiExtraData* extra)
{
    if (index < m_uiVertexEntries)
        m_pspVertexEntries[index] = extra;
}

void NiSCMExtraData::SetPixelEntry(uint32_t index, NiExtraData* extra)
{
    if (index < m_uiPixelEntries)
        m_pspPixelEntries[index] = extra;
}

NiExtraData* NiSCMExtraData::GetVertexEntry(uint32_t index) const
{
    return index < m_uiVertexEntries ? m_pspVertexEntries[index].Get() : nullptr;
}

NiExtraData* NiSCMExtraData::GetPixelEntry(uint32_t index) const
{
    return index < m_uiPixelEntries ? m_pspPixelEntries[index].Get() : nullptr;
}
