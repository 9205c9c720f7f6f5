/*
 * Shows the message system's news as rows and acts on the one the player clicks. Refresh deletes
 * the rows and builds them again from the current messages, carrying the selection and scroll
 * position across. While the list is shown, a timer compares the current message ids with those
 * last listed and calls Refresh only when they differ. A click reaches SelectEntry through the
 * row, which leads on to the camera or the quest list.
 */
#include "tradescreens/parklists/GuiNewsList.h"

#include "app/events/EventCallback.h"
#include "app/events/EventSystem.h"
#include "app/events/ShownTimer.h"
#include "core/LanguageImpl.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/ScrollableContainer.h"
#include "gui/widgets/Text.h"
#include "panels/GameOrdersLink.h"
#include "panels/objectlist/GuiObjectList.h"
#include "park/ParkServices.h"
#include "park/ui/GuiDepositLink.h"
#include "park/ui/MessageSystemLink.h"
#include "quest/GuiAvatarStatusQuestListLink.h"
#include "quest/QuestServices.h"
#include "screens/GuiGlobals.h"
#include "screens/ScreenServices.h"
#include "screens/ScreenSingleton.h"
#include "screens/widgets/ScreenWidgets.h"
#include "tradescreens/parklists/GuiNewsListEntry.h"

#include <algorithm>

GuiNewsList& GUINEWSLIST()
{
    return ScreenSingleton<GuiNewsList>();
}

GuiNewsList::GuiNewsList() : GuiAppContainer(u"newslist")
{
    // Room for the full list up front, so adding rows in Refresh does not reallocate.
    m_rows.reserve(kMaxRows);
}

GuiNewsList::~GuiNewsList() = default;

// All widgets are looked up before the check, and a single missing one fails the whole list. The
// other methods rely on this: once IsInitialised holds, they use the pointers unchecked.
bool GuiNewsList::Init()
{
    m_close = screens::BindButton(*this, u"cancelbutton", [this] { Close(); });
    m_delete = screens::BindButton(*this, u"delete", [this] { DeleteSelected(); });
    m_deleteAll = screens::BindButton(*this, u"delete_all", [this] { DeleteAll(); });
    m_caption = screens::FindRequired<gui::Text>(*this, u"captiontext", gui::WidgetKind::Text);
    m_list = screens::FindRequired<gui::ScrollableContainer>(*this, u"newslist",
                                                             gui::WidgetKind::ScrollableContainer);
    if (!m_close || !m_delete || !m_deleteAll || !m_caption || !m_list)
    {
        return false;
    }
    // Nothing is selected yet; SelectEntry enables the button.
    m_delete->SetEnabled(false);
    BringToFront(m_caption);
    m_caption->SetText(LANGUAGE().GetText(u"news"), true);
    AddScrollBarToContainer(u"scroll_top", u"scroll_bottom", u"scroll_back", u"scroll_thumb",
                            m_list, this);
    return SetUpRowTable(*this, *m_list, u"newslistentry_", m_table);
}

void GuiNewsList::OnShow()
{
    if (!IsInitialised())
    {
        return;
    }
    GuiAppContainer::OnShow();
    if (GuiAppContainer* pieMenu = SCREENSERVICES().Screen("GUIPIEMENU"))
    {
        pieMenu->ActivateToFront();
    }
    // The rows are brought up to date at once, so the player does not wait for the timer's first
    // tick to see new messages.
    Refresh();
    m_update.Start(
        std::make_unique<MethodEventCallback<GuiNewsList>>(this, &GuiNewsList::OnUpdateEvent),
        ShownTimer::TicksIn(1.0f), 0);
    if (GuiAppContainer* ticker = SCREENSERVICES().Screen("GUINEWSMENU"))
    {
        ticker->Hide();
    }
}

void GuiNewsList::OnHide()
{
    GuiAppContainer::OnHide();
    // The timer runs only between OnShow and OnHide. Messages that arrive while the list is hidden
    // are picked up by the Refresh in OnShow.
    m_update.Stop();
}

bool GuiNewsList::OnUpdateEvent(const EventData& /*event*/)
{
    // Rows load their layer from disk: they are built again only for other messages.
    if (IsInitialised() && IsShown() && ListedMessageIds() != m_listedIds)
    {
        Refresh();
    }
    return false;
}

// Takes the first kMaxRows positions of the message system: 45 messages give 30 ids, 12 give 12.
// Without a message system the result is empty, which also keeps the loop below from running on a
// null pointer.
std::vector<int32_t> GuiNewsList::ListedMessageIds()
{
    const MessageSystemLink* messages = PARKSERVICES().messages;
    std::vector<int32_t> ids(messages ? std::min(messages->GetMessageCount(), kMaxRows) : 0);
    for (size_t position = 0; position < ids.size(); ++position)
    {
        ids[position] = messages->GetMessage(position).id;
    }
    return ids;
}

// The list owns its rows through raw pointers. The selection points at one of them, so it is
// cleared together with them.
void GuiNewsList::DeleteRows()
{
    for (GuiNewsListEntry* row : m_rows)
    {
        delete row;
    }
    m_rows.clear();
    m_selected = nullptr;
}

void GuiNewsList::Refresh()
{
    if (!IsInitialised())
    {
        return;
    }
    // Kept as an id because the row itself is deleted just below; 0 stands for no selection. If
    // message 7 was selected and is still listed, its new row is selected again; if it is gone,
    // nothing is.
    const int32_t selectedId = m_selected ? m_selected->messageId : 0;
    const float scroll = m_list->GetVerticalScrollBar() ? m_list->GetScrollPosition() : 0.0f;
    DeleteRows();
    RestartRowTable(*m_list, m_table);
    // Holds the ids of messages without text too, although they get no row. Leaving them out would
    // make the timer see a difference at each tick and rebuild the rows each time.
    m_listedIds = ListedMessageIds();
    const MessageSystemLink* messages = PARKSERVICES().messages;
    LANGUAGE().SelectFolder(u"message");
    // A row for each message just listed: none without the message system.
    for (size_t position = 0; position < m_listedIds.size(); ++position)
    {
        const MessageSystemLink::tMessage& message = messages->GetMessage(position);
        const WString text = message.GetText();
        if (text.empty())
        {
            continue;
        }
        auto* row = new GuiNewsListEntry(this);
        row->LoadLayer(false);
        if (row->GetNewsText())
        {
            row->GetNewsText()->SetText(text, true);
        }
        row->messageId = message.id;
        PlaceRowInTable(*m_list, *row, m_table);
        if (selectedId != 0 && message.id == selectedId)
        {
            m_selected = row;
        }
        m_rows.push_back(row);
        // Chosen again after each row, so that the next message's text is read from this folder
        // even if loading the row's layer selected another.
        LANGUAGE().SelectFolder(u"message");
    }
    if (m_selected)
    {
        m_selected->SetMarked(true);
    }
    m_list->ContentChanged();
    m_list->RefreshLayout();
    // Comes after the content change and the new layout, because the position applies to the
    // rebuilt rows. The clamp keeps the value within 0 to 1.
    m_list->SetScrollPosition(std::clamp(scroll, 0.0f, 1.0f));
}

// Unmarks the previous row but does not mark the new one; GuiNewsListEntry::OnClick does that
// itself. A second call for the same row leaves its marker alone.
void GuiNewsList::SelectEntry(GuiNewsListEntry* row)
{
    if (!IsInitialised() || !row)
    {
        return;
    }
    if (m_selected && m_selected != row)
    {
        m_selected->SetMarked(false);
    }
    m_selected = row;
    m_delete->SetEnabled(true);
    const MessageSystemLink* messages = PARKSERVICES().messages;
    const MessageSystemLink::tMessage* message =
        messages ? messages->FindMessage(row->messageId) : nullptr;
    // The message may have gone since the rows were built. The row stays selected, but there is
    // nothing to show for it.
    if (!message)
    {
        return;
    }
    // An ordinary message names an object for the camera to follow. For a quest message the same
    // objectId is the quest's number within its category, and 0 means there is no quest to open.
    if (!message->questMessage)
    {
        if (GameOrdersLink* orders = GameOrdersLink::Get())
        {
            orders->FollowObjectWithCamera(message->objectId);
        }
    }
    else if (message->objectId != 0)
    {
        if (GuiAvatarStatusQuestListLink* quests = QUESTSERVICES().questList)
        {
            quests->ShowQuest(message->questCategory, static_cast<int32_t>(message->objectId));
        }
    }
}

void GuiNewsList::DeleteSelected()
{
    if (!IsInitialised() || !m_selected)
    {
        return;
    }
    // Searches by id, since the row's place in the list need not match the message's position:
    // messages may have come or gone, and those without text have no row.
    MessageSystemLink* messages = PARKSERVICES().messages;
    // A message that has gone already leaves the others alone.
    for (size_t position = 0; messages && position < messages->GetMessageCount(); ++position)
    {
        if (messages->GetMessage(position).id == m_selected->messageId)
        {
            messages->RemoveMessage(position);
            // Stops right after the removal, as the remaining positions may have shifted. The rows
            // are not rebuilt here; the timer does that once it finds the ids changed.
            return;
        }
    }
}

void GuiNewsList::DeleteAll()
{
    if (!IsInitialised())
    {
        return;
    }
    if (MessageSystemLink* messages = PARKSERVICES().messages)
    {
        messages->ResetMessages();
    }
    // Clears the rows at once instead of leaving them until the next tick.
    Refresh();
}

void GuiNewsList::Close()
{
    // The deposit bar's toggle closes the list, so its next press opens it again.
    if (GuiDepositLink* deposit = PARKSERVICES().deposit)
    {
        deposit->ToggleNewsList();
    }
    Hide();
}
