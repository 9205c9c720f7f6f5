#pragma once
// A list of 32-bit colours for palettised images. Every live palette is kept
// in a process-wide list.

#include "engine/main/object/NiObject.h"
#include "engine/main/stream/NiFieldObject.h"
#include "engine/system/NiLiveList.h"

#include <cstdint>
#include <memory>

class NiPaletteRendererData
{
public:
    virtual ~NiPaletteRendererData() = default;
};

class NiPalette : public NiFieldObject<NiPalette, NiObject>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    struct PaletteEntry
    {
        uint8_t m_ucRed = 0;
        uint8_t m_ucGreen = 0;
        uint8_t m_ucBlue = 0;
        uint8_t m_ucAlpha = 0;

        bool operator==(const PaletteEntry& other) const = default;
    };

    NiPalette();
    NiPalette(bool hasAlpha, uint32_t entryCount, const PaletteEntry* entries);
    NiPalette(const NiPalette& other);
    ~NiPalette() override;
    NiPalette& operator=(const NiPalette& other);

    bool GetAlpha() const { return m_bAlpha; }
    void SetAlpha(bool alpha) { m_bAlpha = alpha; }
    uint32_t GetNumEntries() const { return m_uiEntries; }
    PaletteEntry* GetEntries() { return m_pkPalette.get(); }
    const PaletteEntry* GetEntries() const { return m_pkPalette.get(); }
    uint32_t GetRevisionID() const { return m_uiRevID; }
    void MarkAsChanged() { ++m_uiRevID; }

    NiPaletteRendererData* GetRendererData() const { return m_pkRendererData.get(); }
    void SetRendererData(std::unique_ptr<NiPaletteRendererData> data)
    {
        m_pkRendererData = std::move(data);
    }

    // Hands the loaded colours to the current renderer.
    void LoadBinary(NiSceneStream& stream) override;

    // Walks the list of live palettes in creation order.
    static NiPalette* GetListHead();
    NiPalette* GetListNext() const { return m_pkNext; }

    // Indices are at most 16 bits wide: a file asking for more entries is
    // damaged.
    static constexpr uint32_t MaxEntries = 65536;

    // Clones share a palette.
    static constexpr bool SharedByClones = true;

private:
    friend FieldObject;
    friend NiLiveList<NiPalette>;
    static constexpr auto Fields();

    void SetEntries(uint32_t count, const PaletteEntry* entries);
    static void Prepare(NiPalette* palette);

    bool m_bAlpha = false;
    uint32_t m_uiEntries = 0;
    uint32_t m_uiRevID = 1;
    std::unique_ptr<PaletteEntry[]> m_pkPalette;
    std::unique_ptr<NiPaletteRendererData> m_pkRendererData;
    NiPalette* m_pkPrev = nullptr;
    NiPalette* m_pkNext = nullptr;
};

extern template class NiFieldObject<NiPalette, NiObject>;

using NiPalettePtr = NiRefPtr<NiPalette>;
