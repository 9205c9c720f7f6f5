#include "gui/widgets/ComboBox.h"

#include "gui/GuiKinds.h"
#include "gui/widgets/ScrollBar.h"
#include "gui/widgets/ScrollableContainer.h"

namespace gui {

ComboBox::ComboBox() : Container(KindOf(WidgetKind::ComboBox), nullptr) {}

void ComboBox::CloseList()
{
    if (!list)
    {
        return;
    }
    list->SetVisible(false);
    if (listBackground)
    {
        listBackground->SetVisible(false);
    }
    if (ScrollBar* bar = list->GetVerticalScrollBar())
    {
        bar->ScrollTo(0.0f);
    }
}

void ComboBox::PressOutside()
{
    if (button && button->IsMouseOver())
    {
        return;
    }
    if (!listArea || !listArea->IsMouseOver())
    {
        CloseList();
    }
}

} // namespace gui
