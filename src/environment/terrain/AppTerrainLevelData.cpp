/*
 * Writes the terrain section of a level and restores it. Save puts out the surface names, the grid
 * dimensions and one array per cell property; Load has TerrainLevelData read and check the
 * section, resets the game, resizes the terrain and hands over to ApplyLevelData. That method
 * fills the cells first, then recomputes what depends on them, restarts the services and refreshes
 * the cells at the end. The overlay weight is not saved, as it is derived from the cell flags on
 * loading.
 */
#include "environment/terrain/AppTerrain.h"

#include "ai/AITime.h"
#include "ai/CDateImpl.h"
#include "ai/collision/CCellPartitionSystemImpl.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "ai/terrain/TerrainImpl.h"
#include "ai/weather/CAIWeatherSystemImpl.h"
#include "core/ErrorImpl.h"
#include "core/xml/XMLDocument.h"
#include "environment/ground/CExteriorAreaImpl.h"
#include "environment/ground/GroundSurfaceManager.h"
#include "environment/terrain/TerrainLevelData.h"
#include "graphics/GraphicsServices.h"
#include "graphics/scene/PlantSystemLink.h"
#include "graphics/system/GraphicSystemImpl.h"
#include "objects/GameObjectManager.h"
#include "park/ParkServices.h"
#include "park/ui/AudioSystemLink.h"
#include "park/world/TerraformSystemLink.h"
#include "park/world/UndoSystemLink.h"

namespace {
constexpr char16_t kAppTerrainLevelDataSource[] = u"Source\\AppTerrainLevelData.cpp";

// Writes one value per cell; false when the array cannot be written.
template <typename T, typename Value>
bool WriteCellArray(XMLDocument& document, const char* name, size_t cellCount, Value value)
{
    // A failed open is reported before any element is added, which lets the caller stop its chain.
    if (!document.OpenVector<T>(name))
    {
        return false;
    }
    for (size_t cell = 0; cell < cellCount; ++cell)
    {
        document.AddElement(T(value(static_cast<int32_t>(cell))));
    }
    return true;
}
} // namespace

// Each step joins the chain through written, so the first failure skips the required steps after
// it and leads to the one error message at the end.
bool AppTerrain::Save(XMLDocument& document)
{
    // Cells store a surface as an index into this list. The names go into the file so that loading
    // can compare the indices with the surfaces of the running game.
    const std::vector<WString>& surfaceNames = GROUNDSURFACEMANAGER().surfaceNames;
    bool written =
        document.Parameter("aicount", AITIME().GetCount()) && document.OpenTag("idxsurfacetable") &&
        document.Parameter("numsurfacelabels", XMLUInt{static_cast<uint32_t>(surfaceNames.size())});
    for (size_t i = 0; written && i < surfaceNames.size(); ++i)
    {
        written = document.Parameter(TerrainLevelData::SurfaceTag(static_cast<uint32_t>(i)),
                                     surfaceNames[i]);
    }
    written = written && document.CloseTag();

    TerrainImpl& terrain = TERRAIN();
    const int32_t n = terrain.GetVerticesPerSide();
    // Widened before the multiplication, so the count is formed in size_t rather than in 32-bit
    // int.
    const size_t cellCount = static_cast<size_t>(n) * static_cast<size_t>(n);
    written = written && document.OpenTag("ground") &&
              document.Parameter("numtiles", terrain.GetTiles()) &&
              document.Parameter("numcellspertileside", terrain.GetCellsPerTileSide()) &&
              document.Parameter("cellsize", terrain.GetCellSize()) &&
              document.Parameter("numcells", n * n);
    GroundGrid& grid = terrain.GetGroundGrid();
    const auto cell = [&grid](int32_t index) -> const SurfaceData& {
        return grid.Surfaces().GetCell(index);
    };
    // A level that lost one of its arrays is not a saved level.
    written = written &&
              WriteCellArray<float>(document, "gh", cellCount,
                                    [&grid](int32_t i) { return grid.Heights().GetCell(i); }) &&
              WriteCellArray<int32_t>(document, "st", cellCount,
                                      [&cell](int32_t i) { return cell(i).baseSurface; }) &&
              WriteCellArray<float>(document, "sw", cellCount,
                                    [&cell](int32_t i) { return cell(i).surfaceValue; }) &&
              WriteCellArray<float>(document, "ir", cellCount,
                                    [&cell](int32_t i) { return cell(i).surfaceProperty; }) &&
              WriteCellArray<uint32_t>(document, "sflgs", cellCount,
                                       [&cell](int32_t i) { return cell(i).flags; }) &&
              WriteCellArray<float>(document, "dec", cellCount,
                                    [&cell](int32_t i) { return cell(i).value4; });
    if (written)
    {
        // Outside the chain, because loading falls back to the terrain's own limits when either
        // value is missing.
        document.Parameter("minterrainheight", terrain.GetMinHeight());
        document.Parameter("maxterrainheight", terrain.GetMaxHeight());
    }
    written = written && document.CloseTag() && document.Parameter("numcells", n * n) &&
              document.OpenTag("terrain") &&
              document.Parameter("maxid", GameObjectManager::GetIdCounter()) && document.CloseTag();
    if (!written)
    {
        ERRORLOG().At(kAppTerrainLevelDataSource, __LINE__).Error("terrain section not written");
        return false;
    }
    document.Parameter("date", GLOBALDATE().GetStoredDate());
    return true;
}

bool AppTerrain::Load(XMLDocument& document, int32_t)
{
    // The whole section is checked before the running park changes, so a
    // refused file leaves it as it was.
    TerrainLevelData data;
    if (!data.Read(document, GROUNDSURFACEMANAGER().surfaceNames))
    {
        return false;
    }
    // Runs after the check, since it discards the running game, and before the terrain takes its
    // new size.
    ResetGameState();
    TerrainImpl& terrain = TERRAIN();
    // Tile count, cells per tile side and cell size come from the section; the detail level is the
    // one the terrain already has.
    if (!terrain.Initialize(data.tiles, data.cellsPerTileSide, data.cellSize,
                            terrain.GetDetailLevel()))
    {
        ERRORLOG()
            .At(kAppTerrainLevelDataSource, __LINE__)
            .Error("terrain section: the base terrain could not be made");
        return false;
    }
    ApplyLevelData(data);
    return true;
}

// Expects a terrain already initialised to the dimensions in data, because the arrays are written
// by cell index straight into its grids.
void AppTerrain::ApplyLevelData(const TerrainLevelData& data)
{
    TerrainImpl& terrain = TERRAIN();
    GroundGrid& grid = terrain.GetGroundGrid();
    const size_t cellCount = data.CellCount();
    Grid<SurfaceData>& cells = grid.Surfaces();
    data.heights.ForEachCell(
        cellCount, [&grid](int32_t cell, float height) { grid.Heights().GetCell(cell) = height; });
    data.surfaces.ForEachCell(cellCount, [&cells](int32_t cell, int32_t surface) {
        cells.GetCell(cell).baseSurface = surface;
        // Only the base surface is in the file, so the shown surface starts out equal to it.
        cells.GetCell(cell).shownSurface = surface;
    });
    data.snow.ForEachCell(
        cellCount, [&cells](int32_t cell, float snow) { cells.GetCell(cell).surfaceValue = snow; });
    data.irrigation.ForEachCell(cellCount, [&cells](int32_t cell, float irrigation) {
        cells.GetCell(cell).surfaceProperty = irrigation;
    });
    data.flags.ForEachCell(cellCount, [&cells](int32_t cell, uint32_t flags) {
        SurfaceData& surface = cells.GetCell(cell);
        // Loaded cells are made modifiable whatever their saved flags say.
        surface.flags = flags | SurfaceData::kModifiable;
        if (flags & SurfaceData::kExterior)
        {
            surface.exteriorWeight = kBlockedOverlay;
        }
    });
    data.decay.ForEachCell(
        cellCount, [&cells](int32_t cell, float decay) { cells.GetCell(cell).value4 = decay; });
    terrain.SetHeightLimits(data.minHeight.value_or(terrain.GetMinHeight()),
                            data.maxHeight.value_or(terrain.GetMaxHeight()));
    // Both depend on the heights, so they come after the height array has been written.
    grid.ComputeHeightRange();
    grid.ComputeNormals();
    // Without a saved counter the current one is kept.
    if (data.maxId)
    {
        GameObjectManager::SetIdCounter(*data.maxId);
    }

    if (GraphicSystemImpl* graphics = GRAPHICSSERVICES().system)
    {
        graphics->SetupLevelGraphics();
    }
    // The heated, cooled and highlighted sets hold cell indices of the level before, which mean
    // other places on the new grid.
    EmptyInfluenceSets();
    CELLPARTITIONSYSTEM().Reset();
    Initialize(false);
    RestartLevelServices(data.tiles, data.cellsPerTileSide, data.cellSize);
    ParkServices& services = PARKSERVICES();
    // The AI clock and the date; both were checked with the section.
    GLOBALDATE().LoadStoredTime(data.aiCount, data.date);
    if (services.audio)
    {
        services.audio->ResetLevel();
    }
    AIWEATHERSYSTEM().Synchronize();

    // Border cells become exterior and blocked even when the file marks them as border only. This
    // pass comes after Initialize and the service restart, so it works on the flags as they stand
    // then.
    for (int32_t cell = 0; cell < static_cast<int32_t>(cellCount); ++cell)
    {
        SurfaceData& surface = cells.GetCell(cell);
        if (surface.flags & SurfaceData::kBorder)
        {
            surface.flags |= SurfaceData::kExterior;
            surface.exteriorWeight = kBlockedOverlay;
        }
    }
    // Last, so that the refresh sees the final flags, surfaces and overlay weights.
    RefreshEveryCell();
}

void AppTerrain::SetLevelEditorMode(bool on)
{
    TERRAIN().SetLoadOverride(on);
}

// The middle of the square map at height 0, not on the ground: a world size of 4096 gives (2048,
// 2048, 0).
NiPoint3 AppTerrain::GetCentre() const
{
    const float half = TERRAIN().GetWorldSize() * 0.5f;
    return NiPoint3(half, half, 0.0f);
}
