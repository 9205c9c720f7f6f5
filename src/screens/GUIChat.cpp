#include "screens/GUIChat.h"

#include "actors/actor/ActorModes.h"
#include "actors/motion/TargetHelpers.h"
#include "ai/codes/AnimCodes.h"
#include "core/ErrorImpl.h"
#include "core/LanguageImpl.h"
#include "core/StringConvert.h"
#include "core/files/FileAccess.h"
#include "graphics/GraphicsServices.h"
#include "graphics/system/GraphicSystemImpl.h"
#include "gui/GuiKinds.h"
#include "gui/KeyCodes.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/EditText.h"
#include "gui/widgets/ScrollableContainer.h"
#include "gui/widgets/Text.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "online/OnlineServices.h"
#include "online/SettingsRecord.h"
#include "online/client/ClientConnectionManagerLink.h"
#include "park/ParkServices.h"
#include "park/online/UserManagerLink.h"
#include "park/ui/FocusSystem.h"
#include "screens/GuiGlobals.h"
#include "screens/ScreenServices.h"
#include "screens/ScreenSingleton.h"
#include "screens/widgets/ScreenWidgets.h"

#include <cctype>
#include <charconv>
#include <iostream>

namespace {

constexpr uint32_t kHistoryTextFlags = 0x68;
constexpr size_t kMaxTextFileBytes = 64 * 1024;
constexpr std::u16string_view kEnterLocation = u"enterlocation ";

ClientConnectionManagerLink* ChatConnection()
{
    return ONLINESERVICES().clientConnection;
}

// Drops whole lines from the front until the text fits.
void TrimToLastLines(WString& text, size_t maxLength)
{
    while (text.size() > maxLength)
    {
        const size_t end = text.find(u'\n');
        text.erase(0, end == WString::npos ? text.size() - maxLength : end + 1);
    }
}

} // namespace

GUIChat& GUICHAT()
{
    return ScreenSingleton<GUIChat>();
}

// The session's own reports of joins and leaves go to the standard output, as the session's.
GUIChat::GUIChat() : GuiAppContainer(u"chat"), ChatSession(std::cout) {}

GUIChat::~GUIChat() = default;

bool GUIChat::Init()
{
    const int32_t clicked = gui::EventOf(gui::GuiEvent::ButtonClicked);
    if (!GetButtonWithCallback(
            this, true, u"send", clicked, [this] { Send(); }, &m_send) ||
        !m_send)
    {
        return true;
    }
    m_send->AddAcceptedKey(gui::kKeyReturn);
    if (!GetButtonWithCallback(
            this, true, u"exit", clicked, [this] { Hide(); }, &m_exit) ||
        !m_exit)
    {
        return true;
    }
    m_historyBox = screens::FindRequired<gui::ScrollableContainer>(
        *this, u"texthistory", gui::WidgetKind::ScrollableContainer);
    if (!m_historyBox || !AddScrollBarToContainer(u"scroll_top", u"scroll_bottom", u"scroll_back",
                                                  u"scroll_thumb", m_historyBox, this))
    {
        return false;
    }
    m_historyText = new gui::Text(m_historyBox);
    m_historyText->SetRelativeRect(0.0f, 0.0f, 0.99f, 0.99f, true);
    m_historyText->SetAlignment(kHistoryTextFlags);
    m_historyText->RefreshLayout();
    m_input = screens::FindRequired<gui::EditText>(*this, u"textinput", gui::WidgetKind::EditText);
    if (!m_input)
    {
        return false;
    }
    m_input->SetText(u"");
    gui::Component* caption =
        screens::FindRequired<gui::Text>(*this, u"chatcaptiontext", gui::WidgetKind::Text);
    if (!caption)
    {
        return false;
    }
    // The window moves by its caption.
    caption->AddHandler(gui::EventOf(gui::GuiEvent::Press), [this] { StartDrag(); });
    caption->AddHandler(gui::EventOf(gui::GuiEvent::Release), [this] { StopDrag(); });
    return ReadSettings();
}

bool GUIChat::ReadSettings()
{
    SettingsRecord record(u"guichat");
    if (!record.Exists())
    {
        return false;
    }
    String host = "127.0.0.1";
    String port = "49001";
    String session = "testchat";
    record.Read<String>("chatserverip", host, String());
    record.Read<String>("chatserverport", port, String());
    record.Read<String>("chatserversessionname", session, String());
    m_sessionAddress = "SESSION://UDP@" + host + ":" + port + "/{SESSIONNAME=" + session + "}";
    return true;
}

void GUIChat::Show()
{
    if (!EnsureLoaded())
    {
        return;
    }
    if (!SCREENSERVICES().clientMode)
    {
        ERRORLOG().At(kLogSource, __LINE__).Debug(u"Only Clients can open the chat window");
        return;
    }
    if (const ClientConnectionManagerLink* connection = ChatConnection())
    {
        SetOwnName(connection->GetUserName());
    }
    m_history.clear();
    AppendLine(kWelcome);
    OnShow();
}

void GUIChat::OnMessage(int32_t sessionId, const String& text)
{
    if (IsLoaded())
    {
        AppendLine(GetUserName(sessionId) + ": " + text);
    }
}

void GUIChat::OnNameChanged(int32_t sessionId, const String& newName)
{
    const String previous = GetUserName(sessionId);
    ChatSession::OnNameChanged(sessionId, newName);
    // A first name (a user just met) is no change; neither is one the session refused.
    if (!previous.empty() && previous != newName && GetUserName(sessionId) == newName)
    {
        AppendLine(previous + " changed name to: " + newName);
    }
}

void GUIChat::OnLeave(int32_t sessionId)
{
    AppendLine(GetUserName(sessionId) + "[" + ToString(sessionId) + "] left the Session\n");
    ChatSession::OnLeave(sessionId);
}

void GUIChat::Send()
{
    if (!IsLoaded() || !m_input)
    {
        return;
    }
    const WString input = m_input->GetText();
    if (!input.empty() && !ProcessCommand(input))
    {
        const String line = WideToNarrow(input);
        ClientConnectionManagerLink* connection = ChatConnection();
        const bool sent = connection && connection->SendChat(line);
        // The session lists the other users only: the own line carries the own name. A line
        // the connection did not take is marked, so that nobody takes it for said.
        AppendLine(GetOwnName() + ": " + line + (sent ? "" : kNotSentMark));
    }
    m_input->SetText(u"");
    m_input->Select();
}

void GUIChat::AppendLine(const String& text)
{
    m_history += NarrowToWide(text) + u"\n";
    TrimToLastLines(m_history, kMaxHistory);
    if (!m_historyText || !m_historyBox)
    {
        return;
    }
    m_historyText->SetRelativeRect(0.0f, 0.0f, 0.99f, 0.99f, true);
    m_historyText->SetText(m_history, true);
    m_historyBox->ContentChanged();
    m_historyBox->SetScrollPosition(1.0f);
}

void GUIChat::ShowTextFile(std::u16string_view fileName)
{
    for (const WString& folder : LANGUAGE().GetTextFolders())
    {
        std::string bytes;
        if (ReadWholeFile(folder + u"\\" + WString(fileName), kMaxTextFileBytes, bytes) !=
            FileReadResult::Read)
        {
            continue;
        }
        size_t start = 0;
        while (start < bytes.size())
        {
            size_t end = bytes.find('\n', start);
            end = end == std::string::npos ? bytes.size() : end;
            String line(bytes.data() + start, end - start);
            if (!line.empty() && line.back() == '\r')
            {
                line.pop_back();
            }
            AppendLine(line);
            start = end + 1;
        }
        return;
    }
}

bool GUIChat::ProcessCommand(const WString& input)
{
    if (input.size() < 2 || input[0] != u'/')
    {
        return false;
    }
    const WString command = input.substr(1);
    if (command == u"help")
    {
        ShowTextFile(u"help.txt");
        return true;
    }
    if (command == u"showlocations")
    {
        return ShowLocations();
    }
    if (command.starts_with(kEnterLocation))
    {
        return EnterLocation(command.substr(kEnterLocation.size()));
    }
    return PlayAnimation(WideToNarrow(command));
}

bool GUIChat::ShowLocations()
{
    String text = "Currently available Locations:\n[ID] - NAME\n";
    if (const ClientConnectionManagerLink* connection = ChatConnection())
    {
        for (const auto& [id, name] : connection->GetLocationList())
        {
            text += "[" + ToString(id) + "] - " + WideToNarrow(name) + "\n";
        }
    }
    AppendLine(text);
    return true;
}

bool GUIChat::EnterLocation(const WString& argument)
{
    ClientConnectionManagerLink* connection = ChatConnection();
    if (!connection)
    {
        return false;
    }
    if (connection->EnterLocationByName(argument))
    {
        return true;
    }
    const String digits = WideToNarrow(argument);
    size_t start = 0;
    while (start < digits.size() && std::isspace(static_cast<unsigned char>(digits[start])))
    {
        ++start;
    }
    uint32_t id = 0;
    const char* last = digits.data() + digits.size();
    if (std::from_chars(digits.data() + start, last, id).ec != std::errc() || id == 0)
    {
        return false;
    }
    connection->EnterLocation(id);
    return true;
}

bool GUIChat::PlayAnimation(const String& name)
{
    const AnimCode code = AnimCodes::FindCode(name);
    if (code == ANIM_NONE)
    {
        return false;
    }
    ParkServices& park = PARKSERVICES();
    const std::vector<uint32_t> focused =
        park.focus ? park.focus->GetFocusedIds() : std::vector<uint32_t>();
    const GameObjectPtr avatar = park.users ? park.users->GetAvatar() : GameObjectPtr();
    const uint32_t targetId = !focused.empty() ? focused.front() : avatar ? avatar->id : 0;
    const GameObjectPtr target = GAMEOBJECTMANAGER().FindObject(targetId);
    if (!target)
    {
        return true;
    }
    const GraphicSystemImpl* graphics = GRAPHICSSERVICES().system;
    if (!graphics || !graphics->HasAnimationState(code, target->id))
    {
        return false;
    }
    if (!target->GetFlag(AVATAR))
    {
        SetActorInteractorTarget(target, code, GameObjectPtr(), 0, String());
        return true;
    }
    if (target != avatar)
    {
        return true;
    }
    s_lastChatAnimation = code;
    if (AnimCodes::Kind[code] == AnimCodes::kindWalking)
    {
        SetWalkAnim(target, code);
    }
    return true;
}
