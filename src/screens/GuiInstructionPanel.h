#pragma once
// The panel with the text of the current quest or tutorial step: a text the
// player can scroll, close, continue, skip and speaker buttons. It plays the
// spoken text once per key and hides itself once the avatar has no quest.

#include "app/events/ShownTimer.h"
#include "gui/WidgetsFwd.h"
#include "screens/GuiAppContainer.h"

struct EventData;

class GuiInstructionPanel : public GuiAppContainer
{
public:
    GuiInstructionPanel();

    bool Init() override;
    void Show() override;
    void Hide() override;
    void CreateShowControllers() override;
    void StartDrag() override;

    void ShowInstruction(const WString& key);
    bool UpdatePanel(const EventData& event);
    bool HasSpokenText();

    const WString& GetCurrentKey() const { return m_currentKey; }
    bool IsClosedByPlayer() const { return m_closedByPlayer; }
    gui::Button* GetSpeakerButton() const { return m_speaker; }
    gui::Text* GetContentText() const { return m_contentText; }

private:
    void ShowParts();
    void OnClose();
    void OnSpeaker();
    void PlayCurrentSpokenText();
    bool IsHiddenOrLeaving() const;
    void CommandPanelToFront() const;

    bool m_closedByPlayer = false;
    WString m_currentKey;
    gui::Button* m_close = nullptr;
    gui::Button* m_continue = nullptr;
    gui::Button* m_skip = nullptr;
    gui::Button* m_speaker = nullptr;
    gui::ScrollableContainer* m_content = nullptr;
    gui::Text* m_contentText = nullptr;
    gui::Picture* m_background = nullptr;
    ShownTimer m_update{"GuiInstructionPanel::UpdatePanel"};
};

GuiInstructionPanel& GUIINSTRUCTIONPANEL();
