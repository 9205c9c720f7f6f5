#include "environment/EnvironmentInstaller.h"

#include "ai/collision/CollisionSystemImpl.h"
#include "ai/terrain/TerrainImpl.h"
#include "app/services/ServiceInstaller.h"
#include "core/Singleton.h"
#include "core/files/FolderRelations.h"
#include "environment/RadarMap.h"
#include "environment/grass/GrassFactory.h"
#include "environment/ground/CExteriorAreaImpl.h"
#include "environment/ground/GroundExteriorSource.h"
#include "environment/ground/GroundSurfaceManager.h"
#include "environment/ground/GroundViewer.h"
#include "environment/terrain/AppTerrain.h"
#include "environment/water/WaterSurface.h"
#include "environment/weather/CWeatherSystemImpl.h"
#include "graphics/shadow/ShadowMapping.h"
#include "graphics/system/GraphicSettings.h"
#include "graphics/water/MirrorWater.h"
#include "objects/world/PlantSystem.h"
#include "park/ParkServices.h"

void EnvironmentInstaller::InstallPasses(WaterSurface& water)
{
    // The ground and the water receive the sun's shadow map; the water mirrors the
    // reflection pass's picture through its camera.
    GROUNDVIEWER().SetShadowMapping(&SHADOWMAPPING());
    water.SetPasses(&MIRRORWATER(), &SHADOWMAPPING());
}

void EnvironmentInstaller::Install(const Parts& parts)
{
    GroundSurfaceManager& surfaces = GROUNDSURFACEMANAGER();
    TERRAIN().SetGroundServices(&surfaces, &GROUNDVIEWER());
    PLANTSYSTEM().SetGrassFactory(&parts.grass);
    // The AI weather sways the plants with the wind.
    PARKSERVICES().plants = &parts.plants;
    COLLISIONSYSTEM().SetGroundSurfaces(&surfaces);
    EXTERIORAREA().SetGroundSource(&parts.groundExterior);
    // The game terrain reads its settings when made, so it is made at the
    // terrain's start-up step, after the data folders; it holds the terrain's
    // part of level files.
    ServiceInstaller::Install(
        "TERRAIN",
        [] {
            AppTerrain& terrain = Singleton<AppTerrain>::Instance();
            PARKSERVICES().terrainSection = &terrain;
            PARKSERVICES().appTerrain = &terrain;
            // The radar map is made again for each new or loaded terrain.
            terrain.SetRadarMapRebuild([] { RADARMAP().CreateTextures(); });
            return true;
        },
        [] {
            PARKSERVICES().terrainSection = nullptr;
            PARKSERVICES().appTerrain = nullptr;
        });
    ServiceInstaller::Install(
        "GROUNDSURFACEMANAGER",
        [] { return GROUNDSURFACEMANAGER().Initialize(GetGuiRelation(u"ground")); },
        [] { GROUNDSURFACEMANAGER().Shutdown(); });
    // The visible weather, which the AI weather drives.
    ServiceInstaller::Install(
        "WEATHERSYSTEM",
        [&weather = parts.weather] {
            PARKSERVICES().weather = &weather;
            return weather.Initialize();
        },
        [&weather = parts.weather] {
            weather.Shutdown();
            PARKSERVICES().weather = nullptr;
        });
}

void EnvironmentInstaller::ApplyShaderVersions(const GraphicSettings& settings)
{
    GROUNDVIEWER().SetShaderVersions(settings.vertexShaderVersion, settings.pixelShaderVersion);
}
