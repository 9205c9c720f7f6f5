#pragma once
// The build tools of build mode: the terrain tools (ground shaping, ground
// painting and the bulldozer, brushes loaded once at start-up) and the object
// tools of ways, fences, bridges, catwalks and rails, whose template object
// follows the cursor and whose strokes the path build controllers lay. It
// remembers the brush sizes, removes what the bulldozer covers and checks
// whether the cursor object of a path tool may be placed.

#include "ai/terrain/TerraformTool.h"
#include "buildmode/BuildModeToolsLink.h"
#include "core/Strings.h"
#include "engine/main/math/NiPoint3.h"
#include "objects/GameObjectPtr.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

class CPathControllerSet;
class iShape;

class GameObject;

class CBuildToolsImpl : public BuildModeToolsLink
{
public:
    // Brush kind of a terrain without a brush.
    static constexpr int32_t kNoBrush = 18;
    // Ground paint brush selected at start-up.
    static constexpr uint32_t kStartSurface = 4;

    CBuildToolsImpl();
    ~CBuildToolsImpl() override;
    CBuildToolsImpl(const CBuildToolsImpl&) = delete;
    CBuildToolsImpl& operator=(const CBuildToolsImpl&) = delete;

    // Loads the terrain tool definitions and creates the controller set; false when a
    // bulldozer record cannot be found again.
    bool Initialize();
    void Shutdown();

    // Makes the tool current; the id of the object the build system keeps in hand (0 for
    // terrain tools and on failure).
    uint32_t SelectTool(const WString& name, const WString& kind, const WString& folder) override;
    void ClearTool() override;
    void ResizeBrush(bool grow) override;
    void SetBrushSquare(const WString* toolName, bool square) override;
    int32_t GetSurfacePrice(int32_t surface) const;
    bool IsPathBuildActive(std::u16string_view kind) const override;
    bool QueryPathController() const override;
    bool Bulldoze() override;
    // Takes the droppings and waste filed under the cells out of the park, unsold and
    // recorded in the open undo step.
    static void RemoveDroppings(const std::set<int32_t>& cells);
    void HideObjectTree(const GameObjectPtr& object);
    // Whether the cursor object may be placed on the target (may be empty); the refusal
    // code and the blocking id go to the trade-shop info screen.
    bool CanPlace(const GameObjectPtr& object, const GameObjectPtr& target) const;
    // The tools that build by strokes: fences, bridges, catwalks, rails and bridge ways.
    static bool IsPathToolKind(std::u16string_view kind);
    // Every tool whose cursor object or brush the build tools move: the stroke tools, ways
    // and the terrain tools.
    static bool IsToolKind(std::u16string_view kind);
    // The tools laid by dragging a stroke: the path tools and the way tool.
    static bool IsStrokeToolKind(std::u16string_view kind);

    void MoveCursorObject(uint32_t buildObjectId, NiPoint3 point,
                          const GameObjectPtr& hovered) override;
    // A gate becomes a park object; a jamb starts a stroke or merges with the jamb it was
    // dropped on.
    bool PlaceWithPathTool(uint32_t& buildObjectId, const GameObjectPtr& hovered) override;

    // ---- Gates in fences -----------------------------------------------------
    // Cuts the fence piece where the gate or jamb was dropped: jambs at the drop, and the
    // piece rebuilt on each side up to them. When a side cannot be rebuilt the piece stays.
    void InsertGateIntoFence(const GameObjectPtr& dropped, const GameObjectPtr& piece);
    void InsertGateIntoFence(uint32_t postId, uint32_t fenceId) override;
    // A jamb of the record on the piece's line, offset along it from the point; 0 on failure.
    uint32_t CreateJamb(const WString& record, const GameObjectPtr& piece, const NiPoint3& point,
                        float offset);
    // The piece rebuilt between one of its ends and the point, drawn back by the offset; the
    // new piece (of a fence part its last wall), 0 when none was made.
    uint32_t CreateWallPiece(const NiPoint3& point, const GameObjectPtr& piece, uint32_t jambId,
                             bool backSide, float offset);
    // A fence piece of the record across the gate, linked to it; its id, 0 on failure.
    uint32_t PlaceDefaultFence(const WString& record, const GameObjectPtr& gate);
    uint32_t PlaceDefaultFence(const WString& record, uint32_t jambId) override;

    void SetBulldozing(bool on) override { m_bulldozing = on; }
    bool IsBulldozing() const { return m_bulldozing; }
    const WString& GetToolKind() const { return m_toolKind; }
    const WString& GetToolName() const { return m_toolName; }
    const WString& GetToolFolder() const { return m_toolFolder; }
    uint32_t GetCursorObjectId() const { return m_cursorObjectId; }
    void SetCursorObjectId(uint32_t id) { m_cursorObjectId = id; }
    CPathControllerSet* GetControllerSet() const override { return m_controllerSet.get(); }
    const TerraformTool* FindDefinition(const WString& name) const;
    // Stores a terrain tool definition; a later one of the same name replaces the earlier.
    void StoreDefinition(const WString& name, std::unique_ptr<TerraformTool> tool)
    {
        m_tools[name] = std::move(tool);
    }
    float GetGroundBrushSize(int axis) const { return m_groundBrushSize[axis]; }
    float GetTerrainBrushSize(int axis) const { return m_terrainBrushSize[axis]; }
    void SetTerrainBrushSize(float x, float y) { m_terrainBrushSize = {x, y}; }
    bool HasBulldozerShape() const { return m_bulldozerShape != nullptr; }

private:
    // One side of a cut fence: the new piece (0 when the side needs none) and whether the
    // side could not be built.
    struct SideResult
    {
        uint32_t id = 0;
        bool failed = false;
    };
    // The record of the jambs set into the piece; empty when the piece's name names none.
    static WString GateJambRecord(const GameObject& dropped, const GameObject& piece);
    // The objects each side makes are added to made.
    SideResult CreateSide(const NiPoint3& point, const GameObjectPtr& piece, uint32_t jambId,
                          bool backSide, float offset, std::vector<uint32_t>& made);
    static SideResult CreateSinglePiece(const GameObject& piece, const NiPoint3& back,
                                        const NiPoint3& front, std::vector<uint32_t>& made);
    SideResult CreateFencePart(const GameObject& piece, const NiPoint3& back, const NiPoint3& front,
                               uint32_t firstJamb, uint32_t lastJamb, std::vector<uint32_t>& made);

    struct ShapeRelease
    {
        void operator()(iShape* shape) const;
    };
    using Size = std::array<float, 2>;

    void LoadDefinitions();
    bool LoadBulldozers();
    uint32_t SelectTerrainBrush(const WString& name, const WString& folder);
    // Fits the brush radii to the remembered size, which is lowered to the brush maximum.
    static void ApplyRememberedSize(TerraformTool& brush, Size& size);
    void RebuildBulldozerShape(float radius);
    std::optional<NiPoint3> FindPlacementPoint() const;
    uint32_t SelectPathTemplate(const WString& name, NiPoint3 point);
    GameObjectPtr CreateGate(const WString& record);
    uint32_t ShowJamb(const GameObjectPtr& pathTemplate, NiPoint3 point, float heading);
    uint32_t SelectWayTemplate(const WString& name, const NiPoint3& point);
    static float CursorHeading(const NiPoint3& point);
    static float SnappedHeading(const GameObject& object, float heading);
    void BulldozeObjects(const NiPoint3& centre, float radius, const StringList& targets);
    void BulldozeWays(const StringList& targets);
    static void SetFocusTexture(const WString& name, bool square);
    // The refusal code of the first failing rule, 0 when the object may be placed.
    bool PlaceGate(uint32_t& buildObjectId, const GameObjectPtr& gate, uint32_t targetId);
    bool PlaceJamb(const GameObjectPtr& jamb, const GameObjectPtr& buildObject, uint32_t targetId);
    bool MergeJambs(const GameObjectPtr& jamb, const GameObjectPtr& existing,
                    const GameObjectPtr& buildObject);
    // Hands the cursor object to the park: out of the cursor's obstacle and drawing,
    // active, recorded in the open undo step and paid on "construction".
    void TakeOverCursorObject(const GameObjectPtr& object);
    // Removes the cursor object from the collision system, the drawing and the park.
    void DiscardCursorObject(const GameObjectPtr& cursor);
    // A gate's two jambs of its DEFAULTJAMB record on either side, linked to it.
    void CreateDefaultJambs(const GameObjectPtr& gate, const WString& record);
    // Starts the stroke of the controller set; on failure it is cancelled.
    bool StartStrokeFrom(const GameObjectPtr& cursor);
    static int32_t CheckCursorObject(const GameObjectPtr& object, const GameObjectPtr& target,
                                     uint32_t& blocking);
    static int32_t FindBlockingCollider(const GameObjectPtr& object, const GameObjectPtr& target,
                                        uint32_t& blocking);

    std::map<WString, std::unique_ptr<TerraformTool>> m_tools;
    WString m_toolFolder;
    WString m_toolKind;
    std::unique_ptr<CPathControllerSet> m_controllerSet;
    uint32_t m_cursorObjectId = 0;
    std::unique_ptr<iShape, ShapeRelease> m_bulldozerShape;
    Size m_groundBrushSize{100.0f, 100.0f};
    Size m_terrainBrushSize{200.0f, 200.0f};
    WString m_toolName;
    bool m_bulldozing = false;
    bool m_initialised = false;
};
