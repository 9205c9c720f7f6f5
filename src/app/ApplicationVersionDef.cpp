// Reading the version file: language, identity, the data's folder lists,
// add-on folders, start state and the user-data folders.
#include "app/Application.h"

#include "app/FrameServices.h"
#include "app/window/DisplaySettings.h"
#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "core/files/FileAccess.h"
#include "core/files/IniFile.h"
#include "core/files/UserFolders.h"
#include "platform/win32/MessageBox.h"

#include <initializer_list>

namespace {
ErrorImpl& ApplicationVersionDefLog(uint32_t line)
{
    return ERRORLOG().At(u"Source\\Application", line);
}

// A list key is present when it has a value; the list is cleared first.
bool ReadListKey(IniFile& file, std::string_view key, WStringList& list)
{
    list.clear();
    for (const String& value : file.GetValues(key))
    {
        list.push_back(NarrowToWide(value));
    }
    return !list.empty();
}

// A list the file must hold.
struct RequiredList
{
    const char* key;
    WStringList* list;
};

// Reads the lists in order; the key of the first one missing, or null when all are there.
const char* FirstMissingList(IniFile& file, std::initializer_list<RequiredList> lists)
{
    for (const RequiredList& entry : lists)
    {
        if (!ReadListKey(file, entry.key, *entry.list))
        {
            return entry.key;
        }
    }
    return nullptr;
}

// The message of a missing list: "<key> error".
String MissingListText(const char* key)
{
    return String(key) + " error";
}

bool ReadTextKey(IniFile& file, std::string_view key, String& value)
{
    if (!file.SelectKey(key) || file.CountValues(key) == 0)
    {
        return false;
    }
    value = file.GetValue(0);
    return true;
}

bool ReadTextKey(IniFile& file, std::string_view key, WString& value)
{
    String narrow;
    if (!ReadTextKey(file, key, narrow))
    {
        return false;
    }
    value = NarrowToWide(narrow);
    return true;
}

// True when any value of the key is exactly "1".
bool ReadFlagKey(IniFile& file, std::string_view key)
{
    if (!file.SelectKey(key))
    {
        return false;
    }
    const size_t count = file.CountValues(key);
    for (size_t i = 0; i < count; ++i)
    {
        if (file.GetValue(i) == "1")
        {
            return true;
        }
    }
    return false;
}

WString SubfolderPath(const WString& appData, const WString& name)
{
    return appData + u"\\" + name + u"\\";
}

void FillPathList(PathList& pathList, const WStringList& folders)
{
    pathList.m_roots = folders;
    pathList.Rebuild();
}
} // namespace

bool Application::FailVersionDef(const char* text)
{
    MessageBoxA(nullptr, text, "Version.Def", MB_OK);
    return false;
}

bool Application::ReadVersionDef()
{
    const WString executable = GetExecutableName();
    m_versionFileName = executable + u".def";
    if (!IsReadableFile(m_versionFileName))
    {
        const String text = WideToNarrow(m_versionFileName) +
                            " not found! Please try to reinstall application " +
                            WideToNarrow(executable) + ".";
        MessageBoxA(nullptr, text.c_str(), "Error", MB_OK);
        return false;
    }

    m_versionFile = std::make_unique<IniFile>(false);
    IniFile& file = *m_versionFile;
    if (!file.Open(m_versionFileName, false, false, false))
    {
        return FailVersionDef("Version.def could not be opened!");
    }
    if (!ReadTextKey(file, "lang", m_language))
    {
        return FailVersionDef("entry \"lang\" not found");
    }
    WString title;
    if (ReadTextKey(file, "applicationname", title))
    {
        SetTitle(title);
    }
    ReadTextKey(file, "applicationversion", m_applicationVersion);

    const bool split = !HasSpecialFlag(kFlagNoUserSplit);
    if (split)
    {
        if (!InitPathNames(true))
        {
            return FailVersionDef("PathManager error");
        }
        ApplicationVersionDefLog(__LINE__).Console("Init path manager succeed");
    }
    ReadListKey(file, "ancestorlist", m_ancestorList);
    ApplicationVersionDefLog(__LINE__).Console("Reading file paths");

    if (const char* missing = FirstMissingList(file, {{"initpath", &m_initPathList},
                                                      {"castpath", &m_castPathList},
                                                      {"audiopath", &m_audioPathList},
                                                      {"textpath", &m_textPathList}}))
    {
        return FailVersionDef(MissingListText(missing).c_str());
    }

    const WString appData = GetAppDataFolder();
    WString dlcFolder;
    if (ReadTextKey(file, "dlcsubfolder", dlcFolder) && !dlcFolder.empty() && !appData.empty())
    {
        const WString folder = SubfolderPath(appData, dlcFolder);
        m_initPathList.push_back(folder + u"init");
        m_castPathList.push_back(folder + u"cast");
        m_textPathList.push_back(folder + u"text");
        m_audioPathList.push_back(folder + u"audio");
    }

    if (ReadFlagKey(file, "developer"))
    {
        m_specialFlags |= kFlagDeveloperGame;
        if (GraphicSystemLink* graphics = FRAMESERVICES().graphics)
        {
            graphics->SetDeveloperSwitch(IsDeveloperMode());
        }
    }

    if (split)
    {
        m_savePathList.push_back(GetFolderPath(kFolderSave, false));
    }
    else if (!ReadListKey(file, "savepath", m_savePathList))
    {
        return FailVersionDef(MissingListText("savepath").c_str());
    }

    if (const char* missing = FirstMissingList(file, {{"levelpath", &m_levelPathList},
                                                      {"shaderpath", &m_shaderPathList},
                                                      {"objectsetpath", &m_objectSetPathList}}))
    {
        return FailVersionDef(MissingListText(missing).c_str());
    }

    WStringList appDataSubfolders;
    if (ReadListKey(file, "appdatasubfolder", appDataSubfolders) && !appData.empty())
    {
        // Walking backwards and inserting in front keeps the listed order.
        for (auto it = appDataSubfolders.rbegin(); it != appDataSubfolders.rend(); ++it)
        {
            const WString folder = SubfolderPath(appData, *it);
            m_initPathList.insert(m_initPathList.begin(), folder + u"init");
            m_castPathList.insert(m_castPathList.begin(), folder + u"cast");
            m_textPathList.insert(m_textPathList.begin(), folder + u"text");
            m_audioPathList.insert(m_audioPathList.begin(), folder + u"audio");
            m_levelPathList.insert(m_levelPathList.begin(), folder + u"level");
        }
    }

    WStringList activeDLCs;
    ReadListKey(file, "activedlclist", activeDLCs);
    for (const WString& name : activeDLCs)
    {
        const WString lower = ToLowerAscii(name);
        m_activeDLCs.insert(lower);
        ApplicationVersionDefLog(__LINE__).Console("DLC '#' is added.", lower);
    }

    if (split)
    {
        ReadSpecialFlags(GetFolderPath(kFolderSettings, true) + u"config.ini");
    }
    else
    {
        if (!InitPathNames(false))
        {
            MessageBoxA(nullptr, "PathManager init error", "Version.Def", MB_OK);
            return false;
        }
        ApplicationVersionDefLog(__LINE__).Console("Init path manager succeed");
    }

    FillPathList(m_textPaths, m_textPathList);
    FillPathList(m_levelPaths, m_levelPathList);
    FillPathList(m_initPaths, m_initPathList);
    FillPathList(m_savePaths, m_savePathList);

    ReadTextKey(file, "startstate", m_startState);
    ReadTextKey(file, "startlevel", m_startLevel);
    m_perfToolsAllowed = ReadFlagKey(file, "perftoolsallowed");
    String burn;
    if (ReadTextKey(file, "perftest_burn", burn))
    {
        m_burnTime = ParseFloat(burn);
    }
    return true;
}

bool Application::InitPathNames(bool split)
{
    WString company;
    WString application;
    if (split)
    {
        application = GetTitle().empty() ? GetExecutableName() : GetTitle();
        if (m_versionFile)
        {
            ReadTextKey(*m_versionFile, "companyname", company);
        }
        SetFolderName(u"Log", kFolderLog);
        SetFolderName(u"Save", kFolderSave);
    }
    else
    {
        if (m_savePathList.empty())
        {
            return false;
        }
        SetFolderName(u"Logging", kFolderLog);
        SetFolderName(m_savePathList.front(), kFolderSave);
    }
    SetFolderName(u"Photoalbum", kFolderPhotoAlbum);
    SetFolderName(company.empty() ? WString(u".") : company, kFolderCompany);
    SetFolderName(application.empty() ? WString(u".") : application, kFolderApplication);
    SetFolderName(u"Settings", kFolderSettings);
    SetFolderName(u"Screenshots", kFolderScreenshots);
    if (!InitFolders(split))
    {
        return false;
    }
    ErrorImpl::SetLogFolder(GetFolderPath(kFolderLog, true));
    return true;
}
