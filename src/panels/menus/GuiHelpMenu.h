#pragma once
// The help panel of the focused animal or plant: up to five tabs of label and
// value rows (food, movement, environment, social data for an animal; offer,
// growth conditions for a plant), filled from the object's variables, the
// need tables and its data record. One of the front menu's panels.

#include "gui/WidgetsFwd.h"
#include "panels/menus/GuiFrontMenuPanel.h"

#include <array>
#include <cstdint>
#include <vector>

class GameObject;

class GuiHelpMenu : public GuiFrontMenuPanel
{
public:
    static constexpr size_t kTabs = 5;

    struct Tab
    {
        std::vector<gui::Text*> labels;
        std::vector<gui::Text*> values;
        gui::Text* caption = nullptr;
        uint32_t rowsInUse = 0;
        bool valid = false;
    };

    GuiHelpMenu();

    bool Init() override;
    void OnShow() override;

    void ShowFocusedObject();
    void ShowObject(const GameObject& object);
    // The pair in the tab's next free row (tabs count from 1); false when the tab is invalid
    // or full.
    bool AddRow(size_t tab, const WString& label, const WString& value);

    uint32_t GetObjectId() const { return m_objectId; }
    const Tab& GetTab(size_t tab) const { return m_tabs[tab - 1]; }

private:
    bool BuildTab(size_t tab);
    void ClearTables();
    void ShowPictures(bool animal);
    void SetCaption(size_t tab, const char16_t* key);
    void ShowAnimal(const GameObject& animal);
    void ShowPlant(const GameObject& plant);
    void AddGroundRows(size_t tab, const GameObject& object);
    void AddPreferedGround(size_t tab, const GameObject& object);

    std::array<Tab, kTabs> m_tabs;
    std::vector<gui::Picture*> m_pictures;
    uint32_t m_objectId = 0;
};

GuiHelpMenu& GUIHELPMENU();
