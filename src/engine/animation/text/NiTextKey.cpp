/*
 * Copies, compares and streams one time and its optional text, with each key owning its own copy
 * of the characters.
 */
#include "engine/animation/text/NiTextKey.h"

#include "engine/main/object/NiOwnedText.h"
#include "engine/main/stream/NiSceneStream.h"

NiTextKey& NiTextKey::operator=(const NiTextKey& other)
{
    if (this != &other)
    {
        m_fTime = other.m_fTime;
        SetText(other.GetText());
    }
    return *this;
}

void NiTextKey::SetText(const char* text)
{
    // An empty text is stored as null, so readers have a single case for a key without text.
    m_pcText = text && *text ? NiCopyText(text) : nullptr;
}

void NiTextKey::LoadBinary(NiSceneStream& stream)
{
    m_fTime = stream.ReadFloat();
    m_pcText = stream.ReadCString();
}

void NiTextKey::SaveBinary(NiSceneStream& stream) const
{
    stream.WriteFloat(m_fTime);
    stream.WriteCString(GetText());
}

bool NiTextKey::operator==(const NiTextKey& other) const
{
    return m_fTime == other.m_fTime && NiSameText(GetText(), other.GetText());
}
