#include "engine/main/texture/NiScreenTexture.h"

#include "engine/main/stream/NiSceneStream.h"

NI_IMPLEMENT_CLASS(NiScreenTexture, NiObject);
NI_IMPLEMENT_STREAM_CREATE(NiScreenTexture)

bool NiScreenTexture::ScreenRect::operator==(const ScreenRect& other) const
{
    return m_sPixTop == other.m_sPixTop && m_sPixLeft == other.m_sPixLeft &&
           m_usPixWidth == other.m_usPixWidth && m_usPixHeight == other.m_usPixHeight &&
           m_usTexTop == other.m_usTexTop && m_usTexLeft == other.m_usTexLeft &&
           m_kColor == other.m_kColor;
}

NiObject* NiScreenTexture::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiScreenTexture(m_spTexture);
    CopyFieldsTo(copy, context);
    copy->m_kScreenRects = m_kScreenRects;
    copy->m_usFlags = m_usFlags;
    return copy;
}

void NiScreenTexture::LoadBinary(NiSceneStream& stream)
{
    NiObject::LoadBinary(stream);
    const uint32_t count = stream.ReadU32();
    if (count > MaxScreenRects)
    {
        stream.SetDamaged("a screen texture with too many rectangles");
        return;
    }
    m_kScreenRects.resize(count);
    for (ScreenRect& rect : m_kScreenRects)
    {
        rect.m_sPixTop = static_cast<int16_t>(stream.ReadU16());
        rect.m_sPixLeft = static_cast<int16_t>(stream.ReadU16());
        rect.m_usPixWidth = stream.ReadU16();
        rect.m_usPixHeight = stream.ReadU16();
        rect.m_usTexTop = stream.ReadU16();
        rect.m_usTexLeft = stream.ReadU16();
        rect.m_kColor.LoadBinary(stream);
    }
    stream.ReadObjectLink();
}

void NiScreenTexture::LinkObjects(NiSceneStream& stream)
{
    NiObject::LinkObjects(stream);
    m_spTexture = stream.LookupLinkedObjectAs<NiTexture>();
}

bool NiScreenTexture::RegisterForStream(NiSceneStream& stream)
{
    if (!NiObject::RegisterForStream(stream))
    {
        return false;
    }
    if (m_spTexture)
    {
        m_spTexture->RegisterForStream(stream);
    }
    return true;
}

void NiScreenTexture::SaveBinary(NiSceneStream& stream)
{
    NiObject::SaveBinary(stream);
    stream.WriteU32(GetNumScreenRects());
    for (const ScreenRect& rect : m_kScreenRects)
    {
        stream.WriteU16(static_cast<uint16_t>(rect.m_sPixTop));
        stream.WriteU16(static_cast<uint16_t>(rect.m_sPixLeft));
        stream.WriteU16(rect.m_usPixWidth);
        stream.WriteU16(rect.m_usPixHeight);
        stream.WriteU16(rect.m_usTexTop);
        stream.WriteU16(rect.m_usTexLeft);
        rect.m_kColor.SaveBinary(stream);
    }
    stream.WriteLinkId(m_spTexture);
}

bool NiScreenTexture::IsEqual(const NiObject* other) const
{
    if (!NiObject::IsEqual(other))
    {
        return false;
    }
    const auto* screen = static_cast<const NiScreenTexture*>(other);
    if (m_kScreenRects != screen->m_kScreenRects)
    {
        return false;
    }
    if (!m_spTexture || !screen->m_spTexture)
    {
        return !m_spTexture && !screen->m_spTexture;
    }
    return m_spTexture->IsEqual(screen->m_spTexture);
}
