#include "app/DataFileCheck.h"

#include "app/Application.h"
#include "core/LanguageImpl.h"
#include "core/StringConvert.h"
#include "core/files/IniFile.h"
#include "core/files/PathHelpers.h"
#include "platform/win32/FileSystem.h"

#include <algorithm>

bool ComputeFingerprint(const StringList& files, std::u16string_view versionFilePath,
                        String& fingerprint, StringList* digests)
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
        if (digests)
        {
            digests->push_back(digest);
        }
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

bool CheckVersionFileIntegrity(IniFile& versionFile, StringList* digests)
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
    StringList fileDigests;
    if (!ComputeFingerprint(files, versionFile.GetPath(), computed, &fileDigests) ||
        computed != expected)
    {
        return false;
    }
    if (digests)
    {
        digests->insert(digests->end(), fileDigests.begin(), fileDigests.end());
    }
    return true;
}

bool Application::CheckDataFiles()
{
    m_verifiedDataFileDigests.clear();
    if (!m_versionFile || !m_versionFile->IsLoaded() ||
        !CheckVersionFileIntegrity(*m_versionFile, &m_verifiedDataFileDigests))
    {
        return false;
    }
    for (const WString& ancestor : m_ancestorList)
    {
        const WString path = ancestor + u".def";
        IniFile file(false);
        if (!file.Open(path, false, false, false) ||
            !CheckVersionFileIntegrity(file, &m_verifiedDataFileDigests))
        {
            m_versionFileName = path;
            return false;
        }
    }
    return true;
}

bool Application::VerifyDataFile(std::u16string_view name, std::u16string_view cast) const
{
    LanguageImpl& texts = LANGUAGE();
    if (!texts.FindEntry(cast))
    {
        return false;
    }
    const WString& expected = texts.GetEntryText(name);
    if (expected.empty())
    {
        return true;
    }
    const String digest = WideToNarrow(expected);
    return std::find(m_verifiedDataFileDigests.begin(), m_verifiedDataFileDigests.end(), digest) !=
           m_verifiedDataFileDigests.end();
}
