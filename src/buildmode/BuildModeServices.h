#pragma once
// The services of higher layers that build mode reaches, installed by the
// composition root (tests install fakes). A slot left empty skips the call.

#include "core/Singleton.h"
#include "core/Strings.h"
#include "engine/main/math/NiColorA.h"
#include "engine/main/math/NiPoint3.h"
#include "objects/GameObjectPtr.h"

#include <cstdint>
#include <set>
#include <string_view>
#include <vector>

// The game terrain's per-cell objects and the plants that follow ground edits.
class GroundRefreshLink
{
public:
    virtual ~GroundRefreshLink() = default;
    // Objects standing on the cells follow their new heights.
    virtual void RefitObjectsOnCells(const std::set<int32_t>& cells) = 0;
    // The cells' surface objects follow their new surfaces.
    virtual void RefreshCells(const std::set<int32_t>& cells) = 0;
    // The plant system's listener: cells of an edit kind changed.
    virtual void NotifyPlants(int32_t kind, const std::set<int32_t>& cells) = 0;
};

// The trade-shop info screen, which shows why a placement is refused and the
// object that the build menu's entries stand for.
class GuiTradeShopInfoLink
{
public:
    virtual ~GuiTradeShopInfoLink() = default;
    virtual void SetRefusal(int32_t code, uint32_t objectId) = 0;
    // Shows the object in the main slot with its kind (0: made from a build record),
    // releasing the one before, and refreshes; an empty handle empties the slot.
    virtual void SetMainObject(const GameObjectPtr& object, int32_t kind) = 0;
    // Shows the object under the pointer, and refreshes; an empty handle releases it.
    virtual void SetHoveredObject(const GameObjectPtr& object) = 0;

    // What the trade screens and the inventory frame ask of the object info panel.
    // The mode of its owner (2 buy, 8 inventory), set before it shows.
    virtual void SetMode(int32_t mode) = 0;
    // Refreshes its contents for its current object and mode.
    virtual void Refresh(bool flag) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Shown or being shown.
    virtual bool IsShown() const = 0;
    // Moves the panel so that its anchor widget lies on the point; nothing before it is set up.
    virtual void PlaceAnchorAt(float x, float y) = 0;
    // Shows the object of the id; 0 shows none.
    virtual void SetObject(uint32_t objectId) = 0;
};

// The graphic system's picking and the camera.
class BuildPickLink
{
public:
    virtual ~BuildPickLink() = default;
    // The ground point of the last pick under the pointer; false when it missed the ground.
    virtual bool GetLastGroundPoint(NiPoint3& point) const = 0;
    // The current camera's position; false without a camera.
    virtual bool GetCameraPosition(NiPoint3& point) const = 0;
    // The id of the object under the mouse cursor (colour picking); 0 when none.
    virtual uint32_t PickObjectAtMouse() const = 0;
    // The ground point under the mouse cursor, the pick ray raised by the offset (lowered
    // when negative); false when it misses the ground.
    virtual bool GetGroundPointWithOffset(NiPoint3& point, float offset) const = 0;
    // The current camera's pick ray through the mouse position; false without a camera or
    // outside the viewport.
    virtual bool GetMousePickRay(NiPoint3& origin, NiPoint3& direction) const = 0;
    // Where the ray meets the ground; false when it misses.
    virtual bool PickGroundRay(const NiPoint3& origin, const NiPoint3& direction,
                               NiPoint3& hit) const = 0;
};

// The focus system's display of the object in hand and of the selected object.
class BuildFocusLink
{
public:
    virtual ~BuildFocusLink() = default;
    virtual void ClearFocus() = 0;
    virtual void ClearCellHighlight() = 0;
    // Highlights the ground cell (a vertex index of the terrain grid).
    virtual void HighlightCell(int32_t cell) = 0;
    virtual void SetFocusTexture(std::u16string_view texture, bool square) = 0;
    // The colour and strength (alpha) of the arrow over the focused object.
    virtual void SetArrowColor(const NiColorA& colour) = 0;
    // Focus flags of a highlight.
    static constexpr uint32_t kEditorHighlight = 1;
    static constexpr uint32_t kObstacleHighlight = 2;
    static constexpr uint32_t kFreeHighlight = 4;
    // Makes the object the only focus; true when the focus changed.
    virtual bool FocusObject(uint32_t id, uint32_t flags) = 0;
    // Makes the objects (a rail run) the focus; true.
    virtual bool FocusObjects(const std::vector<uint32_t>& ids, uint32_t flags) = 0;
    // The drawn influence areas of the focused object and of its fellows, kept up to date
    // until stopped.
    virtual void StartAreaVisualisation() = 0;
    virtual void StopAreaVisualisation() = 0;
};

// The ground viewer's shown layer of cell values.
class BuildGroundViewLink
{
public:
    virtual ~BuildGroundViewLink() = default;
    // The influence display, and no layer.
    static constexpr int32_t kInfluenceLayer = 3;
    static constexpr int32_t kNoLayer = 255;
    // Shows the layer and redraws every ground tile with it.
    virtual void ShowLayer(int32_t layer) = 0;
};

// The game's selection, which follows a removal to a neighbouring piece.
class BuildSelectionLink
{
public:
    virtual ~BuildSelectionLink() = default;
    virtual void SelectObject(uint32_t id) = 0;
    virtual void Deselect() = 0;
};

// The object-information panel, which shows how much the current stroke builds.
class BuildQuantityLink
{
public:
    virtual ~BuildQuantityLink() = default;
    virtual void SetBuildQuantity(float quantity) = 0;
};

// The build tools' fence operations that the fence-like path controllers use.
class BuildFenceToolsLink
{
public:
    virtual ~BuildFenceToolsLink() = default;
    // Sets the post into the fence, which is cut and rebuilt around it; the jamb the
    // insertion made (or 0) becomes the snap system's start target.
    virtual void InsertGateIntoFence(uint32_t postId, uint32_t fenceId) = 0;
    // Places a default fence piece of the record at the jamb; its id, 0 when none was made.
    virtual uint32_t PlaceDefaultFence(const WString& record, uint32_t jambId) = 0;
};

class BuildModeToolsLink;

// The pie menu's commands that build mode runs.
class BuildPieMenuLink
{
public:
    virtual ~BuildPieMenuLink() = default;
    // The add-rail command, run once: building continues from the object's front.
    virtual void AddRailFrom(uint32_t objectId) = 0;
};

// The build menu: choosing one of a data folder's items as the player would pick it, which
// starts its build, and listing its items again once one left the inventory.
class BuildStampMenuLink
{
public:
    virtual ~BuildStampMenuLink() = default;
    // Selects the item of the record among the folder's build items and shows the menu's
    // choice again; false when the folder offers no item of that record.
    virtual bool SelectBuildItem(const WString& folder, const WString& record) = 0;
    // Lists the menu's items and its choice again, when it is set up.
    virtual void RefreshItems() = 0;
};

struct BuildModeServices
{
    GroundRefreshLink* ground = nullptr;
    GuiTradeShopInfoLink* tradeShopInfo = nullptr;
    BuildPickLink* picks = nullptr;
    BuildFocusLink* focus = nullptr;
    BuildGroundViewLink* groundView = nullptr;
    BuildSelectionLink* selection = nullptr;
    BuildQuantityLink* quantity = nullptr;
    BuildFenceToolsLink* fenceTools = nullptr;
    BuildModeToolsLink* tools = nullptr;
    BuildPieMenuLink* pieMenu = nullptr;
    BuildStampMenuLink* buildMenu = nullptr;
};

inline BuildModeServices& BUILDMODESERVICES()
{
    return Singleton<BuildModeServices>::Instance();
}
