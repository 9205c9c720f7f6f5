#pragma once
// The online client's login: a user name and a password typed in (Tab moves
// between the two fields) and sent to the connection manager, plus leaving
// the program, the project's web site and the settings. The password the
// settings file stored is handed to the masked field and kept nowhere else.

#include "core/Strings.h"
#include "gui/WidgetsFwd.h"
#include "screens/GuiAppContainer.h"
#include "screens/ScreenSingleton.h"

class GUILogin final : public GuiAppContainer
{
public:
    static constexpr char16_t kLayer[] = u"login";
    // The project's web site, opened by the web-link button.
    static constexpr char kWebAddress[] = "tolvenar.example.org";

    GUILogin();
    ~GUILogin() override;

    bool Init() override;
    void OnLogin();
    void OnExit();
    void OnWebLink();
    void OnSettings();
    void OnShown();
    void OnTab();

    // The settings file's name and password, read into the fields by Init.
    void SetStoredUserName(const String& name) { m_storedUserName = name; }
    // Taken over, so no copy of the password stays with the caller.
    void SetStoredPassword(String password);
    bool HasStoredPassword() const { return !m_storedPassword.empty(); }

    gui::EditText* GetUserNameField() const { return m_userNameField; }
    gui::EditText* GetPasswordField() const { return m_passwordField; }

private:
    void ClearStoredPassword();

    gui::EditText* m_userNameField = nullptr;
    gui::EditText* m_passwordField = nullptr;
    String m_storedUserName;
    String m_storedPassword;
};

inline GUILogin& GUILOGIN()
{
    return ScreenSingleton<GUILogin>();
}
