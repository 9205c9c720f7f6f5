#pragma once
// The head-up bar of the running game: five toggles that open the park's
// list screens, the park rating toggle of the statistics screen, and three
// bars for the park level, the progress within it and the visitors'
// satisfaction. It also keeps the set of panels of which only one is open.

#include "app/events/ShownTimer.h"
#include "gui/WidgetsFwd.h"
#include "screens/GuiAppContainer.h"

#include <array>
#include <set>
#include <vector>

struct EventData;

class GuiFrontMenu : public GuiAppContainer
{
public:
    GuiFrontMenu();
    ~GuiFrontMenu() override;

    bool Init() override;

    // The timed callback: refreshes the bars while the menu is shown; always false.
    bool UpdateBarValues(const EventData& event);
    void OnListButton(gui::Component* button);
    // Switches the list toggle of that name off, as when its list closes by itself.
    void SwitchListButtonOff(std::u16string_view name);
    void ToggleParkRating();
    // The park rating toggle's look: open while the statistics screen is.
    void ShowParkRatingOpen(bool open);

    void AddPanel(GuiAppContainer* panel);
    // A panel that goes away leaves the set.
    void RemovePanel(GuiAppContainer* panel) { m_panels.erase(panel); }
    // RemovePanel on the front menu, when there is one: for panels going away at any time.
    static void ForgetPanel(GuiAppContainer* panel);
    // Hides the other panels of the set when this one is in it and shown.
    void CloseOtherPanels(GuiAppContainer* panel);
    const std::set<GuiAppContainer*>& GetPanels() const { return m_panels; }

    gui::LifeBar* GetLevelBar() const { return m_levelBar; }
    gui::LifeBar* GetLevelProgressBar() const { return m_levelProgressBar; }
    gui::LifeBar* GetVisitorBar() const { return m_visitorBar; }
    gui::Text* GetVisitorValue() const { return m_visitorValue; }

    // int(satisfaction × 100) as text: "0" without visitors (not a number),
    // clamped to the 32-bit range.
    static WString SatisfactionText(float satisfaction);

private:
    // The list screen of each button, in button order, by accessor name.
    void ToggleList(size_t index);

    std::array<gui::Radiobutton*, 5> m_listButtons{};
    // Shared by the list buttons; the last of them to go frees it.
    std::vector<gui::Radiobutton*>* m_listGroup = nullptr;
    gui::Button* m_parkRating = nullptr;
    gui::Button* m_parkRatingSelected = nullptr;
    gui::LifeBar* m_levelProgressBar = nullptr;
    gui::LifeBar* m_levelBar = nullptr;
    gui::LifeBar* m_visitorBar = nullptr;
    gui::Text* m_visitorValue = nullptr;
    ShownTimer m_barUpdate{"GuiFrontMenu::UpdateBarValues"};
    std::set<GuiAppContainer*> m_panels;
};

GuiFrontMenu& GUIFRONTMENU();
