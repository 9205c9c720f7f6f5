/*
 * Builds a shader library from folders of ".NSB" files and answers lookups by shader name. Create
 * walks the folders, LoadShaderFile hands each path to the installed loader, and InsertShader puts
 * the result into the list that FindShader searches. The loader is one pointer shared by all
 * libraries, so it has to be installed before Create runs; while it is null, each file that
 * reaches it counts as failed. A static object registers the module with the engine.
 */
#include "engine/shaders/nsb/NSBShaderLib.h"

#include "engine/shaders/FindShaderFiles.h"
#include "engine/shaders/nsb/NSBShaderLibModule.h"
#include "platform/win32/DebugOutput.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {
NSBShaderLib::ShaderLoader g_pfnNSBShaderLoader = nullptr;

void NSBShaderLibMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));

void NSBShaderLibMessage(const char* format, ...)
{
    char text[1024];
    va_list arguments;
    va_start(arguments, format);
    // Cuts the text at 1023 characters and still terminates it, so a very long path shortens the
    // message instead of overrunning the buffer.
    std::vsnprintf(text, sizeof(text), format, arguments);
    va_end(arguments);
    OutputDebugStringA(text);
}

// The module joins the engine's start-up with the library.
const struct NSBShaderLibRegistration
{
    // Runs during static initialisation, possibly before the constructors of objects in other
    // source files.
    NSBShaderLibRegistration() { NSBShaderLibModule::Register(); }
} g_kNSBShaderLibRegistration;
} // namespace

NSBShaderLib::NSBShaderLib() : NiD3DShaderLibrary("NSBShaderLib") {}

NSBShaderLib::~NSBShaderLib()
{
    OutputDebugStringA("Releasing Binary Shaders!\n");
}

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
    // A null folder list skips the loop whatever the count is. A folder that fails is only
    // reported, and the ones after it are still read.
    for (int i = 0; directories && i < directoryCount; ++i)
    {
        if (directories[i] && !library->LoadShaderFiles(directories[i], recurse))
        {
            NSBShaderLibMessage("LoadNSBShaders failed on %s\n", directories[i]);
        }
    }
    // The shader count decides, not the results of the folders: one shader from one folder is
    // enough for a library.
    if (library->GetShaderCount() == 0)
    {
        return nullptr;
    }
    return library;
}

bool NSBShaderLib::LoadShaderFiles(const char* directory, bool recurse)
{
    std::vector<std::string> paths;
    FindShaderFiles(directory, ".NSB", recurse, paths);
    bool loaded = false;
    bool failed = false;
    for (const std::string& path : paths)
    {
        const int result = LoadShaderFile(path);
        loaded = loaded || result > 0;
        failed = failed || result < 0;
    }
    // Skipped files count for neither side: results 1 and -1 give true, 0 and -1 give false, and a
    // folder without matching files gives true.
    return loaded || !failed;
}

int NSBShaderLib::LoadShaderFile(const std::string& path)
{
    // The shader is named like its file, without folder and extension.
    const size_t separator = path.find_last_of("\\/");
    const std::string name = path.substr(separator == std::string::npos ? 0 : separator + 1);
    // Only the last dot ends the name, so "fx\Glow.v2.NSB" becomes "Glow.v2".
    const std::string shaderName = name.substr(0, name.rfind('.'));
    // Tested before the file is read, so with equal names in two folders the file met first wins
    // and the later one is skipped.
    if (FindShader(shaderName.c_str()))
    {
        NSBShaderLibMessage("%s (%s) already loaded?\n", shaderName.c_str(), path.c_str());
        return 0;
    }
    NSBShaderLibMessage("Attempting to load %s\n", path.c_str());
    NSBShaderPtr shader = g_pfnNSBShaderLoader ? g_pfnNSBShaderLoader(path.c_str()) : nullptr;
    if (!shader)
    {
        NSBShaderLibMessage("Failed to load %s\n", path.c_str());
        return -1;
    }
    NSBShaderLibMessage("Loaded %s\n", path.c_str());
    InsertShader(shader);
    return 1;
}

NiShader* NSBShaderLib::GetShader(NiRenderer* renderer, const char* name, uint32_t implementation)
{
    NSBShader* shader = FindShader(name);
    return shader ? shader->GetD3DShader(renderer, implementation) : nullptr;
}

NSBShader* NSBShaderLib::FindShader(const char* name) const
{
    if (!name)
    {
        return nullptr;
    }
    // GetNext returns the current entry and moves pos on, which is why the loop has no step of its
    // own.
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
    // Both refusals come before the list and the description are touched, so a refused shader
    // leaves the library unchanged.
    if (!shader || !shader->GetName())
    {
        return false;
    }
    if (FindShader(shader->GetName()))
    {
        NSBShaderLibMessage("Shader %s already in list??\n", shader->GetName());
        return false;
    }
    m_kShaderList.AddTail(shader);
    // The library description is made with the first accepted shader if there is none yet; later
    // shaders add to the same one.
    if (!GetShaderLibraryDesc())
    {
        SetShaderLibraryDesc(new NiShaderLibraryDesc);
    }
    NiShaderLibraryDesc* library = GetShaderLibraryDesc();
    NiShaderDesc* desc = shader->GetShaderDesc();
    library->AddShaderDesc(desc);
    library->WidenTo(*desc);
    return true;
}
