/*
 * Keeps the per-cell ground data in step with the base terrain and passes cell changes on to the
 * systems that depend on them. Initialize builds the surface records, the cell objects and the
 * traversal's step size, so it has to run again whenever the terrain's size changes. A change
 * enters through NotifyCellsChanged or NotifySurfaceChange, reaches the grid first, then its other
 * listeners, and last the cell objects or the objects standing there. NewTerrain strings it
 * together: check the size, reset the game, create the base terrain, initialize, restart services,
 * refresh all cells, create cameras.
 */
#include "environment/terrain/AppTerrain.h"

#include "ai/AITime.h"
#include "ai/CDateImpl.h"
#include "ai/collision/CCellPartitionSystemImpl.h"
#include "ai/collision/CollisionSystemImpl.h"
#include "ai/terrain/TerrainImpl.h"
#include "ai/weather/CAIWeatherSystemImpl.h"
#include "app/events/EventSystem.h"
#include "app/options/SpecialFlags.h"
#include "core/ErrorImpl.h"
#include "core/KeyNames.h"
#include "core/Singleton.h"
#include "core/files/FolderRelations.h"
#include "core/records/DataImpl.h"
#include "environment/PostProcessSettings.h"
#include "environment/ground/CExteriorAreaImpl.h"
#include "environment/ground/GroundSurfaceManager.h"
#include "environment/ground/GroundViewer.h"
#include "environment/water/WaterSettings.h"
#include "graphics/GraphicsServices.h"
#include "graphics/scene/PlantSystemLink.h"
#include "graphics/system/GraphicSystemImpl.h"
#include "objects/Config.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/world/PlantSystem.h"
#include "park/ActorActions.h"
#include "park/ParkServices.h"
#include "park/economy/EcoSimLink.h"
#include "park/economy/MarketLink.h"
#include "park/economy/StatisticLink.h"
#include "park/level/GameLevelLink.h"
#include "park/online/LocationServiceLocationManagerLink.h"
#include "park/ui/AudioSystemLink.h"
#include "park/ui/CameraSystemLink.h"
#include "park/ui/MessageSystemLink.h"
#include "park/world/BuildSystemLink.h"
#include "park/world/LightSystemLink.h"
#include "park/world/TerraformSystemLink.h"
#include "park/world/UndoSystemLink.h"
#include "parkdata/AppGameObject.h"
#include "platform/win32/Timing.h"

#include <cmath>

namespace {
constexpr char16_t kAppTerrainSource[] = u"Source\\AppTerrain.cpp";

// The bools that keep an object where it stands when the ground under it moves.
bool StaysOffGround(const GameObject& object)
{
    // One set flag is enough to keep the object where it is.
    for (const HashKey key : {OBSTACLE, JAMB, FENCE, JAMBLESSRAIL, DOOR, PILLAR, RAILDECORATION})
    {
        if (object.GetFlag(key))
        {
            return true;
        }
    }
    return false;
}

// Writes only a variable the object already has with this type; it never adds one.
template <typename T> void SetIfPresent(GameObject& object, HashKey key, const T& value)
{
    if (T* variable = object.FindVariableQuiet<T>(key))
    {
        *variable = value;
    }
}
} // namespace

AppTerrain::AppTerrain(WString settingsRecord, WString settingsFolder)
{
    // Comes first because doMapTraversal decides whether the timer callback is registered at all.
    ReadSettings(settingsRecord, settingsFolder);
    if (m_settings.doMapTraversal)
    {
        // The callback holds this object's address. The result is kept so that the destructor
        // removes only a callback that was really added.
        m_callbackRegistered = EVENTSYSTEM().AddCallback(
            kTraversalCallbackName,
            std::make_unique<MethodEventCallback<AppTerrain>>(this, &AppTerrain::MapTraversalStep),
            evtTimer, 0, 0, m_timerInterval, 1);
    }
}

AppTerrain::~AppTerrain()
{
    // The event system may outlive this object; it must not call into it afterwards.
    if (m_callbackRegistered && Singleton<EventSystem>::Exists())
    {
        EVENTSYSTEM().RemoveCallback(evtTimer, kTraversalCallbackName);
    }
}

// A variable missing from the record leaves its field at the default from TraversalSettings.
void AppTerrain::ReadSettings(const WString& record, const WString& folder)
{
    Config config(record, folder);
    for (auto [name, field] :
         {std::pair{"waterleakage", &m_settings.waterLeakage},
          std::pair{"snowirrigation", &m_settings.snowIrrigation},
          std::pair{"rainirrigation", &m_settings.rainIrrigation},
          std::pair{"watercellirrigation", &m_settings.waterCellIrrigation},
          std::pair{"decayspeed", &m_settings.decaySpeed},
          std::pair{"regenerationspeed", &m_settings.regenerationSpeed},
          std::pair{"secondsperfullmaptraversal", &m_settings.secondsPerFullMapTraversal},
          std::pair{"meldtemperature", &m_settings.meldTemperature},
          std::pair{"meldspeed", &m_settings.meldSpeed}})
    {
        if (config.HasVariable<float>(name))
        {
            bool found = false;
            *field = config.Get<float>(name, found, *field);
        }
    }
    if (config.HasVariable<bool>("domaptraversal"))
    {
        bool found = false;
        m_settings.doMapTraversal = config.Get<bool>("domaptraversal", found, true);
    }
    // A traversal of no time would divide by zero; a negative or non-number one
    // has no meaning either.
    if (!(m_settings.secondsPerFullMapTraversal > 0.0f) ||
        !std::isfinite(m_settings.secondsPerFullMapTraversal))
    {
        m_settings.secondsPerFullMapTraversal = 1.0f;
    }
    // The share of a full traversal that one second covers: 20 seconds give 0.05.
    m_traversalRate = 1.0f / m_settings.secondsPerFullMapTraversal;
}

// On failure m_ready stays false, because Clear resets it and only the last step sets it. With
// resetIrrigation false the cells keep their present irrigation.
bool AppTerrain::Initialize(bool resetIrrigation)
{
    Clear();
    if (!BuildCellOrder())
    {
        return false;
    }
    TerrainImpl& terrain = TERRAIN();
    const int32_t n = terrain.GetVerticesPerSide();
    const size_t cells = static_cast<size_t>(n) * static_cast<size_t>(n);
    // Clearing before resizing drops the old pointers; resize alone would keep those of the former
    // terrain in the first cells.
    m_cellObjects.clear();
    m_cellObjects.resize(cells);

    // The cells one timer tick must visit to finish in the set time. With 4225 cells, an interval
    // of 0.05 and 10 seconds this is 21.125, which becomes 22 cells a step after truncating and
    // adding one.
    const double perStep = static_cast<double>(EVENTSYSTEM().GetTimerInterval()) *
                           static_cast<double>(cells) / m_settings.secondsPerFullMapTraversal;
    // A tick longer than a whole traversal still visits each cell once per step.
    m_cellsPerStep = static_cast<uint32_t>(
        std::min<double>(std::trunc(std::max(perStep, 0.0)) + 1.0, static_cast<double>(cells)));

    const std::vector<WString>& names = GROUNDSURFACEMANAGER().surfaceNames;
    if (names.empty())
    {
        return false;
    }
    BuildDecayChains(names);

    const WString folder = GetGuiRelation(u"ground");
    // Clear has emptied the table, so a surface without a data object keeps the default material
    // values and a null object.
    m_surfaceRecords.resize(names.size());
    for (const WString& name : names)
    {
        if (!Config(name, folder).GetObject())
        {
            continue;
        }
        GameObjectPtr object(NewGameObject(name, folder));
        // Stored under the manager's index, since RecordOf looks records up by the surface number
        // held in the cells.
        SurfaceRecord& record = m_surfaceRecords[GROUNDSURFACEMANAGER().FindSurfaceIndex(name)];
        record.dataObject = object;
        if (const int32_t* hardness = object->FindVariableQuiet<int32_t>(HARDNESS))
        {
            // Hardness is given in percent: 75 becomes 0.75.
            record.hardness = static_cast<float>(*hardness) * 0.01f;
        }
        if (const float* leakage = object->FindVariableQuiet<float>(WATERLEAKAGE))
        {
            record.leakage = *leakage;
        }
        if (const bool* soluble = object->FindVariableQuiet<bool>(SOLUBLE))
        {
            record.soluble = *soluble;
        }
        if (const float* irrigation = object->FindVariableQuiet<float>(DEFAULTIRRIGATION))
        {
            record.defaultIrrigation = *irrigation;
        }
    }

    Grid<SurfaceData>& surfaces = terrain.GetGroundGrid().Surfaces();
    for (size_t cell = 0; cell < cells; ++cell)
    {
        SurfaceData& data = surfaces.GetCell(static_cast<int>(cell));
        if (const SurfaceRecord* record = RecordOf(data.baseSurface))
        {
            // Cells of the same surface share one data object; no copy is made per cell.
            m_cellObjects[cell] = record->dataObject;
            if (resetIrrigation)
            {
                data.surfaceProperty = record->defaultIrrigation;
            }
        }
    }

    // Two surfaces split 0.5 to 1.0 into thirds and leave one free. Rising, 0.667 to 0.833 gives
    // kWetSurface and 0.833 to 1.0 gives kFloodedSurface, while a value of 0.6 finds no surface.
    m_wettingRanges = std::make_unique<SurfaceRangeList>(kWetSurface, true);
    m_wettingRanges->Add(kFloodedSurface);
    // Falling, the free third lies at the top: 0.667 to 0.833 gives kWetSurface, 0.5 to 0.667
    // gives kDriedSurface, and 0.9 finds no surface.
    m_dryingRanges = std::make_unique<SurfaceRangeList>(kWetSurface, false);
    m_dryingRanges->Add(kDriedSurface);

    m_ready = true;
    return true;
}

// Leaves m_cellObjects and m_allCells alone; Initialize rebuilds the first and RefreshAllCells
// fits the second to the terrain.
void AppTerrain::Clear()
{
    m_wettingRanges.reset();
    m_dryingRanges.reset();
    m_cursor = 0;
    m_cellsPerStep = 0;
    m_cellOrder.clear();
    m_cellOrder.shrink_to_fit();
    m_surfaceRecords.clear();
    m_ready = false;
}

// The pointer goes into m_surfaceRecords and is valid only until that table is cleared or resized.
const AppTerrain::SurfaceRecord* AppTerrain::RecordOf(int32_t surface) const
{
    if (surface < 0 || static_cast<size_t>(surface) >= m_surfaceRecords.size())
    {
        return nullptr;
    }
    return &m_surfaceRecords[static_cast<size_t>(surface)];
}

// The returned object is shared by the cells of its surface, and this call writes the asked cell's
// values into it. A later call for another cell of the same surface overwrites them, so read what
// you need before asking again.
GameObjectPtr AppTerrain::GetCellObject(int32_t cell)
{
    if (cell < 0 || static_cast<size_t>(cell) >= m_cellObjects.size() || !m_cellObjects[cell])
    {
        return {};
    }
    GameObjectPtr object = m_cellObjects[static_cast<size_t>(cell)];
    TerrainImpl& terrain = TERRAIN();
    const SurfaceData& data = terrain.GetGroundGrid().Surfaces().GetCell(cell);
    const int32_t n = terrain.GetVerticesPerSide();
    const bool onTerrain = cell < n * n;
    SetIfPresent<float>(*object, IRRIGATION, data.surfaceProperty);
    SetIfPresent<int32_t>(*object, LOCKCOUNT,
                          onTerrain ? terrain.GetLockCounter().GetCount(cell) : 0);
    SetIfPresent<float>(*object, DECAY, data.value4);
    const cPosition position = COLLISIONSYSTEM().GetCellPosition(cell);
    SetIfPresent<cPosition>(*object, POSITION, position);
    // The cell position supplies x and y; the height comes from the terrain's vertex.
    object->GetVariable<NiPoint3>(TRANSLATION) =
        NiPoint3(static_cast<float>(position.x), static_cast<float>(position.y),
                 terrain.GetVertexHeight(cell));
    object->GetVariable<GameInt>(CELL) = cell;
    return object;
}

// The grid hears of the change first, so the listeners after it work from a grid that already
// knows.
void AppTerrain::NotifyGridAndLayers(int32_t kind, const CellSet& cells)
{
    TERRAIN().GetGroundGrid().NotifyCellsChanged(kind, cells);
    if (kind == kHeightsChanged)
    {
        TERRAIN().UpdateCells(cells);
    }
    // The collision layers refresh only on height and layer changes, and only
    // the cells they have.
    COLLISIONSYSTEM().RefreshEditedCells(kind, cells);
    // There may be no grass renderer, in which case this listener is skipped.
    if (GrassRenderer* grass = PLANTSYSTEM().GetGrassRenderer())
    {
        grass->CellsChanged(kind, cells);
    }
}

// Does the work of NotifyCellsChanged for surfaces but leaves out the collision layers, which a
// surface change does not touch.
void AppTerrain::NotifySurfaceChange(const CellSet& cells)
{
    TERRAIN().GetGroundGrid().NotifyCellsChanged(kSurfacesChanged, cells);
    if (GrassRenderer* grass = PLANTSYSTEM().GetGrassRenderer())
    {
        grass->CellsChanged(kSurfacesChanged, cells);
    }
    RefreshCellObjects(cells);
}

// The object steps come last, so objects are put on ground whose new heights have already been
// passed on. The result is true for any kind.
bool AppTerrain::NotifyCellsChanged(int32_t kind, const CellSet& cells)
{
    NotifyGridAndLayers(kind, cells);
    if (kind == kSurfacesChanged)
    {
        RefreshCellObjects(cells);
    }
    else if (kind == kHeightsChanged)
    {
        PutObjectsOnGround(cells);
    }
    return true;
}

void AppTerrain::RefreshAllCells(int32_t kind)
{
    const int32_t n = TERRAIN().GetVerticesPerSide();
    const int32_t cells = n * n;
    // Shrinks or grows the held set to exactly the current cells.
    m_allCells.erase(m_allCells.lower_bound(cells), m_allCells.end());
    // The held set is always a gapless run from 0, so growing only appends. Going from 4 to 9
    // cells, the last entry is 3 and cells 4 to 8 are added.
    for (int32_t cell = m_allCells.empty() ? 0 : *m_allCells.rbegin() + 1; cell < cells; ++cell)
    {
        // The end is the right hint for ascending numbers and saves a search for each insert.
        m_allCells.insert(m_allCells.end(), cell);
    }
    NotifyCellsChanged(kind, m_allCells);
}

void AppTerrain::RefreshCells(const CellSet& cells)
{
    const int32_t n = TERRAIN().GetVerticesPerSide();
    // Keeps the cells from 0 up to but not including n * n: with n = 4, the set {-1, 3, 20}
    // becomes {3}.
    CellSet inside(cells.lower_bound(0), cells.lower_bound(n * n));
    for (const int32_t kind : {kHeightsChanged, kLayersChanged, kSurfacesChanged})
    {
        NotifyCellsChanged(kind, inside);
    }
}

// A cell whose surface has no record keeps its former object; cell numbers outside the table are
// skipped.
void AppTerrain::RefreshCellObjects(const CellSet& cells)
{
    const Grid<SurfaceData>& surfaces = TERRAIN().GetGroundGrid().Surfaces();
    for (const int32_t cell : cells)
    {
        if (cell < 0 || static_cast<size_t>(cell) >= m_cellObjects.size())
        {
            continue;
        }
        if (const SurfaceRecord* record = RecordOf(surfaces.GetCell(cell).baseSurface))
        {
            m_cellObjects[static_cast<size_t>(cell)] = record->dataObject;
        }
    }
}

void AppTerrain::PutObjectsOnGround(const CellSet& cells)
{
    ActorActions* actors = PARKSERVICES().actors;
    for (const int32_t cell : cells)
    {
        // Aligning may re-file an object; walk a copy of the cell's ids.
        const CellIdSet ids = CELLPARTITIONSYSTEM().GetObjectIds(cell);
        for (const int32_t id : ids)
        {
            // Ids for which no object is found are passed over.
            const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(static_cast<uint32_t>(id));
            if (!object || StaysOffGround(*object))
            {
                continue;
            }
            if (actors)
            {
                // Aligning must come before the entrance height is added, because the offset is
                // meant on top of the aligned height: 12.0 plus 0.5 gives 12.5.
                actors->AlignObjectToGround(*object);
            }
            NiPoint3* translation = object->FindVariableQuiet<NiPoint3>(TRANSLATION);
            if (!translation)
            {
                continue;
            }
            if (const float* entrance = object->FindVariableQuiet<float>(ENTRANCEHEIGHT))
            {
                translation->z += *entrance;
            }
            // The bounding sphere has to follow the changed z.
            object->UpdateBoundingSphereCenter();
        }
    }
}

void AppTerrain::SetBorderSurface(int32_t surface)
{
    TerrainImpl& terrain = TERRAIN();
    const int32_t n = terrain.GetVerticesPerSide();
    Grid<SurfaceData>& surfaces = terrain.GetGroundGrid().Surfaces();
    CellSet changed;
    for (int32_t row = 0; row < n; ++row)
    {
        for (int32_t column = 0; column < n; ++column)
        {
            // Takes the two outermost rows and columns on each side. With n = 6 these are 0, 1, 4
            // and 5, which makes 32 of the 36 cells.
            if (row <= 1 || column <= 1 || row >= n - 2 || column >= n - 2)
            {
                const int32_t cell = column + row * n;
                surfaces.GetCell(cell).baseSurface = surface;
                // Cells are met in ascending order, so inserting at the end is cheap.
                changed.insert(changed.end(), cell);
            }
        }
    }
    NotifySurfaceChange(changed);
}

void AppTerrain::SetBorderSurfaceByName(const WString& name)
{
    const GroundSurfaceManager& surfaces = GROUNDSURFACEMANAGER();
    // The border cells change only if the exterior area accepts the texture, so the two do not
    // drift apart.
    if (EXTERIORAREA().SetGroundTexture(surfaces.textureFolder, name))
    {
        SetBorderSurface(static_cast<int32_t>(surfaces.FindSurfaceIndex(name)));
    }
}

// The local level is set in any case. It is sent on only when the caller asks for it, a location
// service exists and the server flag is set.
void AppTerrain::SetWaterLevel(float level, bool broadcast)
{
    TERRAIN().SetWaterLevel(level);
    LocationServiceLocationManagerLink* locationService = PARKSERVICES().locationService;
    if (broadcast && locationService && TestAppFlag(kFlagServer))
    {
        locationService->SendLocationWater(level);
    }
}

// The cell itself goes in unchecked, so the caller must pass a valid one.
void AppTerrain::AddCellAndNeighbours(CellSet& cells, int32_t cell)
{
    cells.insert(cell);
    const int32_t n = TERRAIN().GetVerticesPerSide();
    const int32_t column = cell % n;
    const int32_t row = cell / n;
    for (int32_t dy = -1; dy <= 1; ++dy)
    {
        for (int32_t dx = -1; dx <= 1; ++dx)
        {
            const int32_t x = column + dx;
            const int32_t y = row + dy;
            // Testing column and row separately stops a neighbour from wrapping into another row.
            // With n = 5, cell 5 starts row 1; its left neighbour would compute as 4, the end of
            // row 0, and is left out.
            if (x >= 0 && y >= 0 && x < n && y < n)
            {
                cells.insert(x + y * n);
            }
        }
    }
}

// Services that are not installed are skipped. Objects are removed before the cameras are
// initialized and the level settings reset, and the graphics are released last.
void AppTerrain::ResetGameState()
{
    ParkServices& services = PARKSERVICES();
    if (services.build)
    {
        services.build->Reset();
    }
    if (services.ecoSim)
    {
        services.ecoSim->ResetAccounts();
    }
    // SetDate recomputes the date from the AI clock.
    GLOBALDATE().SetDate(1, 1, 1);
    if (services.statistics)
    {
        services.statistics->Reset();
    }
    if (services.messages)
    {
        services.messages->ResetMessages();
        services.messages->ResetNotices();
    }
    if (services.level)
    {
        services.level->ResetUserLevel();
    }
    GAMEOBJECTMANAGER().RemoveAllObjects();
    if (services.cameras)
    {
        services.cameras->Initialize();
    }
    if (services.level)
    {
        services.level->ResetLevelSettings();
    }
    if (GraphicSystemImpl* graphics = GRAPHICSSERVICES().system)
    {
        graphics->ReleaseAllGraphics();
    }
}

// The sets hold cell numbers, which mean other places once the terrain has a new size.
void AppTerrain::EmptyInfluenceSets()
{
    m_highlightedCells.clear();
    m_heatedCells.clear();
    m_cooledCells.clear();
}

// A refused size returns false with the current level untouched. If creating the base terrain
// fails after that, the result is also false, but the game state has already been reset.
bool AppTerrain::NewTerrain(int32_t tiles, int32_t cellsPerTileSide, float cellSize)
{
    // Sizes the base terrain refuses leave the current level as it is.
    if (!TerrainImpl::IsValidSize(tiles, cellsPerTileSide, cellSize))
    {
        return false;
    }
    ResetGameState();
    TerrainImpl& terrain = TERRAIN();
    if (!terrain.Initialize(tiles, cellsPerTileSide, cellSize, terrain.GetDetailLevel()))
    {
        return false;
    }
    // Sleep(0) gives up the rest of the time slice, so other threads can run between the long
    // steps.
    Sleep(0);
    ParkServices& services = PARKSERVICES();
    if (services.cameras)
    {
        services.cameras->Initialize();
    }
    if (services.lights)
    {
        services.lights->Initialize();
    }
    Sleep(0);

    // Height range and normals derive from the new grid and are computed before the level graphics
    // are set up.
    terrain.GetGroundGrid().ComputeHeightRange();
    terrain.GetGroundGrid().ComputeNormals();
    if (GraphicSystemImpl* graphics = GRAPHICSSERVICES().system)
    {
        graphics->SetupLevelGraphics();
    }
    EmptyInfluenceSets();
    Sleep(0);
    CELLPARTITIONSYSTEM().Reset();
    // Needs the new base terrain in place, since the cell tables are sized from it; true gives
    // cells their surface's default irrigation.
    Initialize(true);
    Sleep(0);

    RestartLevelServices(tiles, cellsPerTileSide, cellSize);
    AITIME().SetCount(0);
    if (services.audio)
    {
        services.audio->ResetLevel();
    }
    AIWEATHERSYSTEM().Synchronize();

    WATERSETTINGS().ResetCurrent();
    PostProcessSettings::Load(POSTPROCESSSETTINGS());
    GROUNDVIEWER().flags |= GroundViewer::kFlagWaterGround;

    terrain.LockBorderCells();
    Sleep(0);
    // Runs after the border is locked, so listeners see the cells in their final state.
    RefreshEveryCell();

    if (services.statistics)
    {
        services.statistics->StartLevel();
        services.statistics->StartLevelLists();
    }
    CreateCameras();
    if (services.market)
    {
        services.market->CreateMarketObject();
    }
    return true;
}

void AppTerrain::RestartLevelServices(int32_t tiles, int32_t cellsPerTileSide, float cellSize)
{
    ParkServices& services = PARKSERVICES();
    if (services.undo)
    {
        services.undo->Clear();
    }
    // The function is empty until one is installed, and calling an empty std::function throws.
    if (m_radarMapRebuild)
    {
        m_radarMapRebuild();
    }
    // The level goes on without paths, but a park whose actors cannot walk must say why.
    if (!COLLISIONSYSTEM().LoadPathEngine(tiles, cellsPerTileSide, static_cast<int32_t>(cellSize)))
    {
        ERRORLOG()
            .At(kAppTerrainSource, __LINE__)
            .Error("COLLISIONSYSTEM().LoadPathEngine() failed!");
    }
    EXTERIORAREA().Load();
    if (services.terraform)
    {
        services.terraform->LoadSettings();
    }
    Sleep(0);
    if (PlantSystemLink* plants = InstalledGraphicSlots().plants)
    {
        plants->Initialize();
    }
}

// Heights go first, so objects stand on the new ground before layers and surfaces are announced.
void AppTerrain::RefreshEveryCell()
{
    RefreshAllCells(kHeightsChanged);
    RefreshAllCells(kLayersChanged);
    RefreshAllCells(kSurfacesChanged);
}

// ResetGameState has removed the former objects, so cameras are created anew from the records.
void AppTerrain::CreateCameras()
{
    const NiPoint3 centre = GetCentre();
    const uint32_t count = DATA().GetRecordCount(u"camera");
    for (uint32_t i = 0; i < count; ++i)
    {
        AppGameObject::CreateObject(DATA().GetRecordName(u"camera", i), u"camera", centre,
                                    AppGameObject::kDefaultRotation, true, 0, 0, 0);
    }
    CameraSystemLink* cameras = PARKSERVICES().cameras;
    // The master camera is chosen only when no camera is current yet; an existing choice stays.
    if (cameras && !cameras->GetCurrentCamera())
    {
        cameras->SetCamera(u"master");
    }
}
