#pragma once
// The inventory frame: when it opens it brings the build menu, in its
// inventory mode, and the object info panel along and places each panel's
// anchor on its own locator picture; when it closes it closes both. It is one
// of the front menu's mutually exclusive panels.

#include "gui/WidgetsFwd.h"
#include "panels/menus/GuiFrontMenuPanel.h"

class GuiAchievementMenu : public GuiFrontMenuPanel
{
public:
    GuiAchievementMenu() : GuiFrontMenuPanel(u"inventoryframe") {}

    bool Init() override;
    void Show() override;
    void Hide() override;

    bool IsOpen() const { return m_open; }

private:
    gui::Picture* m_buildMenuLocator = nullptr;
    gui::Picture* m_infoLocator = nullptr;
    bool m_open = false;
};

GuiAchievementMenu& GUIACHIEVEMENTMENU();
