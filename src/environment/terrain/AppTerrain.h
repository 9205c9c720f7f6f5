#pragma once
// The game's layer over the base terrain. It gives every cell a ground
// surface with its data object and material values, passes every change of
// cells on to the base grid, the collision layers, the plant system and the
// objects standing there, runs the shuffled traversal in which rain, snow,
// water and weather change the ground, keeps the heated and cooled cells of
// heat radiators and cooling units, sums up an object's surroundings, and
// reads and writes the terrain's part of level files.
//
// Operations by file: AppTerrain.cpp (cells and new terrains),
// AppTerrainTraversal.cpp (the simulation), AppTerrainInfluence.cpp (heated,
// cooled and highlighted cells), AppTerrainEnvironment.cpp (surroundings),
// AppTerrainLevelData.cpp (Load and Save).

#include "core/Strings.h"
#include "environment/ground/SurfaceRangeList.h"
#include "objects/GameObjectPtr.h"
#include "park/world/AppTerrainLink.h"
#include "park/world/EnvironmentValues.h"
#include "park/world/TerrainSectionLink.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

struct EventData;
class TerrainLevelData;
class XMLDocument;

class AppTerrain : public AppTerrainLink, public TerrainSectionLink
{
public:
    using CellSet = std::set<int32_t>;

    // Kinds of cell change; other values are passed on and cause no work.
    static constexpr int32_t kSurfacesChanged = 0;
    static constexpr int32_t kHeightsChanged = 1;
    static constexpr int32_t kLayersChanged = 4;

    // Cell flag: the surface was changed by wetting and goes back when dry.
    static constexpr uint32_t kMadeWet = 1u << 2;

    // Surfaces of the water step.
    static constexpr uint8_t kWetSurface = 15;
    static constexpr uint8_t kFloodedSurface = 11;
    static constexpr uint8_t kDriedSurface = 5;

    // Overlay values of influence areas.
    static constexpr float kNeutralOverlay = 0.66f;
    static constexpr float kFellowOverlay = 0.33f;
    static constexpr float kBlockedOverlay = 1.0f;

    static constexpr char kTraversalCallbackName[] = "AppTerrain::MapTraversal";

    // Material values of one ground surface, from the variables of the data
    // object of the same name in the "ground" folder.
    struct SurfaceRecord
    {
        GameObjectPtr dataObject;
        float hardness = 0.5f;
        float leakage = 0.5f;
        bool soluble = false;
        float defaultIrrigation = 0.0f;
    };

    // The simulation settings, read from the "terrain" record at construction.
    struct TraversalSettings
    {
        float waterLeakage = 1.0f;
        float snowIrrigation = 1.0f;
        float rainIrrigation = 1.0f;
        float waterCellIrrigation = 1.0f;
        float decaySpeed = 0.01f;
        float regenerationSpeed = 0.05f;
        float secondsPerFullMapTraversal = 1.0f;
        float meldTemperature = 4.0f;
        float meldSpeed = 0.04f;
        bool doMapTraversal = true;
    };

    // Reads the settings from the record and, when the traversal is on,
    // registers the timer callback.
    explicit AppTerrain(WString settingsRecord = u"terrain", WString settingsFolder = u".");
    ~AppTerrain() override;
    AppTerrain(const AppTerrain&) = delete;
    AppTerrain& operator=(const AppTerrain&) = delete;

    // ---- Cells and new terrains (AppTerrain.cpp) ----------------------------
    // Builds everything that depends on the base terrain's size and the
    // ground-surface list; false (and idle) without a cell order or surfaces.
    bool Initialize(bool resetIrrigation);
    void Clear();
    bool IsReady() const { return m_ready; }

    // The cell's surface object with its cell variables refreshed; null for a
    // cell outside the terrain or without an object.
    GameObjectPtr GetCellObject(int32_t cell) override;
    bool NotifyCellsChanged(int32_t kind, const CellSet& cells);
    // Tells the users of every cell of the terrain of the kind of change.
    void RefreshAllCells(int32_t kind);
    void RefreshCells(const CellSet& cells) override;
    void RefreshCellObjects(const CellSet& cells);
    void PutObjectsOnGround(const CellSet& cells);
    void SetBorderSurface(int32_t surface);
    void SetBorderSurfaceByName(const WString& name);
    void SetWaterLevel(float level, bool broadcast) override;
    // The cell and its valid 8-neighbours.
    static void AddCellAndNeighbours(CellSet& cells, int32_t cell);

    bool NewTerrain(int32_t tiles, int32_t cellsPerTileSide, float cellSize) override;
    // Prepares the game services for a level about to be created or loaded.
    void ResetGameState();

    // The radar map's rebuild for a new or loaded terrain; installed by the
    // composition root.
    void SetRadarMapRebuild(std::function<void()> rebuild)
    {
        m_radarMapRebuild = std::move(rebuild);
    }

    // ---- Level data (AppTerrainLevelData.cpp) ------------------------------
    bool Save(XMLDocument& document) override;
    bool Load(XMLDocument& document, int32_t version) override;
    void ResetWorld() override { ResetGameState(); }
    void SetLevelEditorMode(bool on) override;
    NiPoint3 GetCentre() const override;

    // ---- Traversal (AppTerrainTraversal.cpp) ---------------------------------
    // The timer callback: the next slice of the cell order; never consumes the event.
    bool MapTraversalStep(const EventData& event);
    // One slice of the traversal without the event record.
    void Step();
    bool BuildCellOrder();
    // The order for n cells a side, shuffled from the seed; false (and empty)
    // when the stepping visits a cell twice.
    static bool MakeCellOrder(uint32_t n, uint32_t seed, std::vector<int32_t>& order);
    void BuildDecayChains(const WStringList& surfaceNames);
    bool GetDecaySurface(float value, int32_t& surface) const;
    void WaterStep(const std::vector<int32_t>& cells, float dt);
    void SnowStep(const std::vector<int32_t>& cells, float r);
    void DecayStep(const std::vector<int32_t>& cells, float r);

    const TraversalSettings& GetTraversalSettings() const { return m_settings; }
    const std::vector<int32_t>& GetCellOrder() const { return m_cellOrder; }
    uint32_t GetCursor() const { return m_cursor; }
    uint32_t GetCellsPerStep() const { return m_cellsPerStep; }

    // ---- Influence areas (AppTerrainInfluence.cpp) ---------------------------
    void ResetInfluenceOverlay(GameObject* object) override;
    void UpdateInfluenceArea(GameObject& object, bool allOthers) override;
    void ClampInfluenceOffset(GameObject& object, bool reset) override;
    // Moves the focused object's influence offset towards the point.
    void MoveInfluenceOffset(const NiPoint3& point);

    const CellSet& GetHighlightedCells() const { return m_highlightedCells; }
    const CellSet& GetHeatedCells() const { return m_heatedCells; }
    const CellSet& GetCooledCells() const { return m_cooledCells; }

    // ---- Surroundings (AppTerrainEnvironment.cpp) ----------------------------
    // False, touching nothing, when the square around the object holds no cell.
    bool EvaluateEnvironment(GameObjectPtr object, float radius,
                             EnvironmentValues& values) override;

    const std::vector<SurfaceRecord>& GetSurfaceRecords() const { return m_surfaceRecords; }

private:
    void ReadSettings(const WString& record, const WString& folder);
    // The record of a surface index; null outside the table.
    const SurfaceRecord* RecordOf(int32_t surface) const;
    // One object of every record of the "camera" folder at the terrain's centre.
    void CreateCameras();
    void SetCellSurface(int32_t cell, int32_t surface);
    // Whether a range list's answer changes a cell of that surface.
    bool IsChangeTo(uint8_t surface, int32_t current) const;
    // Base grid, collision layers and plant listener, without the cell objects.
    void NotifyGridAndLayers(int32_t kind, const CellSet& cells);
    void NotifySurfaceChange(const CellSet& cells);
    void EmptyInfluenceSets();
    // Fills the base terrain and the services from checked level data; the
    // steps after the terrain's creation (implemented with the level data).
    void ApplyLevelData(const TerrainLevelData& data);
    // What a new or loaded level restarts: the undo list, the radar map, the
    // path engine on the new tiles, the exterior area, the terraform settings
    // and the plants.
    void RestartLevelServices(int32_t tiles, int32_t cellsPerTileSide, float cellSize);
    // Every cell's heights, layers and surfaces to their listeners.
    void RefreshEveryCell();

    std::vector<GameObjectPtr> m_cellObjects;
    std::vector<SurfaceRecord> m_surfaceRecords;
    std::unique_ptr<SurfaceRangeList> m_wettingRanges;
    std::unique_ptr<SurfaceRangeList> m_dryingRanges;
    TraversalSettings m_settings;
    uint16_t m_timerInterval = 1;
    float m_traversalRate = 1.0f;
    std::vector<int32_t> m_cellOrder;
    uint32_t m_cursor = 0;
    uint32_t m_cellsPerStep = 0;
    CellSet m_highlightedCells;
    CellSet m_heatedCells;
    CellSet m_cooledCells;
    bool m_ready = false;
    std::vector<std::vector<int32_t>> m_decayChains;
    std::unordered_map<int32_t, uint32_t> m_chainOfSurface;
    CellSet m_allCells;
    std::function<void()> m_radarMapRebuild;
    bool m_callbackRegistered = false;
};
