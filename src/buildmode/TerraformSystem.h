#pragma once
// Edits the ground while the player holds the left button with a terrain tool:
// raises, lowers, relaxes, smooths, roughens and levels the cells under the
// brush, paints surfaces and area flags, and flattens or locks the ground under
// objects. Edits run in fixed steps of 0.05 seconds, are recorded for undo, paid
// from "ground" and announced to the online peers.

#include "buildmode/Integrator.h"
#include "park/world/TerraformSystemLink.h"
#include "park/world/UndoRecord.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

// The online layer's ground-update messages.
class GroundUpdateLink
{
public:
    virtual ~GroundUpdateLink() = default;
    // A client's edit, to the location service.
    virtual void SendToLocationService(const std::vector<int32_t>& cells) = 0;
    // The location service's edit, to every client.
    virtual void SendToClients(const std::vector<int32_t>& cells) = 0;
};

struct EventData;

class TerraformSystem : public TerraformSystemLink, public Integrator<TerraformSystem>
{
public:
    static constexpr float kStepLength = 0.05f;
    // Cell flag set on cells levelled during the current plateau stroke.
    static constexpr uint32_t kLevelled = 1u << 1;
    static constexpr uint32_t kRepaintCleared = 1u << 2;
    // A cell differing by more than this from the reference is uneven ground.
    static constexpr float kFlatnessTolerance = 20.0f;

    TerraformSystem() : Integrator<TerraformSystem>(kStepLength) {}
    ~TerraformSystem() override;
    TerraformSystem(const TerraformSystem&) = delete;
    TerraformSystem& operator=(const TerraformSystem&) = delete;

    // Reads the settings and follows the left mouse button.
    bool Initialize();
    void Shutdown();
    bool MouseIsDownCallback(const EventData& event);
    void LoadSettings() override;
    void Reset();

    // The left mouse button's state, kept by the event callback.
    void SetMouseHeld(bool held) { m_mouseHeld = held; }
    void SetTerrainToolActive(bool active) override { m_terrainToolActive = active; }
    bool IsTerrainToolActive() const { return m_terrainToolActive; }
    void SetGridSnap(bool on) override { m_gridSnap = on; }
    bool GetGridSnap() const { return m_gridSnap; }
    void SetPlateauHeight(float worldHeight) override;
    void SetGroundUpdates(GroundUpdateLink* link) { m_groundUpdates = link; }
    void SetSmoothingLength(float length) { m_smoothingLength = length; }

    bool Integrate(float now) override { return Integrator<TerraformSystem>::Integrate(now); }
    bool GroundChanged() const override { return m_changedThisStep; }
    // One fixed step of the current brush.
    void Step(float dt);

    bool PaintSurface();
    bool PaintSurfaceValue();
    bool PaintArea();
    bool BulldozeSurfaces() override;
    void EndPlateauStroke() override;

    bool PaintCell(int32_t cell, int32_t surface) override;
    void RevertPaint() override;
    void CommitPaint() override;
    void RefreshPaintedCells(bool area, bool painted) override;
    void SetPainting(bool painting) override { m_painting = painting; }
    bool IsPainting() const { return m_painting; }
    const std::map<int32_t, UndoRecord::SurfaceEntry>& GetPaintedCells() const
    {
        return m_paintedCells;
    }

    bool FlattenAt(float x, float y, float z) override;
    bool CheckGroundUnderObject(const GameObject& object, bool lockedMode, float& height) override;
    bool CheckFlatness(float z, bool lockedMode, float& height);
    void FlattenUnderObject(GameObject& object) override;
    void LockGroundUnderObject(GameObject& object) override;
    void UnlockGroundUnderObject(GameObject& object) override;

    const std::set<int32_t>& GetChangedCells() const { return m_changedCells; }
    float GetMinHeight() const { return m_heightLimits.lowest; }
    float GetMaxHeight() const { return m_heightLimits.highest; }

private:
    // What the plateau stroke under way has done: the cells it levelled, and
    // the heights its half-stepped edge cells are to reach.
    struct PlateauStroke
    {
        std::set<int32_t> cells;
        std::map<int32_t, float> edgeHeights;
    };
    // The terrain's lowest and highest height, in edit units.
    struct HeightLimits
    {
        float lowest = 0.0f;
        float highest = 0.0f;
    };

    using BrushCells = std::vector<std::pair<int32_t, float>>;
    // The height edits: the editable brush cells, recorded for undo first.
    bool HeightStep(int32_t kind, float dt);
    bool RaiseLower(const BrushCells& cells, float dt);
    bool Relax(const BrushCells& cells, float dt);
    bool Smooth(const BrushCells& cells, float dt);
    bool Roughen(const BrushCells& cells, float dt);
    bool Plateau(const BrushCells& cells);
    // Editable cells only, not buildable and exterior cells left out.
    bool CollectEditableCells(BrushCells& cells) const;
    // Any cell but not buildable and exterior ones.
    bool CollectAnyCells(BrushCells& cells) const;
    float Clamp(float height) const;
    void SetHeight(int32_t cell, float height, bool clamp);
    void RecordHeightEdit(const BrushCells& cells);
    std::map<int32_t, UndoRecord::SurfaceEntry> SnapshotSurfaces(const BrushCells& cells) const;
    // Records the cells that changed; charged ones are booked back on undo at the brush price.
    void CommitSurfaceEdit(std::map<int32_t, UndoRecord::SurfaceEntry> snapshot, bool charged);
    // What a surface edit did to one brush cell.
    enum class CellEdit
    {
        Kept,
        Changed,
        Stop
    };
    // Runs the edit over the brush's cells until it stops; changed cells are refreshed with
    // their neighbours and, when any changed, recorded for undo as charged.
    bool EditSurfaces(const std::function<CellEdit(int32_t cell)>& edit);
    void Announce(const std::vector<int32_t>& cells) const;
    // Gives the cell a new surface and books the price on "ground".
    static void RepaintCell(int32_t cell, int32_t surface, int32_t price);
    // The surface refresh of the cells and their neighbours.
    static void RefreshSurfacesAround(const std::vector<int32_t>& cells);
    void RefreshChanged(int32_t kind);
    // Sets the brush to the object's footprint square; the caller pushes and pops the brush.
    void SetFootprintBrush(const GameObject& object);
    bool IsGroundBlocked() const;
    void ChangeGroundLocks(const GameObject& object, bool lock);

    PlateauStroke m_plateau;
    std::set<int32_t> m_changedCells;
    std::map<int32_t, UndoRecord::SurfaceEntry> m_paintedCells;
    bool m_painting = false;
    float m_plateauHeight = 0.0f;
    HeightLimits m_heightLimits;
    bool m_terrainToolActive = false;
    bool m_changedThisStep = false;
    bool m_mouseHeld = false;
    bool m_gridSnap = false;
    float m_offsetObject = 155.0f;
    float m_offsetFence = 220.0f;
    float m_smoothingLength = 0.0f;
    // The value the surface-value brush paints: 1.0, set when the ground-surface
    // brush of index 4 becomes that brush.
    float m_surfaceTarget = 1.0f;
    GroundUpdateLink* m_groundUpdates = nullptr;
};
