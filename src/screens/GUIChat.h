#pragma once
// The chat window of the online client: a scrolling history of the session's
// lines and an input field. Input starting with "/" is a command ("help",
// "showlocations", "enterlocation <name or id>", or an animation name that
// the focused object or the user's avatar plays); other input is shown as the
// user's own line and sent to the other users of the host.

#include "core/Strings.h"
#include "gui/WidgetsFwd.h"
#include "objects/AnimCode.h"
#include "online/chat/ChatSession.h"
#include "screens/GuiAppContainer.h"

#include <cstdint>
#include <string_view>

class GUIChat final : public GuiAppContainer, public ChatSession
{
public:
    static constexpr char16_t kLogSource[] = u"Source\\GUIChat";
    static constexpr char kWelcome[] =
        "Welcome to the chat! Type /help for more available commands\n";
    // The oldest lines go once the history holds more characters than this.
    static constexpr size_t kMaxHistory = 64 * 1024;
    // Ends an own line that the connection did not take.
    static constexpr char kNotSentMark[] = " (not sent)";

    GUIChat();
    ~GUIChat() override;

    bool Init() override;
    // Only the client role opens the window; each showing starts a fresh history.
    void Show() override;

    void OnMessage(int32_t sessionId, const String& text) override;
    void OnWhisper(int32_t /*sessionId*/, const String& /*text*/) override {}
    void OnNameChanged(int32_t sessionId, const String& newName) override;
    void OnLeave(int32_t sessionId) override;

    void Send();
    void AppendLine(const String& text);
    // Every line of the text folders' file; nothing when no folder has it.
    void ShowTextFile(std::u16string_view fileName);
    // True when the input was a command that was handled.
    bool ProcessCommand(const WString& input);
    // The session address from the "guichat" settings; false without the record.
    bool ReadSettings();

    const WString& GetHistory() const { return m_history; }
    const String& GetSessionAddress() const { return m_sessionAddress; }
    gui::EditText* GetInput() const { return m_input; }
    gui::Button* GetSendButton() const { return m_send; }
    gui::Button* GetExitButton() const { return m_exit; }
    // The animation the user's avatar last played through the chat; 0 before any.
    static AnimCode GetLastChatAnimation() { return s_lastChatAnimation; }

private:
    bool ShowLocations();
    bool EnterLocation(const WString& argument);
    bool PlayAnimation(const String& name);

    gui::Button* m_send = nullptr;
    gui::Button* m_exit = nullptr;
    gui::Text* m_historyText = nullptr;
    gui::EditText* m_input = nullptr;
    gui::ScrollableContainer* m_historyBox = nullptr;
    WString m_history;
    String m_sessionAddress;

    static inline AnimCode s_lastChatAnimation = ANIM_NONE;
};

GUIChat& GUICHAT();
