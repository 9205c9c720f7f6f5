/*
 * Keeps one line of text in step with message 0 of the message system and reacts to clicks on it.
 * OnShow writes the line at once and then starts a one-second timer whose callback runs UpdateText
 * again; OnHide stops it. The click handler reads message 0 afresh, so it acts on the message that
 * is first at that moment, even if the line has not caught up yet.
 */
#include "panels/menus/GuiNewsMenu.h"

#include "core/LanguageImpl.h"
#include "gui/widgets/Text.h"
#include "panels/GameOrdersLink.h"
#include "park/ParkServices.h"
#include "park/ui/MessageSystemLink.h"
#include "quest/GuiAvatarStatusQuestListLink.h"
#include "quest/QuestServices.h"
#include "screens/ScreenSingleton.h"
#include "screens/widgets/ScreenWidgets.h"

GuiNewsMenu& GUINEWSMENU()
{
    return ScreenSingleton<GuiNewsMenu>();
}

bool GuiNewsMenu::Init()
{
    m_topNews = screens::FindRequired<gui::Text>(*this, u"topnews", gui::WidgetKind::Text);
    if (!m_topNews)
    {
        return false;
    }
    BringToFront(m_topNews);
    m_topNews->AddHandler(gui::EventOf(gui::GuiEvent::Release), [this] { OnTopNewsClicked(); });
    return true;
}

void GuiNewsMenu::OnShow()
{
    GuiAppContainer::OnShow();
    UpdateText();
    m_update.Start(
        std::make_unique<MethodEventCallback<GuiNewsMenu>>(this, &GuiNewsMenu::OnUpdateEvent),
        ShownTimer::TicksIn(1.0f), 0);
}

void GuiNewsMenu::OnHide()
{
    GuiAppContainer::OnHide();
    m_update.Stop();
}

bool GuiNewsMenu::OnUpdateEvent(const EventData& /*event*/)
{
    UpdateText();
    return false;
}

void GuiNewsMenu::UpdateText()
{
    if (!IsInitialised() || !IsShown())
    {
        return;
    }
    LanguageImpl& language = LANGUAGE();
    language.SelectFolder(u"message");
    const MessageSystemLink* messages = PARKSERVICES().messages;
    // A missing message system is shown like an empty one.
    if (!messages || messages->GetMessageCount() == 0)
    {
        m_topNews->SetText(language.GetText(u"empty"), true);
        return;
    }
    // A message whose text comes out empty keeps the line as it was.
    const WString text = messages->GetMessage(0).GetText();
    if (!text.empty())
    {
        m_topNews->SetText(text, true);
    }
}

void GuiNewsMenu::OnTopNewsClicked()
{
    const MessageSystemLink* messages = PARKSERVICES().messages;
    if (!IsInitialised() || !messages || messages->GetMessageCount() == 0)
    {
        return;
    }
    const MessageSystemLink::tMessage& message = messages->GetMessage(0);
    // For a quest message objectId is passed on as the quest's id, so this branch returns even
    // when no quest list can open; otherwise the camera would be sent after a quest id.
    if (message.questMessage)
    {
        GuiAvatarStatusQuestListLink* questList = QUESTSERVICES().questList;
        if (message.objectId != 0 && questList)
        {
            questList->ShowQuest(message.questCategory, static_cast<int32_t>(message.objectId));
        }
        return;
    }
    if (GameOrdersLink* orders = GameOrdersLink::Get())
    {
        orders->FollowObjectWithCamera(message.objectId);
    }
}
