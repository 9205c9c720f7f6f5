#include "engine/animation/text/NiTextKey.h"

#include "engine/main/object/NiOwnedText.h"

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
    m_pcText = text && *text ? NiCopyText(text) : nullptr;
}
