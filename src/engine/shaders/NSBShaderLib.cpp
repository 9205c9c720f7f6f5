/*
 * Fills a shader library from the .nsb files in a list of folders and looks its shaders up by
 * name. Create walks the folders through LoadShaderFiles, which hands matching files to
 * LoadShaderFile; that calls the installed loader and passes the result to InsertShader. The
 * loader is a single pointer shared by all libraries, so SetShaderLoader has to run before Create:
 * with no loader, no file loads and Create returns null.
 */
#include "engine/shaders/NSBShaderLib.h"

#include "platform/win32/DebugOutput.h"
#include "platform/win32/FileSystem.h"
#include "platform/win32/Utf.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {
NSBShaderLib::ShaderLoader g_pfnNSBShaderLoader = nullptr;

// Folder links can form cycles; no shader tree is this deep.
constexpr uint32_t kNSBMaxRecurseDepth = 32;

void NSBShaderLibMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));

void NSBShaderLibMessage(const char* format, ...)
{
    char text[1024];
    va_list arguments;
    va_start(arguments, format);
    // Longer text is cut to 1023 characters plus the terminator.
    std::vsnprintf(text, sizeof(text), format, arguments);
    va_end(arguments);
    OutputDebugStringA(text);
}

bool IsNSBFileName(const std::string& name)
{
    constexpr char kExtension[] = ".nsb";
    constexpr size_t kLength = sizeof(kExtension) - 1;
    // At least one character must stand before the extension, so a file called just .nsb is
    // refused. Water.NSB has 9 characters, so the comparison starts at index 5 and, with letters
    // lowered, matches.
    if (name.size() <= kLength)
    {
        return false;
    }
    for (size_t i = 0; i < kLength; ++i)
    {
        char c = name[name.size() - kLength + i];
        if (c >= 'A' && c <= 'Z')
        {
            c = static_cast<char>(c - 'A' + 'a');
        }
        if (c != kExtension[i])
        {
            return false;
        }
    }
    return true;
}

std::string JoinNSBPath(const std::string& directory, const std::string& name)
{
    // An empty directory gives the bare name, which Windows resolves against the current
    // directory.
    if (directory.empty() || directory.back() == '\\' || directory.back() == '/')
    {
        return directory + name;
    }
    return directory + "\\" + name;
}
} // namespace

NSBShaderLib::NSBShaderLib() : NiShaderLibBase("NSBShaderLib") {}

NSBShaderLib::~NSBShaderLib() = default;

void NSBShaderLib::SetShaderLoader(ShaderLoader loader)
{
    g_pfnNSBShaderLoader = loader;
}

NSBShaderLib::ShaderLoader NSBShaderLib::GetShaderLoader()
{
    return g_pfnNSBShaderLoader;
}

NiRefPtr<NSBShaderLib> NSBShaderLib::Create(int directoryCount, const char* const directories[],
                                            bool recurse)
{
    NiRefPtr<NSBShaderLib> library = new NSBShaderLib;
    // A null list or a count of zero or less loads nothing, and the result is then null.
    for (int i = 0; directories && i < directoryCount; ++i)
    {
        if (!directories[i])
        {
            continue;
        }
        // Counts start afresh for each listed folder, while its subfolders add to the same counts.
        LoadCounts counts;
        library->LoadShaderFiles(directories[i], recurse, 0, counts);
        // Files skipped as duplicates are not failures: with 3 found, 0 loaded and 0 failed,
        // nothing is reported.
        if (counts.m_uiFound > 0 && counts.m_uiLoaded == 0 && counts.m_uiFailed > 0)
        {
            NSBShaderLibMessage("LoadNSBShaders failed on %s\n", directories[i]);
        }
    }
    if (library->GetShaderCount() == 0)
    {
        return nullptr;
    }
    return library;
}

void NSBShaderLib::LoadShaderFiles(const std::string& directory, bool recurse, uint32_t depth,
                                   LoadCounts& counts)
{
    const std::u16string pattern = platform::Utf8ToUtf16(JoinNSBPath(directory, "*"));
    WIN32_FIND_DATAW entry;
    HANDLE find = FindFirstFileW(pattern.c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE)
    {
        return;
    }
    do
    {
        const std::string name = platform::Utf16ToUtf8(entry.cFileName);
        const std::string path = JoinNSBPath(directory, name);
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        {
            if (recurse && depth < kNSBMaxRecurseDepth)
            {
                NSBShaderLibMessage("    Recurse directory %s\n", path.c_str());
                LoadShaderFiles(path, recurse, depth + 1, counts);
            }
        }
        else if (IsNSBFileName(name))
        {
            ++counts.m_uiFound;
            // Cuts the four characters of the extension, so Water.nsb is checked for duplicates as
            // Water.
            LoadShaderFile(path, name.substr(0, name.size() - 4), counts);
        }
    } while (FindNextFileW(find, &entry));
    FindClose(find);
}

void NSBShaderLib::LoadShaderFile(const std::string& path, const std::string& shaderName,
                                  LoadCounts& counts)
{
    // Checked before the loader runs, so a duplicate costs no load and counts as neither loaded
    // nor failed.
    if (FindShader(shaderName.c_str()))
    {
        NSBShaderLibMessage("%s (%s) already loaded?\n", shaderName.c_str(), path.c_str());
        return;
    }
    NSBShaderLibMessage("Attempting to load %s\n", path.c_str());
    NSBShaderPtr shader = g_pfnNSBShaderLoader ? g_pfnNSBShaderLoader(path.c_str()) : nullptr;
    if (!shader)
    {
        NSBShaderLibMessage("Failed to load %s\n", path.c_str());
        ++counts.m_uiFailed;
        return;
    }
    NSBShaderLibMessage("Loaded %s\n", path.c_str());
    ++counts.m_uiLoaded;
    InsertShader(shader);
}

NiShader* NSBShaderLib::GetShader(NiRenderer* renderer, const char* name, uint32_t implementation)
{
    NSBShader* shader = FindShader(name);
    return shader ? shader->GetD3DShader(renderer, implementation) : nullptr;
}

// Walks the list from the head and returns the first match. The comparison is case-sensitive,
// unlike the test of the file extension.
NSBShader* NSBShaderLib::FindShader(const char* name) const
{
    if (!name)
    {
        return nullptr;
    }
    for (auto pos = m_kShaderList.GetHeadPos(); pos;)
    {
        NSBShader* shader = m_kShaderList.GetNext(pos);
        if (shader && shader->GetName() && std::strcmp(shader->GetName(), name) == 0)
        {
            return shader;
        }
    }
    return nullptr;
}

bool NSBShaderLib::InsertShader(NSBShader* shader)
{
    if (!shader || !shader->GetName())
    {
        return false;
    }
    // Checks the name the shader itself carries, which need not be the file name LoadShaderFile
    // tested.
    if (FindShader(shader->GetName()))
    {
        NSBShaderLibMessage("Shader %s already in list??\n", shader->GetName());
        return false;
    }
    m_kShaderList.AddTail(shader);
    return true;
}
