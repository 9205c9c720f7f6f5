/*
 * Keeps one shared factory that has loaders make vertex and pixel programs and caches each under
 * its name. A create call looks in the cache first; on a miss it picks a loader by the file's
 * extension, lets it make the program and stores the result. The loader registry stands apart from
 * the factory object, so loaders can be registered before the factory exists and stay registered
 * after Destroy. Create calls return raw pointers, and the reference in the cache is what keeps
 * those programs alive for the caller. The directory list serves FindProgramFile, which tries it
 * in the order of adding.
 */
#include "engine/renderer/programs/NiD3DShaderProgramFactory.h"

#include "engine/main/render/NiShaderCreator.h"
#include "engine/renderer/programs/NiD3DProgramLoader.h"
#include "engine/system/NiBufferedFile.h"
#include "engine/system/NiFilePath.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <strings.h>

namespace {
// The longest extension a loader is registered or looked up under.
constexpr size_t kProgramExtensionMax = 255;

// Holds the factory's own strong reference. Being local to the function, it is built on first use,
// whatever order static objects elsewhere are initialised in.
NiD3DShaderProgramFactoryPtr& ProgramFactoryInstance()
{
    static NiD3DShaderProgramFactoryPtr factory;
    return factory;
}

// Maps lower-case extensions without a dot to loaders. The pointers are not owned, so a loader has
// to be unregistered before it is destroyed.
std::unordered_map<std::string, NiD3DProgramLoader*>& ProgramLoaderRegistry()
{
    static std::unordered_map<std::string, NiD3DProgramLoader*> registry;
    return registry;
}

std::string ProgramDirectoryText(const char* path)
{
    std::string text = path;
    std::replace(text.begin(), text.end(), '/', '\\');
    return text;
}

// Registration and lookup both pass their keys through here, so they agree on case and on the cut
// at the maximum length.
std::string LowerProgramExtension(std::string text)
{
    text.resize(std::min(text.size(), kProgramExtensionMax));
    for (char& c : text)
    {
        // The cast to unsigned char matters: tolower is undefined for negative values, which a
        // plain char above 127 can be.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

bool ProgramFileExists(const std::string& path)
{
    return NiBufferedFile::Access(path.c_str(), NiBufferedFile::READ_ONLY);
}
} // namespace

NiD3DShaderProgramFactory* NiD3DShaderProgramFactory::Create()
{
    NiD3DShaderProgramFactoryPtr& factory = ProgramFactoryInstance();
    if (!factory)
    {
        factory = new NiD3DShaderProgramFactory;
    }
    return factory;
}

void NiD3DShaderProgramFactory::Destroy()
{
    // Drops only the reference held here; the next Create makes a new factory with no directories
    // or programs.
    ProgramFactoryInstance() = nullptr;
}

NiD3DShaderProgramFactory* NiD3DShaderProgramFactory::GetInstance()
{
    return ProgramFactoryInstance();
}

void NiD3DShaderProgramFactory::AddDirectory(const char* path)
{
    if (!path || path[0] == '\0')
    {
        return;
    }
    // Slashes are unified before comparing, so "Data/Shaders" is found to be the same as a listed
    // "data\shaders".
    std::string text = ProgramDirectoryText(path);
    for (const std::string& listed : m_kDirectories)
    {
        if (strcasecmp(listed.c_str(), text.c_str()) == 0)
        {
            return;
        }
    }
    m_kDirectories.push_back(std::move(text));
}

void NiD3DShaderProgramFactory::RemoveDirectory(const char* path)
{
    if (!path)
    {
        return;
    }
    const std::string text = ProgramDirectoryText(path);
    const auto found =
        std::find_if(m_kDirectories.begin(), m_kDirectories.end(), [&](const std::string& listed) {
            return strcasecmp(listed.c_str(), text.c_str()) == 0;
        });
    if (found != m_kDirectories.end())
    {
        m_kDirectories.erase(found);
    }
}

void NiD3DShaderProgramFactory::RemoveAllDirectories()
{
    m_kDirectories.clear();
}

// Tries the name as given, then its last part in each directory. The path is written only on
// success. The first step needs no factory, so a name that exists by itself is found even before
// Create.
bool NiD3DShaderProgramFactory::FindProgramFile(const char* fileName, std::string& path)
{
    if (!fileName)
    {
        return false;
    }
    if (ProgramFileExists(fileName))
    {
        path = fileName;
        return true;
    }
    NiD3DShaderProgramFactory* factory = GetInstance();
    if (!factory)
    {
        NiShaderCreator::ReportError(1, 0, "No valid shader program factory\n");
        return false;
    }
    const NiFilePath parts(fileName);
    // Any directory in the given name is dropped for the search: "fx/water.fx" is looked for as
    // "water.fx" in each listed directory.
    const std::string leaf = parts.GetFileName() + parts.GetExtension();
    for (const std::string& directory : factory->m_kDirectories)
    {
        if (directory.empty())
        {
            NiShaderCreator::ReportError(1, 0, "Invalid or no shader program directory\n");
            continue;
        }
        const char last = directory.back();
        // Directories may be listed with or without a trailing separator, so one is added only
        // where it is lacking: "data" gives "data\water.fx", and so does "data\".
        const std::string candidate = directory + (last == '/' || last == '\\' ? "" : "\\") + leaf;
        if (ProgramFileExists(candidate))
        {
            path = candidate;
            return true;
        }
        NiShaderCreator::ReportError(1, 1, "Shader program file not found %s in directory %s\n",
                                     fileName, directory.c_str());
    }
    return false;
}

// Shared path of both create calls; the maps are separate, so a vertex and a pixel program may
// have the same name. The create callback runs only when the name is not cached and a loader was
// found, and a failed creation is not cached, so the next call tries again.
template <class TProgram, class TCreate>
TProgram* NiD3DShaderProgramFactory::FindOrCreate(
    std::unordered_map<std::string, NiRefPtr<TProgram>>& programs, const char* fileName,
    const char* programName, TCreate create)
{
    if (!fileName || fileName[0] == '\0')
    {
        return nullptr;
    }
    // The name alone decides a hit: the cached program is returned whatever file, entry point,
    // target or settings come with this call.
    if (programName)
    {
        const auto found = programs.find(programName);
        if (found != programs.end())
        {
            return found->second;
        }
    }
    NiD3DProgramLoader* loader = FindLoader(fileName);
    if (!loader)
    {
        return nullptr;
    }
    NiRefPtr<TProgram> program = create(*loader);
    if (!program)
    {
        return nullptr;
    }
    // Filed under the name the program itself reports, because the release methods erase by that
    // same name.
    const char* name = program->GetName();
    programs[name ? name : ""] = program;
    return program;
}

NiD3DAsmVertexShader* NiD3DShaderProgramFactory::CreateVertexShader(
    const char* fileName, const char* programName, const char* entryPoint, const char* shaderTarget,
    uint32_t usage, IDirect3DVertexDeclaration9* declaration, bool softwareVertexProcessing)
{
    NiD3DShaderProgramFactory* factory = GetInstance();
    if (!factory)
    {
        return nullptr;
    }
    // Bundled for the loader and captured by reference below, which suffices because the callback
    // runs before FindOrCreate returns.
    const NiD3DProgramLoader::VertexSettings settings{usage, declaration, softwareVertexProcessing};
    return FindOrCreate(factory->m_kVertexPrograms, fileName, programName,
                        [&](NiD3DProgramLoader& loader) {
                            return loader.CreateVertexShaderFromFile(
                                fileName, programName, entryPoint, shaderTarget, settings);
                        });
}

NiD3DAsmPixelShader* NiD3DShaderProgramFactory::CreatePixelShader(const char* fileName,
                                                                  const char* programName,
                                                                  const char* entryPoint,
                                                                  const char* shaderTarget)
{
    NiD3DShaderProgramFactory* factory = GetInstance();
    if (!factory)
    {
        return nullptr;
    }
    return FindOrCreate(factory->m_kPixelPrograms, fileName, programName,
                        [&](NiD3DProgramLoader& loader) {
                            return loader.CreatePixelShaderFromFile(fileName, programName,
                                                                    entryPoint, shaderTarget);
                        });
}

// Drops the cache's reference, so the next request for that name makes the program anew. Anyone
// else holding a reference keeps the old program alive. The name is copied into a temporary key
// before the erase, so the key outlasts the program if that was its last reference.
void NiD3DShaderProgramFactory::ReleaseVertexShader(NiD3DAsmVertexShader* program)
{
    if (program && program->GetName())
    {
        m_kVertexPrograms.erase(program->GetName());
    }
}

void NiD3DShaderProgramFactory::ReleasePixelShader(NiD3DAsmPixelShader* program)
{
    if (program && program->GetName())
    {
        m_kPixelPrograms.erase(program->GetName());
    }
}

bool NiD3DShaderProgramFactory::RegisterLoader(const char* extension, NiD3DProgramLoader* loader)
{
    // A dot is refused because FindLoader strips it before the lookup, so a key with a leading dot
    // would never match.
    if (!extension || std::strchr(extension, '.'))
    {
        return false;
    }
    // Registering an extension again replaces its loader; "FX" and "fx" are one key.
    ProgramLoaderRegistry()[LowerProgramExtension(extension)] = loader;
    return true;
}

void NiD3DShaderProgramFactory::UnregisterLoader(NiD3DProgramLoader* loader)
{
    // One loader can stand under several extensions, so the entries are matched by pointer and all
    // of its entries go.
    std::erase_if(ProgramLoaderRegistry(),
                  [loader](const auto& entry) { return entry.second == loader; });
}

NiD3DProgramLoader* NiD3DShaderProgramFactory::FindLoader(const char* fileName)
{
    if (!fileName || fileName[0] == '\0')
    {
        return nullptr;
    }
    const NiFilePath parts(fileName);
    const std::string& extension = parts.GetExtension();
    // The extension comes with its dot: "water.FX" gives ".FX", then "FX", and the lookup uses
    // "fx". A name without an extension is taken as the extension itself, so plain "fx" finds the
    // same loader.
    const std::string key = extension.empty() ? std::string(fileName) : extension.substr(1);
    const auto& registry = ProgramLoaderRegistry();
    const auto found = registry.find(LowerProgramExtension(key));
    return found != registry.end() ? found->second : nullptr;
}
