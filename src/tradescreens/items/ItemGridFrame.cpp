/*
 * Finds and prepares the widgets of an item grid screen and gives its buttons their icon, overlay,
 * click handlers and selected look. Find has to succeed before SetUp, and SetUp has to run before
 * Describe, because the description text is created there. The widget pointers are shared by these
 * methods, which use them without checking for null.
 */
#include "tradescreens/items/ItemGridFrame.h"

#include "core/ErrorImpl.h"
#include "gui/GuiKinds.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/ScrollableContainer.h"
#include "gui/widgets/Text.h"
#include "screens/GameIcons.h"
#include "screens/widgets/ScreenWidgets.h"
#include "tradescreens/items/GuiItem.h"
#include "tradescreens/items/ItemGridLayout.h"

#include <algorithm>

bool ItemGridFrame::Find(gui::Container& screen)
{
    using gui::WidgetKind;
    itemName = screens::FindRequired<gui::Text>(screen, u"itemname", WidgetKind::Text);
    grid = screens::FindRequired<gui::ScrollableContainer>(screen, u"item",
                                                           WidgetKind::ScrollableContainer);
    descriptionArea = screens::FindRequired<gui::ScrollableContainer>(
        screen, u"description", WidgetKind::ScrollableContainer);
    itemTemplate =
        screens::FindRequired<gui::Component>(screen, u"inventoryitem_0_0", WidgetKind::Picture);
    selectedTemplate =
        screens::FindRequired<gui::Component>(screen, u"selecteditem_0_0", WidgetKind::Picture);
    // All five lookups run before the result is formed, so one missing widget does not keep the
    // others from being searched for.
    return itemName && grid && descriptionArea && itemTemplate && selectedTemplate;
}

void ItemGridFrame::SetUp(gui::Container& screen, std::u16string_view furtherCopies)
{
    description = new gui::Text();
    description->SetParent(descriptionArea, true, true, false, true);
    description->SetRelativeRect(0.0f, 0.0f, 0.99f, 0.99f, true);
    AttachItemScrollBar(screen, grid, u"scrollitem");
    AttachItemScrollBar(screen, descriptionArea, u"scrolldescription");
    // The columns are counted from the template copies before those are hidden below.
    const int32_t columns = CountItemGridColumns(screen, u"inventoryitem_");
    if (columns < 1)
    {
        ERRORLOG()
            .At("Source\\GuiGlobals", __LINE__)
            .Debug("dim in both directions smaller than 1");
    }
    // A layer without template copies logs an error but still gets one column, so the grid is
    // never set to zero columns.
    grid->SetNrColls(std::max(columns, 1));
    HideItemGridCopies(screen, u"inventoryitem_");
    HideItemGridCopies(screen, u"selecteditem_");
    if (!furtherCopies.empty())
    {
        HideItemGridCopies(screen, furtherCopies);
    }
}

void ItemGridFrame::Describe(const GuiItem& button)
{
    descriptionArea->ScrollToTop();
    itemName->SetText(button.GetDisplayName(), true);
    description->SetText(button.GetDescription(), true);
    descriptionArea->RefreshLayout();
    descriptionArea->ScrollToTop();
}

gui::Picture* ItemGridFrame::AddIcon(GuiItem& button) const
{
    gui::Picture* icon = CreatePictureAt(nullptr, button.recordName, button.folderName,
                                         itemTemplate, nullptr, u"icon");
    // A record without a picture leaves the button as it was; callers must expect null.
    if (icon)
    {
        button.SetPicture(icon);
    }
    return icon;
}

gui::Picture* ItemGridFrame::AddSelectionOverlay(GuiItem& button) const
{
    auto* overlay = new gui::Picture(&button);
    overlay->CopyRect(selectedTemplate, true);
    overlay->SetVisible(false);
    button.selectionOverlay = overlay;
    return overlay;
}

void ItemGridFrame::NameSelection(gui::Text& holder, const GuiItem* button)
{
    // With no selection the holder gets an empty name, so a named button no longer matches it.
    holder.SetName(button ? button->GetName() : WString());
}

void ItemGridFrame::BindClicks(GuiItem& button, const std::function<void()>& select,
                               const std::function<void()>& open)
{
    // Both handlers are added together, so a count of two means the button is already bound. The
    // functions captured the first time stay in force, so they must not depend on the record the
    // button showed then.
    if (button.CountHandlers() >= 2)
    {
        return;
    }
    button.AddHandler(gui::EventOf(gui::GuiEvent::ButtonClicked), select);
    button.AddHandler(gui::EventOf(gui::GuiEvent::DoubleClick), [select, open] {
        select();
        open();
    });
}

void ItemGridFrame::ShowSelection(GuiItem& button, bool shown)
{
    // The state is set even on a button that has no overlay.
    button.SetItemState(shown ? GuiItem::kStateSelected : GuiItem::kStateNormal);
    if (button.selectionOverlay)
    {
        button.selectionOverlay->SetVisible(shown);
    }
}
