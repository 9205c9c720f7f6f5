/*
 * Ties a panel's membership in the front menu to its lifetime.
 */
#include "panels/menus/GuiFrontMenuPanel.h"

#include "panels/menus/GuiFrontMenu.h"

GuiFrontMenuPanel::~GuiFrontMenuPanel()
{
    GuiFrontMenu::ForgetPanel(this);
}

void GuiFrontMenuPanel::JoinFrontMenu()
{
    GUIFRONTMENU().AddPanel(this);
}
