/*
 * Builds one news row and passes its clicks to the list that made it. The list fills in the text
 * and message id after loading the layer, and the row switches its own marker on when clicked.
 */
#include "tradescreens/parklists/GuiNewsListEntry.h"

#include "gui/widgets/Button.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/Text.h"
#include "tradescreens/parklists/GuiNewsList.h"
#include "tradescreens/parklists/ObjectListRowWidgets.h"

GuiNewsListEntry::GuiNewsListEntry(GuiNewsList* list)
    : GuiAppContainer(u"newslistentry"), m_list(list)
{
}

bool GuiNewsListEntry::Init()
{
    using gui::WidgetKind;
    using objectlist::FindFixed;
    m_news = dynamic_cast<gui::Text*>(FindFixed(*this, u"news", WidgetKind::Text));
    m_background =
        dynamic_cast<gui::Picture*>(FindFixed(*this, u"newslistentry", WidgetKind::Picture));
    m_marker = dynamic_cast<gui::Picture*>(FindFixed(*this, u"selectedentry", WidgetKind::Picture));
    if (!m_news || !m_background || !m_marker)
    {
        return false;
    }
    m_marker->SetVisible(false);
    // An extra button the size of the background takes the clicks for the whole row. It is brought
    // to the front so that the text and pictures do not lie over it.
    m_hitButton = new gui::Button(this);
    m_hitButton->CopyRect(m_background, true);
    BringToFront(m_hitButton);
    m_hitButton->SetSizeRelative(false);
    for (const gui::GuiEvent event : {gui::GuiEvent::Press, gui::GuiEvent::DoubleClick})
    {
        m_hitButton->AddHandler(gui::EventOf(event), [this] { OnClick(); });
    }
    return true;
}

void GuiNewsListEntry::OnClick()
{
    if (m_list)
    {
        m_list->SelectEntry(this);
    }
    // Marked after the list has unmarked the previously selected row.
    SetMarked(true);
}

// Tolerates a missing marker, because the list keeps a row without checking that its layer loaded.
void GuiNewsListEntry::SetMarked(bool marked)
{
    if (m_marker)
    {
        m_marker->SetVisible(marked);
    }
}
