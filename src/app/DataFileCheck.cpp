#include "app/DataFileCheck.h"

#include "app/Application.h"
#include "core/IniFile.h"
#include "core/PathHelpers.h"
#include "core/StringConvert.h"
#include "platform/win32/FileSystem.h"

bool ComputeFingerprint(const StringList& files, std::u16string_view versionFilePath,
                        String& fingerprint)
{
    fingerprint.clear();
    for (const String& file : files)
    {
        // Listed files lie below the working folder; a path that leaves it is refused.
        std::u16string path;
        String digest;
        if (!platform::JoinUnderRoot(u".", NarrowToWide(file), path) || !HashFile(digest, path))
        {
            return false;
        }
        fingerprint += digest;
    }
    WString name;
    GetFileBaseName(name, versionFilePath, true);
    String digest;
    if (name.empty() || !HashText(WideToNarrow(name), digest))
    {
        return false;
    }
    fingerprint += digest;
    return true;
}

bool CheckVersionFileIntegrity(IniFile& versionFile)
{
    if (!versionFile.IsLoaded() || !versionFile.SelectKey("hkfiles"))
    {
        return false;
    }
    const size_t count = versionFile.CountValues("hkfiles");
    if (count == 0)
    {
        return false;
    }
    StringList files;
    for (size_t i = 0; i < count; ++i)
    {
        files.push_back(versionFile.GetValue(i));
    }
    if (!versionFile.SelectKey("hk") || versionFile.CountValues("hk") == 0)
    {
        return false;
    }
    const String expected = versionFile.GetValue(0);
    String computed;
    return ComputeFingerprint(files, versionFile.GetPath(), computed) && computed == expected;
}

bool Application::CheckDataFiles()
{
    if (!m_versionFile || !m_versionFile->IsLoaded() || !CheckVersionFileIntegrity(*m_versionFile))
    {
        return false;
    }
    for (const WString& ancestor : m_ancestorList)
    {
        const WString path = ancestor + u".def";
        IniFile file(false);
        if (!file.Open(path, false, false, false) || !CheckVersionFileIntegrity(file))
        {
            m_versionFileName = path;
            return false;
        }
    }
    return true;
}
