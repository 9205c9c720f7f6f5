#pragma once
// Selects a section of the text database for the life of the scope and
// restores the section selected before.

#include "core/LanguageImpl.h"
#include "core/Strings.h"

#include <string_view>

class ItemTextSection
{
public:
    explicit ItemTextSection(std::u16string_view section)
        : m_previous(LANGUAGE().GetCurrentFolderName())
    {
        LANGUAGE().SelectFolder(section);
    }
    ~ItemTextSection() { LANGUAGE().SelectFolder(m_previous); }
    ItemTextSection(const ItemTextSection&) = delete;
    ItemTextSection& operator=(const ItemTextSection&) = delete;

private:
    WString m_previous;
};
