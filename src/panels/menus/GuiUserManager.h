#pragma once
// The profile chooser on the layer "usermanager": lists the users, makes the
// chosen one the active user, creates profiles from a typed name and deletes
// them. Leaving it needs an active user (Ok or Cancel) or the avatar scene.

#include "gui/WidgetsFwd.h"
#include "screens/GuiAppContainer.h"
#include "screens/ScreenSingleton.h"

#include <memory>

class GuiUserManager final : public GuiAppContainer
{
public:
    static constexpr char16_t kLayer[] = u"usermanager";

    GuiUserManager();
    ~GuiUserManager() override;

    bool Init() override;
    void OnShow() override;

    void OnOk();
    void OnCancel();
    void OnNewUser();
    void OnDelete();
    void OnProfileClicked(gui::Component* button);

    void FillProfileList();
    void RefreshList();
    void SelectUser(uint32_t id);
    void ClearSelection();

    // The selected user's id as decimal text; empty for none.
    const WString& GetSelectedId() const;
    gui::Button* GetDeleteButton() const { return m_delete; }

private:
    enum class NewUserResult
    {
        Created,
        NotCreated,
        // The avatar scene took over, or the name dialog could not be shown.
        Stopped
    };
    NewUserResult CreateNewUser();
    // Without any user or avatar, asks for new users until one exists; false when that stopped.
    bool EnsureSomeUser();
    // Loads the user as the active one, returns to the main menu's user line and closes.
    void ActivateUser(uint32_t id, bool replaceAvatar);
    void AskToSelectOrCreate();

    gui::Button* m_ok = nullptr;
    gui::Button* m_cancel = nullptr;
    gui::Button* m_newUser = nullptr;
    gui::Button* m_delete = nullptr;
    gui::Text* m_caption = nullptr;
    gui::ScrollableContainer* m_list = nullptr;
    std::unique_ptr<gui::Text> m_selection;
    WString m_previousUserName;
};

inline GuiUserManager& GUIUSERMANAGER()
{
    return ScreenSingleton<GuiUserManager>();
}
