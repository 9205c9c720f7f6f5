#include "graphics/shaders/ShaderHelper.h"

#include "core/ErrorImpl.h"
#include "engine/main/render/NiShaderCreator.h"
#include "engine/renderer/shaderdesc/NiD3DShaderFactory.h"
#include "engine/shaders/effects/NiD3DXEffectShaderLibEntry.h"
#include "engine/shaders/nsb/NSBShaderLibEntry.h"
#include "engine/shaders/nsf/NSFParserLib.h"
#include "engine/system/NiSystem.h"

#include <cstdint>
#include <cstring>
#include <string_view>

namespace {

// Module names the factory is asked for, in the order they run.
constexpr const char* kShaderParserNames[] = {"NSFParserLib.np9"};
constexpr const char* kShaderLibraryNames[] = {"NSBShaderLib.nl9", "NiD3DXEffectShaderLib.nl9"};

// The factory takes the library as a raw pointer; this reference keeps a
// freshly created library alive until the factory holds its own. It is let go
// after each registration and before each creation.
NiShaderLibBasePtr g_spShaderHelperHandoff;

// Module names are matched by their base name anywhere in the requested name,
// so "NSBShaderLib.nl9" and a path ending in "NSBShaderLib.dll" both match.
bool ModuleNameContains(const char* requested, const char* baseName)
{
    if (!requested)
    {
        return false;
    }
    char name[260] = {};
    std::strncpy(name, requested, sizeof(name) - 1);
    return std::strstr(name, baseName) != nullptr;
}

bool CreateShaderLibrary(const char* moduleName, NiRenderer* renderer, int directoryCount,
                         const char* directories[], bool recurse, NiShaderLibBase** library)
{
    *library = nullptr;
    g_spShaderHelperHandoff = nullptr;
    bool created = false;
    if (ModuleNameContains(moduleName, "NSBShaderLib"))
    {
        created = CreateNSBShaderLib(renderer, directoryCount, directories, recurse,
                                     g_spShaderHelperHandoff);
    }
    else if (ModuleNameContains(moduleName, "NiD3DXEffectShaderLib"))
    {
        created = CreateD3DXEffectShaderLib(renderer, directoryCount, directories, recurse,
                                            g_spShaderHelperHandoff);
    }
    *library = g_spShaderHelperHandoff;
    return created && *library;
}

uint32_t RunShaderParser(const char* moduleName, NiRenderer*, const char* directory, bool recurse)
{
    if (!ModuleNameContains(moduleName, "NSFParserLib"))
    {
        return 0;
    }
    return RunParser(directory, recurse);
}

void AddProgramDirectories(const std::vector<std::string>& folders)
{
    NiD3DShaderFactory* factory = NiD3DShaderFactory::GetD3DShaderFactory();
    if (!factory)
    {
        return;
    }
    for (const std::string& folder : folders)
    {
        if (!folder.empty())
        {
            factory->AddProgramDirectory(folder.c_str());
        }
    }
}

// The shader factory's messages (libraries, parsers and shaders it could not
// find or make) go to the debug log; the factory's callers report what fails.
uint32_t LogShaderMessage(const char* text, uint32_t code, uint32_t value)
{
    std::string_view message(text);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r'))
    {
        message.remove_suffix(1);
    }
    ERRORLOG().At(u"Source\\ShaderHelper", __LINE__).Debug(u"code #, #: #", code, value, message);
    return 0;
}

bool ReportSetupFailure(const char* text)
{
    if (NiShowMessage)
    {
        NiShowMessage(text, "ERROR", 0);
    }
    return false;
}

} // namespace

bool ShaderHelper::SetupShaderSystem(const std::vector<std::string>& folders)
{
    AddProgramDirectories(folders);
    if (!RunShaderParsers(folders))
    {
        return ReportSetupFailure("Failed to run shader parsers!");
    }
    if (!RegisterShaderLibraries(folders))
    {
        return ReportSetupFailure("Failed to register shader libraries!");
    }
    return true;
}

bool ShaderHelper::RunShaderParsers(const std::vector<std::string>& folders)
{
    NiShaderCreator::SetMessageCallback(&LogShaderMessage);
    NiShaderCreator::SetRunParserCallback(&RunShaderParser);
    for (const char* name : kShaderParserNames)
    {
        for (const std::string& folder : folders)
        {
            if (!folder.empty())
            {
                NiShaderCreator::RunShaderParser(name, folder.c_str(), true);
            }
        }
    }
    return true;
}

bool ShaderHelper::RegisterShaderLibraries(const std::vector<std::string>& folders)
{
    NiShaderCreator::SetClassCreateCallback(&CreateShaderLibrary);
    // An empty folder is passed as a null entry, as the libraries expect.
    std::vector<const char*> directories;
    directories.reserve(folders.size());
    for (const std::string& folder : folders)
    {
        directories.push_back(folder.empty() ? nullptr : folder.c_str());
    }
    AddProgramDirectories(folders);
    for (const char* name : kShaderLibraryNames)
    {
        NiShaderCreator::LoadAndRegisterShaderLibrary(name, int(directories.size()),
                                                      directories.data(), true);
        g_spShaderHelperHandoff = nullptr;
    }
    return true;
}
