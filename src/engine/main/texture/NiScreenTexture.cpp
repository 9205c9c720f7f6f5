/*
 * Describes the members of a screen texture in one field table, which the field base class works
 * from, and gives each rectangle its own binary form and comparison. The rectangle methods handle
 * the plain values themselves and leave the colour to its own class.
 */
#include "engine/main/texture/NiScreenTexture.h"

#include "engine/main/stream/NiFieldObjectMethods.h"

// Copies share the texture and keep the flags, which files do not hold.
constexpr auto NiScreenTexture::Fields()
{
    constexpr uint8_t Kept = NI_FIELD_STREAM | NI_FIELD_COMPARE | NI_FIELD_COPY;
    // The rectangle list and the texture link take part in streaming, comparison and copying. The
    // flags are only copied, so two objects that differ in flags alone still compare as equal.
    return std::tuple{
        NiVectorField(&Self::m_kScreenRects, nullptr)
            .AtMost(MaxScreenRects, "a screen texture with too many rectangles")
            .Only(Kept),
        NiLinkField<NiWholeObjectRule>(&Self::m_spTexture, "m_spTexture").Only(Kept),
        NiField(&Self::m_usFlags, "m_usFlags").CopyOnly(),
    };
}

NI_IMPLEMENT_FIELD_CLASS(NiScreenTexture, NiObject);

bool NiScreenTexture::ScreenRect::operator==(const ScreenRect& other) const
{
    return m_sPixTop == other.m_sPixTop && m_sPixLeft == other.m_sPixLeft &&
           m_usPixWidth == other.m_usPixWidth && m_usPixHeight == other.m_usPixHeight &&
           m_usTexTop == other.m_usTexTop && m_usTexLeft == other.m_usTexLeft &&
           m_kColor == other.m_kColor;
}

void NiScreenTexture::ScreenRect::LoadBinary(NiSceneStream& stream)
{
    // Positions are stored as 16-bit patterns and cast back to signed, so 0xFFFE reads as -2. The
    // order, top before left, must stay the same as in SaveBinary.
    m_sPixTop = static_cast<int16_t>(stream.ReadU16());
    m_sPixLeft = static_cast<int16_t>(stream.ReadU16());
    m_usPixWidth = stream.ReadU16();
    m_usPixHeight = stream.ReadU16();
    m_usTexTop = stream.ReadU16();
    m_usTexLeft = stream.ReadU16();
    m_kColor.LoadBinary(stream);
}

void NiScreenTexture::ScreenRect::SaveBinary(NiSceneStream& stream) const
{
    stream.WriteU16(static_cast<uint16_t>(m_sPixTop));
    stream.WriteU16(static_cast<uint16_t>(m_sPixLeft));
    stream.WriteU16(m_usPixWidth);
    stream.WriteU16(m_usPixHeight);
    stream.WriteU16(m_usTexTop);
    stream.WriteU16(m_usTexLeft);
    m_kColor.SaveBinary(stream);
}

void NiScreenTexture::GetDebugStrings(NiDebugStrings& strings) const
{
    NiObject::GetDebugStrings(strings);
}
