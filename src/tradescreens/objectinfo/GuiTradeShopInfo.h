#pragma once
// The information panel beside the build menu, the shop, the animal market and
// the inventory: the item about to be built, bought or sold, and on its build
// information page why the build tools refuse the placement or how to place
// it. The opening screen sets the mode (1 build menu, 2 and 4 the markets, 8
// the inventory, 16 a further build-menu mode) before it updates and shows it.

#include "app/events/ShownTimer.h"
#include "buildmode/BuildModeServices.h"
#include "tradescreens/objectinfo/GuiBaseObjectInfo.h"

struct EventData;

class GuiTradeShopInfo final : public GuiBaseObjectInfo, public GuiTradeShopInfoLink
{
public:
    static constexpr char kUpdateCallback[] = "GuiTradeShopInfo::OnUpdateTradeshopinfoEvent";
    static constexpr uint32_t kInventoryMode = 8;

    GuiTradeShopInfo();
    ~GuiTradeShopInfo() override;

    bool CreateWidgets() override;
    void OnShow() override;
    void OnHide() override;
    bool CanRename() const override { return false; }
    bool Update(bool refreshOnly) override;

    // The build tools' verdict on the current placement: 0 allowed, else the refusal code,
    // with the blocking object for a collision.
    void SetRefusal(int32_t code, uint32_t objectId) override;
    int32_t GetErrorCode() const { return m_errorCode; }
    uint32_t GetColliderId() const { return m_colliderId; }
    // The item the panel describes.
    void SetTradeShopObjectId(uint32_t id) { m_tradeShopObjectId = id; }

    // What build mode, the trade screens and the inventory frame ask of the panel.
    void SetMainObject(const GameObjectPtr& object, int32_t kind) override;
    void SetHoveredObject(const GameObjectPtr& object) override;
    void SetMode(int32_t mode) override { GuiBaseObjectInfo::SetMode(uint32_t(mode)); }
    void Refresh(bool /*flag*/) override { GuiBaseObjectInfo::Refresh(); }
    void Show() override { GuiBaseObjectInfo::Show(); }
    void Hide() override { GuiBaseObjectInfo::Hide(); }
    bool IsShown() const override { return GuiBaseObjectInfo::IsShown(); }
    void PlaceAnchorAt(float x, float y) override;
    void SetObject(uint32_t objectId) override;

private:
    bool OnUpdateTradeshopinfoEvent(const EventData& event);

    int32_t m_errorCode = 0;
    uint32_t m_colliderId = 0;
    ShownTimer m_update{kUpdateCallback};
};
