/*
 * Binds the widgets of one guest book entry and passes author, message and values to them. Init
 * looks the widgets up and builds the two bars; the setters can then be called in any order and as
 * often as needed. Author and values are also stored for the getters, while the message lives in
 * its text widget alone.
 */
#include "panels/statistics/GuiGuestBookEntry.h"

#include "gui/widgets/LifeBar.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/Text.h"
#include "panels/PanelBars.h"
#include "screens/GuiGlobals.h"
#include "screens/widgets/ScreenWidgets.h"

GuiStatistics::guiGuestBookEntry_t::guiGuestBookEntry_t()
    : GuiAppContainer(u"statistic_guestbookentry")
{
}

bool GuiStatistics::guiGuestBookEntry_t::Init()
{
    using gui::WidgetKind;
    m_background = screens::FindRequired<gui::Picture>(*this, u"gbentryback", WidgetKind::Picture);
    m_message = screens::FindRequired<gui::Text>(*this, u"gbentry", WidgetKind::Text);
    m_authorText = screens::FindRequired<gui::Text>(*this, u"gbname", WidgetKind::Text);
    // Init stops at the first missing group, so a failed one can leave some pointers set and
    // others null; the setters test those they use.
    if (!m_background || !m_message || !m_authorText)
    {
        return false;
    }
    auto* satisfactionFill =
        screens::FindRequired<gui::Picture>(*this, u"bargreen", WidgetKind::Picture);
    // The fill is passed to the bar as a widget but the empty picture by name, so its presence is
    // checked first and the pointer is not kept.
    if (!satisfactionFill ||
        !screens::FindRequired<gui::Picture>(*this, u"barred", WidgetKind::Picture))
    {
        return false;
    }
    m_satisfactionBar = CreateLifeBarAt(this, true, true, satisfactionFill, u"barred");
    auto* levelFill = screens::FindRequired<gui::Picture>(*this, u"attractivenesslevel_full",
                                                          WidgetKind::Picture);
    if (!m_satisfactionBar || !levelFill ||
        !screens::FindRequired<gui::Picture>(*this, u"attractivenesslevel_empty",
                                             WidgetKind::Picture))
    {
        return false;
    }
    m_levelBar = CreateLifeBarAt(this, true, false, levelFill, u"attractivenesslevel_empty");
    auto* selection = screens::FindRequired<gui::Picture>(*this, u"selected", WidgetKind::Picture);
    if (!m_levelBar || !selection)
    {
        return false;
    }
    // The selection mark must exist in the layout, is hidden once and is not kept in a member.
    selection->SetVisible(false);
    return true;
}

void GuiStatistics::guiGuestBookEntry_t::SetAuthor(const WString& author)
{
    m_author = author;
    if (m_authorText)
    {
        m_authorText->SetText(author, true);
    }
}

void GuiStatistics::guiGuestBookEntry_t::SetMessage(const WString& message)
{
    if (m_message)
    {
        m_message->SetText(message, true);
    }
}

void GuiStatistics::guiGuestBookEntry_t::SetValues(float satisfaction, float level)
{
    // The values are stored as given, so the getters can return numbers outside the range a bar
    // shows.
    m_satisfaction = satisfaction;
    m_level = level;
    // Both bars are set or neither.
    if (m_satisfactionBar && m_levelBar)
    {
        SetBarValue(m_satisfactionBar, satisfaction);
        SetBarValue(m_levelBar, level);
    }
}

void GuiStatistics::guiGuestBookEntry_t::SetBackgroundVisible(bool visible)
{
    if (m_background)
    {
        m_background->SetVisible(visible);
    }
}
