#include "engine/main/image/NiPalette.h"

#include "engine/main/render/NiTextureRenderer.h"
#include "engine/main/stream/NiSceneStream.h"
#include "engine/system/NiEngineLock.h"

#include <algorithm>

NI_IMPLEMENT_CLASS(NiPalette, NiObject);
NI_IMPLEMENT_STREAM_CREATE(NiPalette)

namespace {
NiEngineLock& PaletteListLock()
{
    static NiEngineLock lock;
    return lock;
}
NiPalette* g_pkPaletteHead = nullptr;
NiPalette* g_pkPaletteTail = nullptr;
} // namespace

NiPalette::NiPalette()
{
    AddToList();
}

NiPalette::NiPalette(bool hasAlpha, uint32_t entryCount, const PaletteEntry* entries)
    : m_bAlpha(hasAlpha)
{
    SetEntries(entryCount, entries);
    Prepare(this);
    AddToList();
}

NiPalette::NiPalette(const NiPalette& other) : NiObject(), m_bAlpha(other.m_bAlpha)
{
    SetEntries(other.m_uiEntries, other.m_pkPalette.get());
    Prepare(this);
    AddToList();
}

NiPalette::~NiPalette()
{
    NiEngineLockGuard guard(PaletteListLock());
    (m_pkPrev ? m_pkPrev->m_pkNext : g_pkPaletteHead) = m_pkNext;
    (m_pkNext ? m_pkNext->m_pkPrev : g_pkPaletteTail) = m_pkPrev;
}

NiPalette& NiPalette::operator=(const NiPalette& other)
{
    if (this != &other)
    {
        m_pkRendererData.reset();
        m_bAlpha = other.m_bAlpha;
        m_uiRevID = 1;
        SetEntries(other.m_uiEntries, other.m_pkPalette.get());
    }
    return *this;
}

void NiPalette::AddToList()
{
    NiEngineLockGuard guard(PaletteListLock());
    m_pkPrev = g_pkPaletteTail;
    (g_pkPaletteTail ? g_pkPaletteTail->m_pkNext : g_pkPaletteHead) = this;
    g_pkPaletteTail = this;
}

NiPalette* NiPalette::GetListHead()
{
    NiEngineLockGuard guard(PaletteListLock());
    return g_pkPaletteHead;
}

void NiPalette::SetEntries(uint32_t count, const PaletteEntry* entries)
{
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
    NiObject::LoadBinary(stream);
    m_bAlpha = stream.ReadBool();
    const uint32_t count = stream.ReadU32();
    if (count > MaxEntries)
    {
        stream.SetDamaged("a palette with too many entries");
        return;
    }
    SetEntries(count, nullptr);
    for (uint32_t i = 0; i < count; ++i)
    {
        PaletteEntry& entry = m_pkPalette[i];
        entry.m_ucRed = stream.ReadU8();
        entry.m_ucGreen = stream.ReadU8();
        entry.m_ucBlue = stream.ReadU8();
        entry.m_ucAlpha = stream.ReadU8();
    }
    Prepare(this);
}

void NiPalette::SaveBinary(NiSceneStream& stream)
{
    NiObject::SaveBinary(stream);
    stream.WriteBool(m_bAlpha);
    stream.WriteU32(m_uiEntries);
    for (uint32_t i = 0; i < m_uiEntries; ++i)
    {
        const PaletteEntry& entry = m_pkPalette[i];
        stream.WriteU8(entry.m_ucRed);
        stream.WriteU8(entry.m_ucGreen);
        stream.WriteU8(entry.m_ucBlue);
        stream.WriteU8(entry.m_ucAlpha);
    }
}

bool NiPalette::IsEqual(const NiObject* other) const
{
    if (!NiObject::IsEqual(other))
    {
        return false;
    }
    const auto* palette = static_cast<const NiPalette*>(other);
    return m_bAlpha == palette->m_bAlpha && m_uiEntries == palette->m_uiEntries &&
           std::equal(m_pkPalette.get(), m_pkPalette.get() + m_uiEntries,
                      palette->m_pkPalette.get());
}

void NiPalette::GetDebugStrings(NiDebugStrings& strings) const
{
    NiObject::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiPalette"));
}
