#pragma once
// Recording fakes of the services of higher layers that build mode reaches:
// the trade-shop info screen, the graphic system's picks and the online
// layer's ground updates. Answers come from public fields.

#include "ai/services/GraphicDataLink.h"
#include "buildmode/BuildModeServices.h"
#include "buildmode/PathControllerSetLink.h"
#include "buildmode/TerraformSystem.h"

#include <cstdint>
#include <optional>
#include <set>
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

class FakeBuildFocus : public BuildFocusLink
{
public:
    std::vector<std::pair<std::u16string, bool>> textures;
    void ClearFocus() override {}
    void ClearCellHighlight() override {}
    void SetFocusTexture(std::u16string_view texture, bool square) override
    {
        textures.emplace_back(std::u16string(texture), square);
    }
};

// The graphic data registry's entries, as "cast\\name" keys.
class FakeGraphicEntries : public GraphicDataLink
{
public:
    std::set<std::u16string> entries;
    PathInterpolatorLink* FindPathInterpolator(const WString&, const WString&,
                                               AnimCode) const override
    {
        return nullptr;
    }
    bool FindEntry(std::u16string_view cast, std::u16string_view name) const override
    {
        return entries.contains(std::u16string(cast) + u"\\" + std::u16string(name));
    }
};

// A path controller set that answers from public fields and records its calls.
class FakePathControllerSet : public PathControllerSetLink
{
public:
    explicit FakePathControllerSet(std::vector<std::string>& calls) : calls(calls) {}
    bool working = false;
    bool dragAllowed = false;
    std::vector<std::string>& calls;
    void Select(GameObjectPtr) override { calls.push_back("Select"); }
    void Cancel() override { calls.push_back("Cancel"); }
    bool Start() override { return false; }
    bool Move() override { return false; }
    bool Click() override { return false; }
    bool IsWorking() const override { return working; }
    bool CanStartDrag() override { return dragAllowed; }
};
