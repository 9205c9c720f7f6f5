/*
 * Runs the login screen, from the stored name and password to the call that logs in. The setters
 * must run before Init, which copies the stored values into the edit fields and wipes the screen's
 * password. OnLogin then reads the fields and passes them to the client connection, showing the
 * load bar meanwhile. A missing load bar ends the program, while a refused login aborts the
 * connection with a message.
 */
#include "screens/frontend/GUILogin.h"

#include "app/Application.h"
#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "gui/KeyCodes.h"
#include "gui/Manager.h"
#include "gui/widgets/ButtonBase.h"
#include "gui/widgets/EditText.h"
#include "gui/widgets/LoadBar.h"
#include "gui/widgets/Text.h"
#include "online/OnlineServices.h"
#include "online/client/ClientConnectionManagerLink.h"
#include "platform/window/Shell.h"
#include "screens/settings/GuiSettings.h"
#include "screens/widgets/ScreenWidgets.h"

#include <algorithm>

using screens::BindButton;

namespace {

constexpr char16_t kLoginSource[] = u"Source\\GUILogin";
constexpr char16_t kTab = 9;

// Overwrites the characters before the text is emptied, so no copy of a
// password stays behind in the freed buffer.
template <typename Text> void Wipe(Text& text)
{
    std::fill(text.begin(), text.end(), typename Text::value_type{});
    text.clear();
}

void QuitProgram()
{
    if (Application* application = GetApplication())
    {
        // The message is only posted, so this returns at once and the window handles it later from
        // its queue.
        PostMessageW(application->GetHandle(), WM_DESTROY, 0, 0);
    }
}

gui::EditText* BindField(gui::Container& screen, std::u16string_view name, const String& text)
{
    auto* field = screens::FindRequired<gui::EditText>(screen, name, gui::WidgetKind::EditText);
    if (!field)
    {
        return nullptr;
    }
    field->SetMaxLines(1);
    field->scrollHorizontally = false;
    // The widened text is another copy of what may be the password, so it is wiped as soon as the
    // field has it.
    WString wide = NarrowToWide(text);
    field->SetText(wide);
    Wipe(wide);
    // Tab is passed on by the field instead of being typed, so that the screen's own key handler
    // can move the selection.
    field->AddPassOnChar(kTab);
    screen.BringToFront(field);
    return field;
}

} // namespace

GUILogin::GUILogin() : GuiAppContainer(kLayer, 0.0f, 0.0f) {}

GUILogin::~GUILogin()
{
    ClearStoredPassword();
}

void GUILogin::SetStoredPassword(String password)
{
    // An earlier password is overwritten first, not just replaced by the new one.
    ClearStoredPassword();
    // Once the fields are built the password would never reach them: nothing is kept.
    if (!IsLoaded())
    {
        m_storedPassword = std::move(password);
    }
    Wipe(password);
}

void GUILogin::ClearStoredPassword()
{
    Wipe(m_storedPassword);
}

bool GUILogin::Init()
{
    gui::Button* login = BindButton(*this, u"loginbutton", [this] { OnLogin(); });
    login->AddAcceptedKey(gui::kKeyReturn);
    gui::Button* exit = BindButton(*this, u"exitbutton", [this] { OnExit(); });
    gui::Button* webLink = BindButton(*this, u"weblinkbutton", [this] { OnWebLink(); });
    gui::Button* settings = BindButton(*this, u"settings", [this] { OnSettings(); });
    const std::pair<gui::Button*, const char16_t*> captions[] = {
        {login, u"login"}, {exit, u"exit"}, {webLink, u"weblink"}, {settings, u"setting"}};
    for (const auto& [button, name] : captions)
    {
        // The captions are separate text widgets of the layer, tied here to their buttons by name.
        button->SetCaptionText(FindWidget<gui::Text>(this, name, gui::WidgetKind::Text));
    }
    m_userNameField = BindField(*this, u"insertusername", m_storedUserName);
    m_passwordField = BindField(*this, u"insertpassword", m_storedPassword);
    // The masked field has the password now; the screen keeps no copy of it.
    ClearStoredPassword();
    // The check follows the wipe, so the stored password is gone even when a missing field makes
    // Init fail.
    if (!m_userNameField || !m_passwordField)
    {
        return false;
    }
    m_passwordField->password = true;
    AddHandler(gui::EventOf(gui::GuiEvent::ShownAtOnce), [this] { OnShown(); });
    AddAcceptedKey(kTab);
    AddHandler(gui::EventOf(gui::GuiEvent::KeyPress), [this] { OnTab(); });
    return true;
}

void GUILogin::OnShown()
{
    if (m_userNameField)
    {
        m_userNameField->Select();
    }
}

void GUILogin::OnTab()
{
    if (!m_userNameField || !m_passwordField)
    {
        return;
    }
    // A field that is still being selected counts as selected, so a quick second Tab still moves
    // on. With neither field selected, Tab leads to the user name.
    if (m_userNameField->IsSelected() || m_userNameField->IsSelecting())
    {
        m_userNameField->Deselect();
        m_passwordField->Select();
        return;
    }
    m_passwordField->Deselect();
    m_userNameField->Select();
}

void GUILogin::OnLogin()
{
    if (!IsLoaded())
    {
        return;
    }
    gui::Manager* manager = gui::Manager::Find();
    gui::LoadBar* loadBar = manager ? manager->GetLoadBar() : nullptr;
    if (!loadBar)
    {
        ERRORLOG().At(kLoginSource, __LINE__).Error(u"Could not get Loadbar, App will quit");
        QuitProgram();
        return;
    }
    // The client role's session; the login goes nowhere without it.
    OnlineServices& services = ONLINESERVICES();
    // The connection is looked up before the fields are read, so without one no copy of the
    // password is made.
    ClientConnectionManagerLink* connection =
        services.Get(services.clientConnection, "ClientConnectionManager");
    if (!connection)
    {
        return;
    }
    const String userName = WideToNarrow(m_userNameField->GetText());
    String password = WideToNarrow(m_passwordField->GetText());
    loadBar->ShowWithText(10);
    const bool accepted = connection->Login(userName, password);
    // Wiped before the result is looked at, so both the accepted and the refused path leave
    // without it.
    Wipe(password);
    if (accepted)
    {
        return;
    }
    const WString text = u"Could not connect to LoginService (" +
                         NarrowToWide(connection->GetServiceAddressText()) +
                         u"), probably the server is down at the moment. please inform your "
                         u"service provider.";
    // Reached only when Login returned false; the text names the service address that was tried.
    connection->Abort(text);
}

void GUILogin::OnExit()
{
    QuitProgram();
}

void GUILogin::OnWebLink()
{
    ShellExecuteA(nullptr, "open", kWebAddress, nullptr, nullptr, SW_SHOWNORMAL);
}

void GUILogin::OnSettings()
{
    GUISETTINGS().Open(false);
}
