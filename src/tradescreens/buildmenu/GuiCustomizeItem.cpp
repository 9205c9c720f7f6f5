/*
 * Clears an entry for reuse, and turns a click on it into a selection followed by customising, in
 * that order because the screen customises whichever entry is selected.
 */
#include "tradescreens/buildmenu/GuiCustomizeItem.h"

#include "tradescreens/buildmenu/GuiCustomize.h"

void GuiCustomizeItem::Reset()
{
    GuiItem::Reset();
    appliedFrame = nullptr;
    furTextureIndex = -1;
    textureIndex = -1;
    isDefault = false;
    path.clear();
}

WString GuiCustomizeItem::GetDisplayName() const
{
    return GetTextIn(u"customize");
}

void GuiCustomizeItem::OnCustomizeClicked()
{
    GuiCustomize& screen = GUICUSTOMIZE();
    if (!screen.IsShown())
    {
        return;
    }
    screen.SelectItem(this);
    screen.OnCustomizeSelected();
}
