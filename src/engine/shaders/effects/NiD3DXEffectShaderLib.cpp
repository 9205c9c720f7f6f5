/*
 * Gathers effect files from folders and answers shader requests by technique-set name. Loading
 * skips base names already held, has the effect factory load the others and enters each technique
 * set of a new file in a name map and in the library description. A request looks the name up in
 * that map and passes it on to the file found there. The renderer set here is handed on to the
 * factory as well.
 */
#include "engine/shaders/effects/NiD3DXEffectShaderLib.h"

#include "engine/renderer/NiDX9Renderer.h"
#include "engine/renderer/dx9/device/NiDX9DebugOutput.h"
#include "engine/shaders/FindShaderFiles.h"
#include "engine/shaders/effects/NiD3DXEffectFactory.h"
#include "engine/shaders/effects/NiD3DXEffectFile.h"
#include "engine/shaders/effects/NiD3DXEffectShader.h"
#include "engine/shaders/effects/NiD3DXEffectShaderLibModule.h"

#include <algorithm>
#include <strings.h>

namespace {
// Constructed during static initialisation, so the module is registered before main runs and no
// explicit call is needed.
const struct NiD3DXEffectShaderLibRegistration
{
    NiD3DXEffectShaderLibRegistration() { NiD3DXEffectShaderLibModule::Register(); }
} g_kD3DXEffectShaderLibRegistration;
} // namespace

NiD3DXEffectShaderLib::NiD3DXEffectShaderLib() : NiD3DShaderLibrary("NiD3DXEffectShaderLib") {}

NiD3DXEffectShaderLib::~NiD3DXEffectShaderLib() = default;

void NiD3DXEffectShaderLib::SetRenderer(NiRenderer* renderer)
{
    // GetShader comes through here on each request; with an unchanged renderer the factory is not
    // called again.
    if (renderer == GetRenderer())
    {
        return;
    }
    NiD3DShaderLibrary::SetRenderer(renderer);
    NiD3DXEffectFactory::SetRenderer(NiDynamicCast<NiDX9Renderer>(renderer));
}

bool NiD3DXEffectShaderLib::LoadFromDirectory(const char* directory, bool recurse)
{
    std::vector<std::string> paths;
    FindShaderFiles(directory, ".FX", recurse, paths);
    FindShaderFiles(directory, ".FXO", recurse, paths);
    // With a.fx and a.fxo in one folder, a.fx is inserted first and a.fxo is then skipped because
    // base name "a" is held. If a.fx fails to load, nothing was inserted, so a.fxo still gets its
    // turn.
    for (const std::string& path : paths)
    {
        const std::string base = NiD3DXEffectFile::BaseNameOf(path);
        if (FindEffectFile(base.c_str()))
        {
            NiDX9DebugOutput::Output("%s (%s) already loaded?\n", base.c_str(), path.c_str());
            continue;
        }
        NiDX9DebugOutput::Output("Attempting to load %s\n", path.c_str());
        NiD3DXEffectFile* file = NiD3DXEffectFactory::LoadEffectFile(path.c_str());
        if (!file)
        {
            NiDX9DebugOutput::Output("Failed to load %s\n", path.c_str());
            continue;
        }
        NiDX9DebugOutput::Output("Loaded %s\n", path.c_str());
        InsertEffectFile(file);
    }
    // True even when nothing was found or loaded; the file count tells whether there is anything
    // to use.
    return true;
}

NiD3DXEffectFile* NiD3DXEffectShaderLib::FindEffectFile(const char* baseName) const
{
    if (!baseName)
    {
        return nullptr;
    }
    const auto found = std::find_if(m_kFiles.begin(), m_kFiles.end(), [baseName](auto* file) {
        return strcasecmp(NiD3DXEffectFile::BaseNameOf(file->GetName()).c_str(), baseName) == 0;
    });
    return found == m_kFiles.end() ? nullptr : *found;
}

bool NiD3DXEffectShaderLib::InsertEffectFile(NiD3DXEffectFile* file)
{
    if (!file)
    {
        return false;
    }
    if (std::find(m_kFiles.begin(), m_kFiles.end(), file) != m_kFiles.end())
    {
        NiDX9DebugOutput::Output("File %s already in list??\n", file->GetName());
        return false;
    }
    m_kFiles.push_back(file);
    if (!GetShaderLibraryDesc())
    {
        SetShaderLibraryDesc(new NiShaderLibraryDesc);
    }
    NiShaderLibraryDesc* library = GetShaderLibraryDesc();
    for (const NiD3DXEffectTechniqueSetPtr& set : file->GetTechniqueSets())
    {
        NiShaderDesc* desc = set->GetShaderDesc(file->GetAttributeTable());
        library->AddShaderDesc(desc);
        library->WidenTo(*desc);
        // A set name already in the map now leads to this file, so the last one inserted answers
        // for it. Unlike the base-name search, this lookup is case-sensitive.
        m_kShaderMap[set->GetName()] = file;
    }
    return true;
}

NiShader* NiD3DXEffectShaderLib::GetShader(NiRenderer* renderer, const char* name,
                                           uint32_t implementation)
{
    SetRenderer(renderer);
    const auto found = name ? m_kShaderMap.find(name) : m_kShaderMap.end();
    if (found == m_kShaderMap.end())
    {
        return nullptr;
    }
    return found->second->GetShader(NiDynamicCast<NiDX9Renderer>(renderer), name, implementation);
}
