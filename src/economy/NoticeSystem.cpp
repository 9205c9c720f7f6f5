/*
 * Fills the list of notice settings from "notice.ini" in two passes over the init folders: the
 * first keeps just the defaults section, the second turns each section into a setting that starts
 * as a copy of those defaults. Lookups walk the list in load order, so the first entry with a
 * matching key wins.
 */
#include "economy/NoticeSystem.h"

#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "core/files/IniFile.h"

#include <charconv>

namespace {
// A value that does not read as a number leaves the setting as it was.
template <typename T> void NoticeReadNumber(const String& text, T& value)
{
    size_t start = text.find_first_not_of(" \t");
    if (start == String::npos)
    {
        return;
    }
    // std::from_chars accepts neither leading blanks nor a plus sign, so both are stepped over by
    // hand; text after the number is ignored, so " +14pt" reads as 14.
    if (text[start] == '+')
    {
        ++start;
    }
    T parsed{};
    const auto [end, error] =
        std::from_chars(text.data() + start, text.data() + text.size(), parsed);
    if (error == std::errc())
    {
        value = parsed;
    }
}

void NoticeApplyKeys(const IniFile::KeyTable& keys, NoticeSetting& setting)
{
    for (const auto& [name, values] : keys)
    {
        // back() on an empty list is undefined, so a key without values is passed over.
        if (values.empty())
        {
            continue;
        }
        if (name == "FontName")
        {
            setting.fontName = NarrowToWide(values.back());
        }
        else if (name == "FontSize")
        {
            NoticeReadNumber(values.back(), setting.fontSize);
        }
        else if (name == "AutoFadeOut")
        {
            NoticeReadNumber(values.back(), setting.autoFadeOut);
        }
        else if (name == "FontColor")
        {
            // Two values change red and green and leave blue and alpha as inherited; values past
            // the fourth are dropped.
            for (size_t i = 0; i < values.size() && i < setting.fontColor.size(); ++i)
            {
                NoticeReadNumber(values[i], setting.fontColor[i]);
            }
        }
    }
}
} // namespace

void NoticeSystem::Initialize(const WStringList& initFolders)
{
    Clear();
    // The defaults pass must come first, because the second pass copies m_defaults into each
    // setting.
    Load(initFolders, true);
    Load(initFolders, false);
}

void NoticeSystem::Load(const WStringList& initFolders, bool defaults)
{
    IniFile file(true);
    bool loaded = false;
    for (const WString& folder : initFolders)
    {
        if (file.Read(folder + u"\\notice.ini", false))
        {
            loaded = true;
            break;
        }
    }
    bool foundDefaults = false;
    if (loaded)
    {
        for (const auto& [section, keys] : file.GetSections())
        {
            const bool isDefaults = section == kDefaultSection;
            if (defaults && !isDefaults)
            {
                continue;
            }
            NoticeSetting setting = m_defaults;
            setting.key = section;
            NoticeApplyKeys(keys, setting);
            m_settings.push_back(setting);
            if (defaults)
            {
                foundDefaults = true;
                m_defaults = setting;
            }
        }
    }
    if (defaults && !foundDefaults)
    {
        ERRORLOG().At(u"NoticeSystem", __LINE__).Error("Didn't find defaultsettings!");
    }
}

const NoticeSetting* NoticeSystem::FindSetting(std::string_view key) const
{
    for (const NoticeSetting& setting : m_settings)
    {
        if (setting.key == key)
        {
            return &setting;
        }
    }
    return nullptr;
}
