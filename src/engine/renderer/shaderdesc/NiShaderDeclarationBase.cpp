/*
 * Allocates the declaration's whole stream table at construction and holds one device reference
 * until destruction. The table is never resized here, so a range check is enough to validate an
 * index, and both lookups go through the one in GetEntry.
 */
#include "engine/renderer/shaderdesc/NiShaderDeclarationBase.h"

#include "engine/renderer/NiDX9Renderer.h"

NiShaderDeclarationBase::NiShaderDeclarationBase(NiDX9Renderer* renderer, uint32_t entriesPerStream,
                                                 uint32_t streamCount)
    : m_pkRenderer(renderer), m_pkVBManager(renderer ? renderer->GetVBManager() : nullptr),
      m_pkD3DDevice(renderer ? renderer->GetD3DDevice() : nullptr),
      m_uiMaxStreamEntryCount(entriesPerStream), m_uiStreamCount(streamCount),
      m_pkStreamEntries(std::make_unique<ShaderRegisterStream[]>(streamCount))
{
    // A null renderer leaves the device null, so the reference is conditional here and the
    // destructor repeats the same test to keep the count balanced.
    if (m_pkD3DDevice)
        m_pkD3DDevice->AddRef();
    for (uint32_t stream = 0; stream < streamCount; ++stream)
        m_pkStreamEntries[stream].m_pkEntries =
            std::make_unique<ShaderRegisterEntry[]>(entriesPerStream);
}

NiShaderDeclarationBase::~NiShaderDeclarationBase()
{
    if (m_pkD3DDevice)
        m_pkD3DDevice->Release();
}

const NiShaderDeclarationBase::ShaderRegisterEntry*
NiShaderDeclarationBase::GetEntry(uint32_t stream, uint32_t entry) const
{
    if (stream >= m_uiStreamCount || entry >= m_uiMaxStreamEntryCount)
        return nullptr;
    return &m_pkStreamEntries[stream].m_pkEntries[entry];
}

NiShaderDeclarationBase::ShaderRegisterEntry* NiShaderDeclarationBase::EntryAt(uint32_t stream,
                                                                               uint32_t entry)
{
    // The const comes only from GetEntry's return type; the entries are allocated non-const, so
    // writing through the result is well defined. Null passes through for indices out of range.
    return const_cast<ShaderRegisterEntry*>(GetEntry(stream, entry));
}
