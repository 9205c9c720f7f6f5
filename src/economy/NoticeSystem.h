#pragma once
// The settings of the notices, one per section of "notice.ini": the pop-up
// shows a notice only when its key has a setting here. The section
// "defaultsettings" gives the defaults that every other section starts from.

#include "core/Singleton.h"
#include "core/Strings.h"
#include "economy/NoticeSetting.h"

#include <string_view>
#include <vector>

class NoticeSystem
{
public:
    static constexpr std::string_view kDefaultSection = "defaultsettings";

    // Empties the settings, then reads the defaults and after them every
    // setting from the first init folder that holds "notice.ini".
    void Initialize(const WStringList& initFolders);
    void Clear() { m_settings.clear(); }
    // Reads "notice.ini" from the first folder that has one. With defaults set
    // only "defaultsettings" is read, and it becomes the defaults.
    void Load(const WStringList& initFolders, bool defaults);

    // The first setting whose key equals the name exactly; null when none.
    const NoticeSetting* FindSetting(std::string_view key) const;
    const std::vector<NoticeSetting>& GetSettings() const { return m_settings; }
    const NoticeSetting& GetDefaults() const { return m_defaults; }

private:
    std::vector<NoticeSetting> m_settings;
    NoticeSetting m_defaults;
};

inline NoticeSystem& NOTICESYSTEM()
{
    return Singleton<NoticeSystem>::Instance();
}
