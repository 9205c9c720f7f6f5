#pragma once
// The park of the build-mode replays: a 9 x 9 vertex ground of 200-unit cells
// (1600 units a side) with the real collision system over it, and the real
// build mode (build system, build tools, undo, terraforming) behind the input
// actions. What a headless session lacks is stood in for:
// - the pointer's ground point is the world point (x, y) of the cursor's pixel,
//   on the ground's height there; there is no camera;
// - the build menu is the number keys 1 to 4, each choosing one build item as a
//   click on the menu's entry does: a crate, the paling fence, the raise brush
//   and the gravel way; the build options' undo and redo buttons are U and R;
// - the AI's update drives terraforming on every timer tick;
// - the ground's heights and surfaces are the terrain section of a save, so the
//   world digest covers ground edits.
// Its records are the folders "buildpark", "fence", "cursor" and "terraform" of
// the replay records; their parameters are added here as objects are made.

#include "ai/terrain/FakeGroundServices.h"
#include "buildmode/BuildModeParts.h"
#include "buildmode/BuildModeServices.h"
#include "game/input/BuildModeInput.h"
#include "park/ParkServices.h"
#include "park/world/TerrainSectionLink.h"

#include <cstdint>
#include <memory>

class GameObject;
struct EventData;

class BuildReplayPark : public BuildPickLink
{
public:
    static constexpr int32_t kTiles = 2;
    static constexpr int32_t kVerticesPerTile = 5;
    static constexpr float kCellSize = 200.0f;
    // The gravel way's ground surface.
    static constexpr int32_t kGravelSurface = 9;
    // The build menu's keys: '1' to '4'; the undo and redo buttons' keys.
    static constexpr int32_t kFirstMenuKey = 49;
    static constexpr int32_t kUndoKey = 85;
    static constexpr int32_t kRedoKey = 82;

    BuildReplayPark();
    ~BuildReplayPark() override;
    BuildReplayPark(const BuildReplayPark&) = delete;
    BuildReplayPark& operator=(const BuildReplayPark&) = delete;

    // Makes the ground, loads the collision system and starts build mode; after the
    // session's services and before the location is entered. False when a part fails.
    bool Start();
    // Ends build mode and removes the ground; the park's objects go first.
    void Finish();
    bool IsRunning() const { return m_running; }

    // The ground point under the cursor; false outside the ground.
    static bool GroundAtCursor(NiPoint3& point);

    // BuildPickLink
    bool GetLastGroundPoint(NiPoint3& point) const override;
    bool GetCameraPosition(NiPoint3& point) const override;
    uint32_t PickObjectAtMouse() const override;
    bool GetGroundPointWithOffset(NiPoint3& point, float offset) const override;
    bool GetMousePickRay(NiPoint3& origin, NiPoint3& direction) const override;
    bool PickGroundRay(const NiPoint3& origin, const NiPoint3& direction,
                       NiPoint3& hit) const override;

private:
    // The ground surfaces: the fixed set of the terrain tests with the gravel way added.
    class Surfaces : public FakeSurfaceManager
    {
    public:
        uint32_t FindSurfaceIndex(const WString& name) const override;
        WString GetSurfaceName(uint32_t index) const override;
    };
    // The ground as a save's terrain section; a location brings none, the session makes it.
    class GroundSection : public TerrainSectionLink
    {
    public:
        bool Save(XMLDocument& document) override;
        bool Load(XMLDocument& document, int32_t version) override;
        void ResetWorld() override {}
        void SetLevelEditorMode(bool /*on*/) override {}
        NiPoint3 GetCentre() const override;
    };

    static bool AddRecordVariables(GameObject& object);
    static bool PressBuildButton(const EventData& event);
    static bool StepTerraforming(const EventData& event);
    void DestroyBuildMode();

    Surfaces m_surfaces;
    FakeGroundViewer m_viewer;
    GroundSection m_ground;
    BuildModeInput m_input;
    std::unique_ptr<BuildModeParts> m_buildMode;
    // The park services that build mode replaces while it runs.
    ParkServices m_replaced;
    bool m_running = false;
};
