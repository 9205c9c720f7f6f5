/*
 * Keeps one map from keyword to flag bit: the constructor fills in the public keywords, a keyword
 * file may add developer ones, and Match reads the result.
 */
#include "app/options/SpecialFlags.h"

#include "core/ErrorImpl.h"
#include "core/files/IniFile.h"

#include <charconv>

SpecialFlagKeywords::SpecialFlagKeywords()
    : m_keywords{{"noaudio", kFlagNoAudio},
                 {"novideo", kFlagNoVideo},
                 {"nocompression", kFlagNoCompression},
                 {"nousersplit", kFlagNoUserSplit},
                 {"nosync", kFlagNoSync},
                 {"server", kFlagServer}}
{
}

bool SpecialFlagKeywords::LoadDeveloperKeywords(std::u16string_view path)
{
    IniFile file(false);
    if (!file.Open(path, false, false, false))
    {
        return false;
    }
    for (const auto& [keyword, values] : file.GetDefaultKeys())
    {
        // A key without a value becomes empty text, which the number check below refuses like any
        // other bad value.
        const String text = values.empty() ? String() : values.front();
        std::string_view digits(text);
        if (digits.starts_with("0x") || digits.starts_with("0X"))
        {
            digits.remove_prefix(2);
        }
        uint32_t bit = 0;
        // The digits must be hexadecimal to the last character: 0x400 and 400 both give 0x400,
        // while 0x10 is a public bit outside the mask and is refused.
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), bit, 16);
        // A developer keyword sets developer bits only and never redefines a public keyword.
        if (error != std::errc() || end != digits.data() + digits.size() || bit == 0 ||
            (bit & ~kDeveloperFlagMask) != 0 || (Match(keyword) & ~kDeveloperFlagMask) != 0)
        {
            ERRORLOG()
                .At(u"Source\\Application", __LINE__)
                .Error(u"Developer keyword # refused: # is no developer flag", keyword, text);
            continue;
        }
        // A later entry for the same developer keyword replaces the earlier bit.
        m_keywords[keyword] = bit;
    }
    return true;
}

uint32_t SpecialFlagKeywords::Match(std::string_view keyword) const
{
    const auto found = m_keywords.find(keyword);
    return found == m_keywords.end() ? 0 : found->second;
}
