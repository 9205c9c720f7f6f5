#pragma once
// The table of ground surfaces: the textures the terrain is painted with,
// numbered in the order of the "groundsurfacemanager" record, their glossiness,
// the special surfaces (default, snow, normal map, rock by slope direction) and
// the two colours of each ground highlight layer.

#include "ai/terrain/GroundSurfaceQueries.h"
#include "core/Singleton.h"
#include "core/Strings.h"
#include "engine/main/math/NiColorA.h"

#include <cstdint>
#include <map>
#include <vector>

class NiTexture;

class GroundSurfaceManager : public GroundSurfaceQueries
{
public:
    struct LayerColorPair
    {
        NiColorA min;
        NiColorA max;
    };
    static constexpr uint32_t kMaxSurfaces = 32;
    static constexpr float kDefaultGlossiness = 10.0f;
    // The graphic data's built-in flat normal map.
    static constexpr uint32_t kFlatNormalTexture = 4;

    GroundSurfaceManager() = default;
    ~GroundSurfaceManager() override;
    GroundSurfaceManager(const GroundSurfaceManager&) = delete;
    GroundSurfaceManager& operator=(const GroundSurfaceManager&) = delete;

    // Reads the settings and loads every surface texture (and its "_n" normal
    // map) of the graphic-data folder; false when one cannot be loaded.
    bool Initialize(const WString& folder);
    void Shutdown();
    bool LoadSettings();

    WString GetSurfaceName(uint32_t index) const override;
    NiTexture* GetSurfaceTexture(uint32_t index) const;
    NiTexture* GetSurfaceNormalTexture(uint32_t index) const;
    LayerColorPair& GetLayerColors(int32_t layer);

    // GroundSurfaceQueries
    int32_t GetDefaultSurface() const override { return defaultSurface; }
    bool GetUseSingleRockSurface() const override { return useSingleRockSurface; }
    int32_t GetSingleRockSurface() const override { return singleRockSurface; }
    int32_t GetRockSouthEast() const override { return rockSouthEastSurface; }
    int32_t GetRockEast() const override { return rockEastSurface; }
    int32_t GetRockNorthEast() const override { return rockNorthEastSurface; }
    int32_t GetRockNorth() const override { return rockNorthSurface; }
    uint32_t FindSurfaceIndex(const WString& name) const override;
    // The ground a new terrain is covered with (the default surface): its
    // name, empty when the index lies outside the list.
    WString GetCurrentGroundName() const;
    // The index of a ground by name, 0 when absent.
    uint32_t FindGroundIndex(const WString& name) const { return FindSurfaceIndex(name); }
    uint32_t GetSurfaceCount() const override { return static_cast<uint32_t>(surfaceNames.size()); }

    std::vector<WString> surfaceNames;
    std::vector<float> surfaceGlossiness;
    WString textureFolder;
    std::map<int32_t, LayerColorPair> layerColors;
    int32_t defaultSurface = 5;
    int32_t normalSurface = 6;
    int32_t snowSurface = 4;
    int32_t rockSouthEastSurface = 0;
    int32_t rockEastSurface = 1;
    int32_t rockNorthEastSurface = 2;
    int32_t rockNorthSurface = 3;
    int32_t singleRockSurface = 0;
    NiColorA obstacleColor{0.0f, 0.0f, 0.0f, 0.0f};
    NiColorA groundCellColor{0.0f, 0.0f, 0.0f, 0.0f};
    NiColorA lockedAreaColor{0.0f, 0.0f, 0.0f, 0.0f};
    NiColorA influenceAreaColor{0.0f, 0.0f, 0.0f, 0.0f};
    bool useSingleRockSurface = true;
    bool useNormalSurface = true;

private:
    bool LoadSurfaceTexture(const WString& entryName, const WString& surfaceName) const;
    NiTexture* EntryTexture(const WString& name) const;

    // The entries this table loaded, each released once by Shutdown: an entry
    // another owner had loaded keeps that owner's reference.
    mutable std::vector<WString> m_kLoadedEntries;
};

inline GroundSurfaceManager& GROUNDSURFACEMANAGER()
{
    return Singleton<GroundSurfaceManager>::Instance();
}
