/*
 * Shows the rows read from the guest book game object as a striped list, with a bar for the park's
 * evaluation beside them. Init looks up the layout's widgets and measures the template picture
 * guestbookentry_0_0, which gives every entry its size and the table its first cell. Refresh reads
 * the rows, lets ResizeEntries bring the number of entry widgets in line with them and then writes
 * the texts and values into each entry. The widgets stay between refreshes, so the table is laid
 * out anew only when the number of rows differs.
 */
#include "panels/statistics/GuiStatistic_GuestBook.h"

#include "core/LanguageImpl.h"
#include "core/StringConvert.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/LifeBar.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/ScrollableContainer.h"
#include "gui/widgets/Text.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "panels/PanelBars.h"
#include "panels/statistics/GuestBookRow.h"
#include "panels/statistics/GuiGuestBookEntry.h"
#include "panels/statistics/StatisticWidgets.h"
#include "park/ParkServices.h"
#include "park/economy/StatisticLink.h"
#include "screens/GuiGlobals.h"
#include "screens/widgets/ScreenWidgets.h"

GuiStatistics::GuiStatistic_GuestBook::GuiStatistic_GuestBook()
    : GuiAppContainer(u"statistic_guestbook")
{
}

bool GuiStatistics::GuiStatistic_GuestBook::Init()
{
    using gui::WidgetKind;
    if (!screens::FindRequired<gui::Button>(*this, u"exitguestbook", WidgetKind::Button) ||
        !screens::FindRequired<gui::Text>(*this, u"gbaveragesatisfaction", WidgetKind::Text))
    {
        return false;
    }
    screens::BindButton(*this, u"exitguestbook", [this] { OnExitStatistics(*this); });
    auto* fill = screens::FindRequired<gui::Picture>(*this, u"bargreen", WidgetKind::Picture);
    if (!fill || !screens::FindRequired<gui::Picture>(*this, u"barred", WidgetKind::Picture))
    {
        return false;
    }
    m_parkBar = CreateLifeBarAt(this, true, true, fill, u"barred");
    m_list = screens::FindRequired<gui::ScrollableContainer>(*this, u"gbtab",
                                                             WidgetKind::ScrollableContainer);
    if (!m_parkBar || !m_list ||
        !AddScrollBarToContainer(u"gbtabscroll_top", u"gbtabscroll_bottom", u"gbtabscroll_back",
                                 u"gbtabscroll_thumb", m_list, this))
    {
        return false;
    }
    const auto* entryTemplate =
        screens::FindRequired<gui::Picture>(*this, u"guestbookentry_0_0", WidgetKind::Picture);
    if (!entryTemplate)
    {
        return false;
    }
    m_entryWidth = entryTemplate->GetPixelWidth();
    m_entryHeight = entryTemplate->GetPixelHeight();
    // The start is kept as a fraction of the list's size: a template 10 pixels to the right of a
    // list 200 pixels wide gives 0.05. Casting before the division matters, as whole numbers would
    // give 0. A list without width or height leaves both fractions at 0 instead of dividing by
    // zero.
    if (m_list->GetPixelWidth() > 0 && m_list->GetPixelHeight() > 0)
    {
        m_startX = static_cast<float>(entryTemplate->GetPixelX() - m_list->GetPixelX()) /
                   static_cast<float>(m_list->GetPixelWidth());
        m_startY = static_cast<float>(entryTemplate->GetPixelY() - m_list->GetPixelY()) /
                   static_cast<float>(m_list->GetPixelHeight());
    }
    return SetUpGridTable(m_list, u"guestbookentry_");
}

GuiStatistics::guiGuestBookEntry_t* GuiStatistics::GuiStatistic_GuestBook::CreateGuestBookEntry()
{
    auto* entry = new guiGuestBookEntry_t();
    entry->LoadLayer(false);
    return entry;
}

void GuiStatistics::GuiStatistic_GuestBook::ResizeEntries(size_t count)
{
    if (m_entries.size() == count)
    {
        return;
    }
    // Surplus entries go from the end, so the ones that stay keep their index and with it their
    // background.
    while (m_entries.size() > count)
    {
        delete m_entries.back();
        m_entries.pop_back();
    }
    // The table starts again at its first cell, and the kept entries are placed before the new
    // ones, so the cells follow the order of m_entries. Growing from 3 to 5 places three again and
    // then creates two.
    m_list->StartTableAt(m_startX, m_startY);
    const auto place = [this](guiGuestBookEntry_t* entry) {
        m_list->AddComponentInTable(entry, false, false);
        entry->SetPixelSize(m_entryWidth, m_entryHeight, true);
    };
    for (guiGuestBookEntry_t* entry : m_entries)
    {
        place(entry);
    }
    while (m_entries.size() < count)
    {
        guiGuestBookEntry_t* entry = CreateGuestBookEntry();
        // The size before push_back is the new entry's index, so entries 0, 2 and 4 show the
        // background and 1 and 3 do not.
        entry->SetBackgroundVisible(m_entries.size() % 2 == 0);
        place(entry);
        m_entries.push_back(entry);
    }
}

void GuiStatistics::GuiStatistic_GuestBook::Refresh()
{
    if (!IsInitialised() || !m_list)
    {
        return;
    }
    // Read before the entries change, then handed to RefitRowList once they are in place.
    const float position = m_list->GetScrollPosition();
    GameObjectPtr book;
    std::vector<GuestBookRow> rows;
    // The checks run left to right, so the book is dereferenced only when it was found. A failure
    // returns before any widget is touched and the previous entries stay on display.
    if (!GAMEOBJECTMANAGER().FindObjectByName(book, u"special", u"guestbook") || !book ||
        !GuestBookRow::Read(*book, rows))
    {
        return;
    }
    LanguageImpl& language = LANGUAGE();
    // GetText gets only a key, so the folder has to be chosen first; one choice serves the whole
    // loop.
    language.SelectFolder(u"blogmessage");
    ResizeEntries(rows.size());
    // ResizeEntries has made m_entries as long as rows, so i is valid in both.
    for (size_t i = 0; i < rows.size(); ++i)
    {
        guiGuestBookEntry_t& entry = *m_entries[i];
        entry.SetAuthor(rows[i].author);
        entry.SetMessage(language.GetText(NarrowToWide(rows[i].textKey).c_str()));
        entry.SetValues(rows[i].satisfaction, rows[i].level);
    }
    // An evaluation of 75 sets the bar to 0.75. Without the statistics service the bar keeps its
    // last value.
    if (const StatisticLink* statistics = PARKSERVICES().statistics)
    {
        SetBarValue(m_parkBar, static_cast<float>(statistics->GetParkEvaluation()) * 0.01f);
    }
    RefitRowList(*m_list, position);
    BringToFront(m_list);
}
