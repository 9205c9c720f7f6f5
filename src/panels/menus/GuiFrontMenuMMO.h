#pragma once
// The small bar of the online mode: its chat button opens and closes the chat
// window; emotes and the friend list are shown disabled. Only a program
// running as an online client shows it.

#include "gui/WidgetsFwd.h"
#include "screens/GuiAppContainer.h"

class GuiFrontMenuMMO : public GuiAppContainer
{
public:
    GuiFrontMenuMMO();

    bool Init() override;
    // Only as a client in the state "client".
    void ToggleChat();

    gui::Button* GetChatButton() const { return m_chat; }

private:
    gui::Button* m_chat = nullptr;
};

GuiFrontMenuMMO& GUIFRONTMENUMMO();
