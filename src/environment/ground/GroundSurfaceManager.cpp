/*
 * Reads the numbered surfaces from a configuration record, loads their textures into the installed
 * graphic data and answers lookups by index or name. Initialize first releases what an earlier run
 * loaded, then reads the settings, then loads, and needs that order. The index of a surface is its
 * place in surfaceNames, shared by surfaceGlossiness. m_kLoadedEntries ties loading to release:
 * loads made here, at start or later on demand, are recorded there and given back by Shutdown.
 */
#include "environment/ground/GroundSurfaceManager.h"

#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "core/records/DataImpl.h"
#include "graphicobjects/data/GraphicDataEntry.h"
#include "graphicobjects/data/InstalledGraphicData.h"
#include "objects/Config.h"

#include <cstdio>

namespace {
constexpr const char16_t* kSurfaceManagerSource = u"GroundSurfaceManager.cpp";
const WString kNormalSuffix = u"_n";

String NumberedKey(const char* prefix, uint32_t number)
{
    // Two digits and the terminator fit for numbers up to kMaxSurfaces; 3 gives 03, so the key is
    // surface03.
    char suffix[4];
    std::snprintf(suffix, sizeof(suffix), "%02u", number);
    return String(prefix) + suffix;
}
} // namespace

GroundSurfaceManager::~GroundSurfaceManager()
{
    layerColors.clear();
}

bool GroundSurfaceManager::Initialize(const WString& folder)
{
    // Must run before textureFolder changes, since the recorded entries are released by their old
    // folder, and before LoadSettings, which appends to the lists.
    Shutdown();
    textureFolder = folder;
    LoadSettings();
    const GraphicDataLink* data = InstalledGraphicData(kSurfaceManagerSource, __LINE__);
    if (!data)
    {
        return false;
    }
    for (const WString& name : surfaceNames)
    {
        // An entry already loaded, by another owner or for an equal name earlier in the list, is
        // neither loaded again nor recorded.
        if (!data->IsResourceLoaded(textureFolder, name, false) && !LoadSurfaceTexture(name, name))
        {
            return false;
        }
        const WString normal = name + kNormalSuffix;
        // A normal map is optional: a missing entry is passed over, but one that exists and fails
        // to load fails the whole call.
        if (data->FindEntry(textureFolder, normal) &&
            !data->IsResourceLoaded(textureFolder, normal, false) &&
            !LoadSurfaceTexture(normal, name))
        {
            return false;
        }
    }
    layerColors[1] = {NiColorA(1.0f, 1.0f, 1.0f, 1.0f), obstacleColor};
    layerColors[2] = {NiColorA(1.0f, 1.0f, 1.0f, 1.0f), groundCellColor};
    layerColors[3] = {NiColorA(1.0f, 1.0f, 1.0f, 1.0f), lockedAreaColor};
    return true;
}

bool GroundSurfaceManager::LoadSurfaceTexture(const WString& entryName,
                                              const WString& surfaceName) const
{
    // A failed load still counts with the registry and is released likewise.
    m_kLoadedEntries.push_back(entryName);
    GraphicDataLink* data = InstalledGraphicData(kSurfaceManagerSource, __LINE__);
    if (data && data->LoadResource(textureFolder, entryName, false))
    {
        return true;
    }
    ERRORLOG()
        .At(kSurfaceManagerSource, __LINE__)
        .Error(u"Could not read #/#", textureFolder, surfaceName);
    return false;
}

void GroundSurfaceManager::Shutdown()
{
    for (const WString& name : m_kLoadedEntries)
    {
        ReleaseGraphicResource(textureFolder, name, false);
    }
    m_kLoadedEntries.clear();
    surfaceNames.clear();
    surfaceGlossiness.clear();
}

bool GroundSurfaceManager::LoadSettings()
{
    if (!DATA().SelectFolderRecord(u".", u"groundsurfacemanager"))
    {
        return false;
    }
    Config config(u"groundsurfacemanager", u".");
    // Numbering must have no gaps: with surface01, surface02 and surface04 the list ends after
    // two. The key number is one above the index, so surface01 is index 0.
    for (uint32_t i = 1; i <= kMaxSurfaces; ++i)
    {
        const String key = NumberedKey("surface", i);
        if (!config.HasVariable<String>(key))
        {
            break;
        }
        bool found = false;
        const String name = config.Get<String>(key, found, String());
        if (name.empty())
        {
            break;
        }
        // FindSurfaceIndex compares names exactly, so a name has to be given in lower case to be
        // found.
        surfaceNames.push_back(ToLowerAscii(NarrowToWide(name)));
        float glossiness = kDefaultGlossiness;
        const String glossKey = NumberedKey("surfaceglossiness", i);
        if (config.HasVariable<float>(glossKey))
        {
            glossiness = std::max(config.Get<float>(glossKey, found, kDefaultGlossiness), 0.0f);
        }
        // Pushed for each name, whether read or default, so both lists stay the same length.
        surfaceGlossiness.push_back(glossiness);
    }

    bool ok = true;
    const String singleRock = config.Get<String>("singlerocksurface", ok, String());
    bool found = ok;
    const String snow = config.Get<String>("snowsurface", found, String());
    ok = ok && found;
    const String defaultName = config.Get<String>("defaultsurface", found, String());
    ok = ok && found;
    String normal;
    if (config.HasVariable<String>("normalsurface"))
    {
        normal = config.Get<String>("normalsurface", found, String());
    }
    // The single-rock, snow and default names are required; the normal name is not, and its result
    // never reaches ok. On failure the surface indices keep their former values.
    if (!ok)
    {
        return false;
    }
    auto index = [this](const String& name) {
        return static_cast<int32_t>(FindSurfaceIndex(NarrowToWide(name)));
    };
    normalSurface = index(normal);
    snowSurface = index(snow);
    singleRockSurface = index(singleRock);
    defaultSurface = index(defaultName);
    rockSouthEastSurface = index("rocksoutheast");
    rockEastSurface = index("rockeast");
    rockNorthEastSurface = index("rocknortheast");
    rockNorthSurface = index("rocknorth");

    for (auto [key, colour] : {std::pair{"obstaclecolor", &obstacleColor},
                               std::pair{"groundcellcolor", &groundCellColor},
                               std::pair{"lockedareacolor", &lockedAreaColor},
                               std::pair{"influenceareacolor", &influenceAreaColor}})
    {
        *colour = config.Get<NiColorA>(key, found, *colour);
        if (!found)
        {
            return false;
        }
    }
    for (auto [key, flag] : {std::pair{"usesinglerocksurface", &useSingleRockSurface},
                             std::pair{"usenormalsurface", &useNormalSurface}})
    {
        if (config.HasVariable<bool>(key))
        {
            *flag = config.Get<bool>(key, found, *flag);
        }
    }
    return true;
}

WString GroundSurfaceManager::GetSurfaceName(uint32_t index) const
{
    // A negative index cast to uint32_t becomes a huge number and ends here as an empty name: -1
    // turns into 4294967295.
    return index < surfaceNames.size() ? surfaceNames[index] : WString();
}

uint32_t GroundSurfaceManager::FindSurfaceIndex(const WString& name) const
{
    for (uint32_t i = 0; i < surfaceNames.size(); ++i)
    {
        if (surfaceNames[i] == name)
        {
            return i;
        }
    }
    // The same result as for the first surface, so callers cannot tell an unknown name from it.
    return 0;
}

WString GroundSurfaceManager::GetCurrentGroundName() const
{
    return defaultSurface < 0 ? WString() : GetSurfaceName(static_cast<uint32_t>(defaultSurface));
}

// Only looks the entry up and loads nothing; loading is up to Initialize and GetSurfaceTexture.
NiTexture* GroundSurfaceManager::EntryTexture(const WString& name) const
{
    const GraphicDataLink* data = InstalledGraphicData(kSurfaceManagerSource, __LINE__);
    const GraphicDataEntry* entry = data ? data->LookupEntry(textureFolder, name) : nullptr;
    return entry ? entry->GetTexture() : nullptr;
}

NiTexture* GroundSurfaceManager::GetSurfaceTexture(uint32_t index) const
{
    if (index >= surfaceNames.size())
    {
        return nullptr;
    }
    GraphicDataLink* data = InstalledGraphicData(kSurfaceManagerSource, __LINE__);
    const WString& name = surfaceNames[index];
    if (!data || !data->FindEntry(textureFolder, name))
    {
        return nullptr;
    }
    // Loaded once; a second load would add a reference no one gives back.
    if (!data->IsResourceLoaded(textureFolder, name, false))
    {
        m_kLoadedEntries.push_back(name);
        data->LoadResource(textureFolder, name, false);
    }
    return EntryTexture(name);
}

// Tries the surface's own _n entry, then the texture of the shared normal surface, then the
// built-in flat map. It returns null at once when normal surfaces are off, the index is out of
// range or no graphic data is installed.
NiTexture* GroundSurfaceManager::GetSurfaceNormalTexture(uint32_t index) const
{
    if (!useNormalSurface || index >= surfaceNames.size())
    {
        return nullptr;
    }
    const GraphicDataLink* data = InstalledGraphicData(kSurfaceManagerSource, __LINE__);
    if (!data)
    {
        return nullptr;
    }
    const WString own = surfaceNames[index] + kNormalSuffix;
    if (data->FindEntry(textureFolder, own))
    {
        return EntryTexture(own);
    }
    const WString shared = GetSurfaceName(static_cast<uint32_t>(normalSurface));
    if (static_cast<int32_t>(index) != normalSurface && !shared.empty() &&
        data->FindEntry(textureFolder, shared))
    {
        return EntryTexture(shared);
    }
    return data->GetDefaultTexture(kFlatNormalTexture);
}

GroundSurfaceManager::LayerColorPair& GroundSurfaceManager::GetLayerColors(int32_t layer)
{
    // try_emplace leaves an existing pair alone, so the black and white default is written only on
    // a layer's first use. References into a std::map stay valid when other layers are added.
    auto [entry, added] = layerColors.try_emplace(layer);
    if (added)
    {
        entry->second = {NiColorA(0.0f, 0.0f, 0.0f, 1.0f), NiColorA(1.0f, 1.0f, 1.0f, 1.0f)};
    }
    return entry->second;
}
