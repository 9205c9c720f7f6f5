#pragma once
// What every shader declaration holds: the renderer and its device, and a
// table of streams, each a fixed number of entries that bind an engine
// vertex parameter to a declaration type, usage and usage index, with the
// stream's stride once built.

#include "engine/main/object/NiObject.h"

#include <cstdint>
#include <memory>

class IDirect3DDevice9;
class NiDX9Renderer;
class NiDX9VertexBufferManager;

class NiShaderDeclarationBase : public NiObject
{
public:
    static constexpr uint32_t UNUSED_PARAMETER = 0xFFFFFFFF;
    // D3DDECLTYPE_UNUSED.
    static constexpr uint32_t UNUSED_TYPE = 17;

    struct ShaderRegisterEntry
    {
        uint32_t m_uiPackingOffset = 0;
        uint32_t m_uiInput = UNUSED_PARAMETER;
        uint32_t m_eType = UNUSED_TYPE;
        uint32_t m_eTesselator = 0;
        uint32_t m_eUsage = 0;
        uint32_t m_uiUsageIndex = 0;

        bool IsUsed() const { return m_uiInput != UNUSED_PARAMETER && m_eType != UNUSED_TYPE; }
    };

    struct ShaderRegisterStream
    {
        bool m_bValid = false;
        uint32_t m_uiStride = 0;
        std::unique_ptr<ShaderRegisterEntry[]> m_pkEntries;
    };

    ~NiShaderDeclarationBase() override;

    NiDX9Renderer* GetRenderer() const { return m_pkRenderer; }
    uint32_t GetEntriesPerStream() const { return m_uiMaxStreamEntryCount; }
    // Null for indices outside the table.
    const ShaderRegisterEntry* GetEntry(uint32_t stream, uint32_t entry) const;

protected:
    // Takes a reference on the renderer's device.
    NiShaderDeclarationBase(NiDX9Renderer* renderer, uint32_t entriesPerStream,
                            uint32_t streamCount);
    ShaderRegisterEntry* EntryAt(uint32_t stream, uint32_t entry);

    NiDX9Renderer* m_pkRenderer = nullptr;
    NiDX9VertexBufferManager* m_pkVBManager = nullptr;
    IDirect3DDevice9* m_pkD3DDevice = nullptr;
    uint32_t m_uiMaxStreamEntryCount = 0;
    uint32_t m_uiStreamCount = 0;
    std::unique_ptr<ShaderRegisterStream[]> m_pkStreamEntries;
};
