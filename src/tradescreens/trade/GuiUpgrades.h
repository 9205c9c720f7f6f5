#pragma once
// The panel on which the player switches the upgrades of one attraction on
// and off. A switch shows in the attraction's UPGRADEOPENLIST at once; "ok"
// commits the choice to the upgrade items (warning first when a rail ride's
// track is too short for the vehicles switched on), and every other way of
// closing the panel puts UPGRADEOPENLIST back as the panel found it. The panel
// works on the attraction its rows were built for.

#include "gui/WidgetsFwd.h"
#include "panels/SettingsRowTemplates.h"
#include "screens/GuiAppContainer.h"

#include <cstdint>
#include <vector>

class GameObjectPtr;

class GuiUpgrades final : public GuiAppContainer
{
public:
    class GuiUpgradesEntry;

    GuiUpgrades();
    ~GuiUpgrades() override;

    bool Init() override;
    void OnShow() override;
    void OnHide() override;

    // The focused attraction's upgrade items: its inventory's items with MAINTENANCE.
    void CollectUpgradeItems();
    void BuildEntries();
    // The rows' switches into the attraction's UPGRADEOPENLIST.
    void StoreOpenFlags();
    void OnOk();
    void OnCancel();

    uint32_t GetObjectId() const { return m_objectId; }
    const std::vector<uint32_t>& GetUpgradeItems() const { return m_upgradeItems; }
    const std::vector<GuiUpgradesEntry*>& GetEntries() const { return m_entries; }
    gui::Button* GetOkButton() const { return m_ok; }
    gui::Button* GetCancelButton() const { return m_cancel; }

private:
    GameObjectPtr FindObject() const;
    void ClearEntries();
    void AddEntry(bool odd, int32_t index, const WString& name, float attractiveness, int32_t cost,
                  bool on, bool available);
    // Puts the attraction's UPGRADEOPENLIST back as the rows found it.
    void RestoreOpenFlags();

    uint32_t m_objectId = 0;
    std::vector<uint32_t> m_upgradeItems;
    std::vector<bool> m_savedOpen;
    bool m_savedValid = false;
    std::vector<GuiUpgradesEntry*> m_entries;
    gui::Button* m_cancel = nullptr;
    gui::Button* m_ok = nullptr;
    gui::Text* m_nameTemplate = nullptr;
    gui::Text* m_costTemplate = nullptr;
    gui::Text* m_barPlace = nullptr;
    gui::ScrollableContainer* m_list = nullptr;
    SettingsRowTemplates m_templates;
};

GuiUpgrades& GUIUPGRADES();
