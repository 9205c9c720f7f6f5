/*
 * Holds a palette's colours and keeps each object in the live list from construction to
 * destruction. Palettes built from colours, copied or loaded undamaged are passed to the current
 * renderer, if there is one.
 */
#include "engine/main/image/NiPalette.h"

#include "engine/main/render/NiTextureRenderer.h"
#include "engine/main/stream/NiFieldObjectMethods.h"

#include <algorithm>

constexpr auto NiPalette::Fields()
{
    // Listed by the class header alone.
    constexpr uint8_t Walks = NI_FIELD_STREAM | NI_FIELD_COMPARE;
    return std::tuple{
        NiField(&Self::m_bAlpha, "m_bAlpha").Only(Walks),
        NiCountedArrayField(&Self::m_pkPalette, &Self::m_uiEntries, "m_uiEntries", MaxEntries,
                            "a palette with too many entries")
            .Only(Walks),
    };
}

NI_IMPLEMENT_FIELD_CLASS(NiPalette, NiObject);

NiPalette::NiPalette()
{
    NiLiveList<NiPalette>::Add(this);
}

NiPalette::NiPalette(bool hasAlpha, uint32_t entryCount, const PaletteEntry* entries)
    : m_bAlpha(hasAlpha)
{
    SetEntries(entryCount, entries);
    Prepare(this);
    NiLiveList<NiPalette>::Add(this);
}

NiPalette::NiPalette(const NiPalette& other) : FieldObject(), m_bAlpha(other.m_bAlpha)
{
    // The copy has its own colours, starts at revision 1 and takes no renderer data from the other
    // palette.
    SetEntries(other.m_uiEntries, other.m_pkPalette.get());
    Prepare(this);
    NiLiveList<NiPalette>::Add(this);
}

NiPalette::~NiPalette()
{
    NiLiveList<NiPalette>::Remove(this);
}

NiPalette& NiPalette::operator=(const NiPalette& other)
{
    if (this != &other)
    {
        // The renderer data belongs to the colours being replaced. The self-assignment test above
        // keeps it when nothing changes.
        m_pkRendererData.reset();
        m_bAlpha = other.m_bAlpha;
        m_uiRevID = 1;
        SetEntries(other.m_uiEntries, other.m_pkPalette.get());
    }
    return *this;
}

NiPalette* NiPalette::GetListHead()
{
    return NiLiveList<NiPalette>::GetHead();
}

void NiPalette::SetEntries(uint32_t count, const PaletteEntry* entries)
{
    // With an unchanged count the array is kept, so pointers from GetEntries stay valid. A new
    // array starts zeroed, which is what a null entries pointer leaves in it.
    if (count != m_uiEntries || !m_pkPalette)
    {
        m_pkPalette = count ? std::make_unique<PaletteEntry[]>(count) : nullptr;
        m_uiEntries = count;
    }
    if (count && entries)
    {
        std::copy(entries, entries + count, m_pkPalette.get());
    }
}

void NiPalette::Prepare(NiPalette* palette)
{
    if (NiTextureRenderer* renderer = NiTextureRenderer::GetCurrent())
    {
        renderer->PreparePalette(palette);
    }
}

void NiPalette::LoadBinary(NiSceneStream& stream)
{
    FieldObject::LoadBinary(stream);
    // A damaged stream may have left the colours incomplete, so they are not given to the
    // renderer.
    if (!stream.IsDamaged())
    {
        Prepare(this);
    }
}
