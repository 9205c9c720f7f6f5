#pragma once
// The menu of orders beside the selected object or the clicked ground cell.
// While shown it re-evaluates once a second which of its command items apply
// to its target, shows exactly those, and hides itself when the target has
// gone. Items of one group share the group button's place.

#include "gui/WidgetsFwd.h"
#include "objects/GameObjectPtr.h"
#include "panels/command/GuiCommandPanel.h"
#include "screens/ScreenSingleton.h"

class GuiPieMenu final : public GuiCommandPanel
{
public:
    static constexpr char16_t kLayer[] = u"piemenu";
    static constexpr char kUpdateName[] = "GuiPieMenu::Update";
    static constexpr bool kAnimatedItems = false;

    GuiPieMenu();
    ~GuiPieMenu() override;

    void OnShow() override;
    void OnHide() override;
    GameObjectPtr GetObject() override { return m_target; }

    void ResolveTarget() override;
    // Draws the line from the menu to its target, after the scene and before the GUI.
    void DrawConnector();

    // The ground cell the menu opens for; -1 for none.
    void SetCell(int32_t cell) { m_cell = cell; }
    int32_t GetCell() const { return m_cell; }

private:
    bool FindOwnWidgets(gui::Picture& background) override;
    void AddItems() override;
    void UpdateItems() override;

    gui::Picture* m_lineAnchor = nullptr;
    GameObjectPtr m_target;
    int32_t m_cell = 0;
};

inline GuiPieMenu& GUIPIEMENU()
{
    return ScreenSingleton<GuiPieMenu>();
}
