#pragma once
// The special flags of the settings files: bare keywords, each switching on
// one bit of the application's special-flag word. The public keywords are
// fixed here; the developer keywords are a setting of the installation
// ("settings/developerkeys.ini": each key a keyword, its value the bit in
// hexadecimal), so that no developer key is written into the program.

#include "core/Strings.h"

#include <cstdint>
#include <map>
#include <string_view>

constexpr uint32_t kFlagNoAudio = 0x1;
constexpr uint32_t kFlagNoVideo = 0x2;
constexpr uint32_t kFlagNoCompression = 0x4;
constexpr uint32_t kFlagNoUserSplit = 0x8;
constexpr uint32_t kFlagNoSync = 0x10;
constexpr uint32_t kFlagServer = 0x80;
constexpr uint32_t kFlagDeveloperA = 0x400;
constexpr uint32_t kFlagDeveloperB = 0x800;
constexpr uint32_t kFlagDeveloperGame = 0x2000;
// The only bits a developer keyword may set.
constexpr uint32_t kDeveloperFlagMask = kFlagDeveloperA | kFlagDeveloperB | kFlagDeveloperGame;

constexpr char16_t kDeveloperKeywordsFile[] = u"settings/developerkeys.ini";

class SpecialFlagKeywords
{
public:
    SpecialFlagKeywords();

    // Adds the developer keywords of the file; false when it cannot be read.
    // Values that name no developer bit are refused with an error entry.
    bool LoadDeveloperKeywords(std::u16string_view path);

    // The bit a key name switches on, compared exactly; 0 for none.
    uint32_t Match(std::string_view keyword) const;

private:
    std::map<String, uint32_t, std::less<>> m_keywords;
};
