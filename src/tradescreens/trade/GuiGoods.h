#pragma once
// The panel on which the player sets what the selected facility sells and at
// which fee: one row per good with its name, fee, maintenance, attractiveness
// and an on/off switch. "ok" writes the choice into the facility, "applyall"
// into every facility of its record in its folder, "cancel" drops it.

#include "app/events/ShownTimer.h"
#include "gui/WidgetsFwd.h"
#include "panels/SettingsRowTemplates.h"
#include "screens/GuiAppContainer.h"

#include <cstdint>
#include <vector>

class GameObject;
struct EventData;

class GuiGoods final : public GuiAppContainer
{
public:
    class GuiGoodsEntry;

    // What a row shows of one good.
    struct Good
    {
        // The item's record name in the facility's lists, and its shown name.
        String item;
        WString name;
        float attractiveness = 0.0f;
        int32_t maintenance = 0;
        int32_t fee = 0;
        // -1 without a maximum.
        int32_t maxFee = -1;
        bool open = false;
        bool available = true;
    };

    GuiGoods();
    ~GuiGoods() override;

    bool Init() override;
    void OnShow() override;
    void OnHide() override;

    // Rebuilds the rows for the object selected in the park.
    void Refresh();
    void OnOk();
    void OnApplyAll();
    // One fee step of every row whose step button is held.
    void UpdatePrices();

    uint32_t GetFacilityId() const { return m_facilityId; }
    const std::vector<GuiGoodsEntry*>& GetRows() const { return m_rows; }
    gui::Button* GetOkButton() const { return m_ok; }
    gui::Button* GetApplyAllButton() const { return m_applyAll; }
    gui::Button* GetCancelButton() const { return m_cancel; }

private:
    void ClearRows();
    void AddRow(bool odd, const Good& good);
    // The rows' fees and switches into the object, when its goods match the rows.
    void WriteInto(GameObject& object) const;
    bool OnUpdatePriceEvent(const EventData& event);

    uint32_t m_facilityId = 0;
    gui::Button* m_cancel = nullptr;
    gui::Button* m_applyAll = nullptr;
    gui::Button* m_ok = nullptr;
    gui::Text* m_caption = nullptr;
    gui::Button* m_increase = nullptr;
    gui::Button* m_decrease = nullptr;
    gui::Text* m_feeTemplate = nullptr;
    gui::Text* m_maintenanceTemplate = nullptr;
    gui::Text* m_nameTemplate = nullptr;
    gui::ScrollableContainer* m_list = nullptr;
    SettingsRowTemplates m_templates;
    std::vector<GuiGoodsEntry*> m_rows;
    ShownTimer m_priceTimer{"GuiGoodsEntry::UpdatePrice"};
};

GuiGoods& GUIGOODS();
