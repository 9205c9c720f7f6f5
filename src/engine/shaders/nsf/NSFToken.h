#pragma once
// One token of the NSF shader language with its value.

#include "engine/shaders/nsf/NSFKeywords.h"

#include <cstdint>
#include <cstring>
#include <string>

struct NSFToken
{
    enum class Kind : uint8_t
    {
        End,
        Int,
        Hex,
        Float,
        Bool,
        Version,
        String,
        Quote,
        Path,
        Keyword,
        Punct
    };

    bool Is(Kind kind) const { return m_eKind == kind; }
    bool IsPunct(char c) const { return m_eKind == Kind::Punct && m_cPunct == c; }
    bool IsKeyword(const char* terminal) const
    {
        return m_eKind == Kind::Keyword && std::strcmp(m_pkKeyword->m_pcTerminal, terminal) == 0;
    }
    bool IsGroup(NSFKeywordGroup group) const
    {
        return m_eKind == Kind::Keyword && m_pkKeyword->m_eGroup == group;
    }
    uint32_t KeywordValue() const { return m_pkKeyword ? m_pkKeyword->m_uiValue : 0; }

    Kind m_eKind = Kind::End;
    char m_cPunct = 0;
    const NSFKeyword* m_pkKeyword = nullptr;
    // Int (two's complement), Hex, Bool (0 or 1) and Version values.
    uint32_t m_uiValue = 0;
    float m_fValue = 0.0f;
    // The text as written; for quoted strings the text between the quotes.
    std::string m_kText;
};
