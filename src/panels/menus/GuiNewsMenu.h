#pragma once
// The one-line news of the running game: the text of the newest player
// message, or "empty", refreshed once a second while shown. Clicking the
// line opens the quest list on a quest message's quest, or takes the camera
// to the message's object.

#include "app/events/ShownTimer.h"
#include "gui/WidgetsFwd.h"
#include "screens/GuiAppContainer.h"

struct EventData;

class GuiNewsMenu : public GuiAppContainer
{
public:
    static constexpr char kUpdateName[] = "GuiNewsMenu::OnUpdateEvent";

    GuiNewsMenu() : GuiAppContainer(u"news") {}

    bool Init() override;
    void OnShow() override;
    void OnHide() override;

    // The timed callback: refreshes the line; always false.
    bool OnUpdateEvent(const EventData& event);
    void UpdateText();
    void OnTopNewsClicked();

private:
    gui::Text* m_topNews = nullptr;
    ShownTimer m_update{kUpdateName};
};

GuiNewsMenu& GUINEWSMENU();
