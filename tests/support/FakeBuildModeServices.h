#pragma once
// Recording fakes of the services of higher layers that build mode reaches:
// the trade-shop info screen, the graphic system's picks and the online
// layer's ground updates. Answers come from public fields.

#include "buildmode/BuildModeServices.h"
#include "buildmode/CSnapSystemImpl.h"
#include "buildmode/TerraformSystem.h"

#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

class FakeTradeShopInfo : public GuiTradeShopInfoLink
{
public:
    int32_t code = -1;
    uint32_t objectId = 0;
    void SetRefusal(int32_t newCode, uint32_t id) override
    {
        code = newCode;
        objectId = id;
    }
    GameObjectPtr mainObject;
    int32_t mainKind = -1;
    int mainSets = 0;
    GameObjectPtr hoveredObject;
    void SetMainObject(const GameObjectPtr& object, int32_t kind) override
    {
        mainObject = object;
        mainKind = kind;
        ++mainSets;
    }
    void SetHoveredObject(const GameObjectPtr& object) override { hoveredObject = object; }

    // The panel's other calls in order, as "SetMode 2", "PlaceAnchorAt 0.25 0.5".
    std::vector<std::string> calls;
    bool shown = false;
    void SetMode(int32_t mode) override { calls.push_back("SetMode " + std::to_string(mode)); }
    void Refresh(bool flag) override { calls.push_back(flag ? "Refresh 1" : "Refresh 0"); }
    void Show() override
    {
        calls.push_back("Show");
        shown = true;
    }
    void Hide() override
    {
        calls.push_back("Hide");
        shown = false;
    }
    bool IsShown() const override { return shown; }
    void PlaceAnchorAt(float x, float y) override
    {
        std::ostringstream text;
        text << "PlaceAnchorAt " << x << ' ' << y;
        calls.push_back(text.str());
    }
    void SetObject(uint32_t id) override
    {
        calls.push_back("SetObject " + std::to_string(id));
        objectId = id;
    }
};

class FakeBuildPicks : public BuildPickLink
{
public:
    bool hitsGround = true;
    NiPoint3 ground{400.0f, 400.0f, 0.0f};
    bool GetLastGroundPoint(NiPoint3& point) const override
    {
        if (hitsGround)
        {
            point = ground;
        }
        return hitsGround;
    }
    std::optional<NiPoint3> camera;
    bool GetCameraPosition(NiPoint3& point) const override
    {
        if (camera)
        {
            point = *camera;
        }
        return camera.has_value();
    }
    uint32_t PickObjectAtMouse() const override { return 0; }
    // The offset of the last cursor pick.
    mutable float pickOffset = 0.0f;
    bool GetGroundPointWithOffset(NiPoint3& point, float offset) const override
    {
        pickOffset = offset;
        return GetLastGroundPoint(point);
    }
    // The mouse's pick ray, none without a camera; the ground is the plane z = groundLevel.
    std::optional<std::pair<NiPoint3, NiPoint3>> ray;
    float groundLevel = 0.0f;
    bool GetMousePickRay(NiPoint3& origin, NiPoint3& direction) const override
    {
        if (ray)
        {
            origin = ray->first;
            direction = ray->second;
        }
        return ray.has_value();
    }
    bool PickGroundRay(const NiPoint3& origin, const NiPoint3& direction,
                       NiPoint3& hit) const override
    {
        const float t = direction.z != 0.0f ? (groundLevel - origin.z) / direction.z : -1.0f;
        if (!(t >= 0.0f))
        {
            return false;
        }
        hit = origin + direction * t;
        return true;
    }
};

// Records the focus textures shown and the objects focused, last last; focusing one object
// answers whether the focus changed, a rail run always counts as a change.
class FakeBuildFocus : public BuildFocusLink
{
public:
    std::vector<std::u16string> textures;
    std::vector<uint32_t> focused;
    uint32_t flags = 0;
    int32_t highlightedCell = -1;
    bool FocusObject(uint32_t id, uint32_t newFlags) override
    {
        const bool changed = focused != std::vector<uint32_t>{id};
        FocusObjects({id}, newFlags);
        return changed;
    }
    bool FocusObjects(const std::vector<uint32_t>& ids, uint32_t newFlags) override
    {
        flags = newFlags;
        focused = ids;
        return true;
    }
    void ClearFocus() override {}
    void ClearCellHighlight() override { highlightedCell = -1; }
    void HighlightCell(int32_t cell) override { highlightedCell = cell; }
    void SetFocusTexture(std::u16string_view texture, bool) override
    {
        textures.emplace_back(texture);
    }
    void SetArrowColor(const NiColorA&) override {}
    // Whether the influence areas are drawn, and how often they were started.
    bool areaShown = false;
    int areaStarts = 0;
    void StartAreaVisualisation() override
    {
        areaShown = true;
        ++areaStarts;
    }
    void StopAreaVisualisation() override { areaShown = false; }
};

class FakeGroundView : public BuildGroundViewLink
{
public:
    int32_t layer = kNoLayer;
    void ShowLayer(int32_t shown) override { layer = shown; }
};

class FakeGroundUpdates : public GroundUpdateLink
{
public:
    std::vector<std::vector<int32_t>> toService;
    std::vector<std::vector<int32_t>> toClients;
    void SendToLocationService(const std::vector<int32_t>& cells) override
    {
        toService.push_back(cells);
    }
    void SendToClients(const std::vector<int32_t>& cells) override { toClients.push_back(cells); }
};

// Records the build quantities reported, last last.
class FakeBuildQuantity : public BuildQuantityLink
{
public:
    std::vector<float> quantities;
    void SetBuildQuantity(float quantity) override { quantities.push_back(quantity); }
};

// Records the fence operations asked of the build tools: an insertion leaves insertedJamb
// as the snap system's start target, a default fence answers madePiece.
class FakeBuildFenceTools : public BuildFenceToolsLink
{
public:
    std::vector<std::pair<uint32_t, uint32_t>> insertions;
    std::vector<std::pair<WString, uint32_t>> defaultFences;
    uint32_t insertedJamb = 0;
    uint32_t madePiece = 0;
    void InsertGateIntoFence(uint32_t postId, uint32_t fenceId) override
    {
        insertions.emplace_back(postId, fenceId);
        SNAPSYSTEM().firstTarget = insertedJamb;
    }
    uint32_t PlaceDefaultFence(const WString& record, uint32_t jambId) override
    {
        defaultFences.emplace_back(record, jambId);
        return madePiece;
    }
};

// Records the objects the pie menu's add-rail command ran for.
class FakeBuildPieMenu : public BuildPieMenuLink
{
public:
    std::vector<uint32_t> addRailFrom;
    void AddRailFrom(uint32_t objectId) override { addRailFrom.push_back(objectId); }
};
