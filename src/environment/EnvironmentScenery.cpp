/*
 * Copies the exterior textures and water settings between the global services and a
 * LocationScenery, and moves the water plane. Received scenery is checked group by group before
 * the first write, so a refused group leaves its service as it was; textures and water are judged
 * apart, so one can be refused while the other is taken. ChangeWaterHeight stores a height and
 * passes it to the terrain, then runs SetWaterHeight, which only shows it.
 */
#include "environment/EnvironmentScenery.h"

#include "core/ErrorImpl.h"
#include "environment/ground/CExteriorAreaImpl.h"
#include "environment/ground/GroundViewer.h"
#include "environment/water/WaterSettings.h"
#include "graphics/GraphicsServices.h"
#include "graphics/water/MirrorWaterLink.h"
#include "park/ParkServices.h"
#include "park/world/AppTerrainLink.h"
#include "platform/win32/FileSystem.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr char16_t kSceneryLogSource[] = u"Source\\EnvironmentScenery";

// A texture name or folder that stays below the data folders it is looked up in.
bool StaysInDataFolders(const WString& path)
{
    // The joined path is thrown away; only whether the join succeeds counts.
    std::u16string joined;
    return platform::JoinUnderRoot(u"data", path, joined);
}

bool AllSceneryFinite(const float* values, size_t count)
{
    // NaN and both infinities fail; an empty range passes.
    return std::all_of(values, values + count, [](float value) { return std::isfinite(value); });
}

void SetSceneryExterior(const std::array<WString, 4>& names)
{
    // One bad name refuses all four, so a new texture is not left with an old folder.
    if (!std::all_of(names.begin(), names.end(), StaysInDataFolders))
    {
        ERRORLOG()
            .At(kSceneryLogSource, __LINE__)
            .Debug(u"Exterior textures refused: # # # #", names[0], names[1], names[2], names[3]);
        return;
    }
    CExteriorAreaImpl& area = EXTERIORAREA();
    // The two setters take their arguments in opposite order: folder then texture for the ground,
    // texture then folder for the panorama.
    area.SetGroundTexture(names[1], names[0]);
    area.SetPanoramaTexture(names[2], names[3]);
}

void SetSceneryWater(const LocationScenery& scenery)
{
    // A shorter list leaves the remaining current values alone, and extra entries are neither
    // checked nor copied.
    const size_t count = std::min(scenery.waterValues.size(), size_t(WaterSettings::ValueCount));
    const auto& movement = scenery.waterMovement;
    if (!AllSceneryFinite(scenery.waterColour.data(), scenery.waterColour.size()) ||
        !AllSceneryFinite(scenery.waterValues.data(), count) ||
        !AllSceneryFinite(movement[0].data(), 2) || !AllSceneryFinite(movement[1].data(), 2))
    {
        ERRORLOG()
            .At(kSceneryLogSource, __LINE__)
            .Debug(u"Water settings with invalid values refused");
        return;
    }
    WaterSettings& water = WATERSETTINGS();
    const auto& colour = scenery.waterColour;
    water.color = NiColorA(colour[0], colour[1], colour[2], colour[3]);
    std::copy_n(scenery.waterValues.begin(), count, water.current.begin());
    water.currentMotion1 = {movement[0][0], movement[0][1]};
    water.currentMotion2 = {movement[1][0], movement[1][1]};
    water.flags = scenery.waterFlags;
}

} // namespace

LocationScenery EnvironmentScenery::GetScenery() const
{
    LocationScenery scenery;
    const CExteriorAreaImpl& area = EXTERIORAREA();
    // SetSceneryExterior reads the names by these positions, so both must keep the same order.
    scenery.exteriorAreas = {area.groundTexture, area.groundFolder, area.panoramaTexture,
                             area.panoramaFolder};
    const WaterSettings& water = WATERSETTINGS();
    scenery.waterColour = {water.color.r, water.color.g, water.color.b, water.color.a};
    scenery.waterValues.assign(water.current.begin(), water.current.end());
    scenery.waterMovement = {{{water.currentMotion1.x, water.currentMotion1.y},
                              {water.currentMotion2.x, water.currentMotion2.y}}};
    scenery.waterFlags = water.flags;
    return scenery;
}

void EnvironmentScenery::SetScenery(const LocationScenery& scenery)
{
    SetSceneryExterior(scenery.exteriorAreas);
    SetSceneryWater(scenery);
}

void EnvironmentScenery::SetWaterHeight(float height)
{
    if (!std::isfinite(height))
    {
        ERRORLOG().At(kSceneryLogSource, __LINE__).Debug(u"Water height # refused", height);
        return;
    }
    // The mirror may not be installed; the tiles are still redrawn.
    if (MirrorWaterLink* mirror = InstalledGraphicSlots().mirror)
    {
        mirror->SetWaterLevel(height);
    }
    GROUNDVIEWER().InvalidateAllTiles();
}

void EnvironmentScenery::ChangeWaterHeight(float height)
{
    // Checked here as well as in SetWaterHeight, because the settings and the terrain are written
    // before that call.
    if (!std::isfinite(height))
    {
        ERRORLOG().At(kSceneryLogSource, __LINE__).Debug(u"Water height # refused", height);
        return;
    }
    WATERSETTINGS().current[WaterSettings::WaterHeight] = height;
    if (AppTerrainLink* terrain = PARKSERVICES().appTerrain)
    {
        terrain->SetWaterLevel(height, true);
    }
    SetWaterHeight(height);
}
