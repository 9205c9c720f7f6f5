#pragma once
// The environment's services: the ground's surface table and tile viewer,
// which the terrain and the collision system tell of changed cells, the game
// terrain's part of level files, and the visible weather the AI weather drives.
struct GraphicSettings;
class GrassFactory;
class GroundExteriorSource;
class CWeatherSystemImpl;
class PlantSway;
class WaterSurface;

class EnvironmentInstaller
{
public:
    // The objects the composition root keeps for the program's life.
    struct Parts
    {
        WaterSurface& water;
        GrassFactory& grass;
        PlantSway& plants;
        GroundExteriorSource& groundExterior;
        CWeatherSystemImpl& weather;
    };

    // The ground and the water on the graphics core's passes.
    static void InstallPasses(WaterSurface& water);
    static void Install(const Parts& parts);
    // The ground's shaders follow the applied graphic settings.
    static void ApplyShaderVersions(const GraphicSettings& settings);
};
