/*
 * Lists the profiles and runs the choosing, creating and deleting of them. The selection lives in
 * m_selection, a text widget whose name is the chosen id in decimal; Ok and Delete read it from
 * there. Opening the screen notes the active user's name in m_previousUserName, so that Cancel can
 * go back to it. Ok and Cancel both end in ActivateUser, which hides the screen, and when there is
 * neither a user nor an avatar they go through EnsureSomeUser first.
 */
#include "panels/menus/GuiUserManager.h"

#include "app/Application.h"
#include "app/options/Options.h"
#include "app/window/DisplaySettings.h"
#include "core/ErrorImpl.h"
#include "core/LanguageImpl.h"
#include "core/StringConvert.h"
#include "game/users/UserManager.h"
#include "gui/KeyCodes.h"
#include "gui/Manager.h"
#include "gui/dialogs/MessageBoxW.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/ScrollableContainer.h"
#include "gui/widgets/Text.h"
#include "park/ParkServices.h"
#include "park/online/UserManagerLink.h"
#include "park/ui/GuiManager.h"
#include "parkdata/AppGameObject.h"
#include "screens/GuiGlobals.h"
#include "screens/frontend/GuiMainMenu.h"
#include "screens/frontend/UserListRows.h"
#include "screens/widgets/ScreenWidgets.h"

using screens::FindRequired;

namespace {

constexpr char16_t kUserManagerSource[] = u"Source\\GuiUserManager";
// The answer CreateNewUser takes as "no dialog": it is filled in when there is no GuiManager, and
// the same number coming from the dialog itself is treated alike.
constexpr int32_t kDialogUnavailable = 12;

// Does nothing when the avatar id is 0, so callers need not check for an avatar first.
void RemoveActiveAvatar()
{
    // The avatar leaves the world without a sale or an undo record.
    if (const uint32_t id = PARKSERVICES().users->GetAvatarId(); id != 0)
    {
        AppGameObject::RemoveObject(id, false, 0, false);
    }
}

// An avatar counts even when the user list is empty, so a player who has one is not forced to
// create a profile.
bool HasUserOrAvatar()
{
    UserManagerLink& users = *PARKSERVICES().users;
    UserManagerLink::UserMap known;
    users.GetUsers(known);
    return users.GetAvatar() || !known.empty();
}

void LogNotCreated()
{
    ERRORLOG().At(kUserManagerSource, __LINE__).Debug(u"Could not create User.");
}

// Without a GuiManager the result is kNoButton, which callers that test for kOk read as a refusal.
int32_t UserBox(std::u16string_view caption, std::u16string_view text, int32_t button1,
                int32_t button2, int32_t button3)
{
    GuiManager* boxes = PARKSERVICES().gui;
    if (!boxes)
    {
        return gui::MessageBoxW::kNoButton;
    }
    return boxes->ShowMessageBox(caption, text, button1, button2, button3, u"", u"", u"",
                                 GuiUserManager::kLayer);
}

// Returns null when the layout lacks the button, which Init checks for all four together. A key of
// 0 means that the button has no keyboard shortcut.
gui::Button* BindRequiredButton(gui::Container& screen, std::u16string_view name,
                                gui::Handler onClick, int32_t key)
{
    auto* button = FindRequired<gui::Button>(screen, name, gui::WidgetKind::Button);
    if (button)
    {
        AdoptLayoutCaption(&screen, name, button);
        button->AddHandler(gui::EventOf(gui::GuiEvent::ButtonClicked), std::move(onClick));
        if (key != 0)
        {
            button->AddAcceptedKey(key);
        }
        screen.BringToFront(button);
    }
    return button;
}

} // namespace

GuiUserManager::GuiUserManager() : GuiAppContainer(kLayer) {}

GuiUserManager::~GuiUserManager() = default;

bool GuiUserManager::Init()
{
    m_selection = std::make_unique<gui::Text>();
    m_caption = FindRequired<gui::Text>(*this, u"captiontext", gui::WidgetKind::Text);
    m_list = FindRequired<gui::ScrollableContainer>(*this, u"scrollbar",
                                                    gui::WidgetKind::ScrollableContainer);
    if (!m_caption || !m_list)
    {
        return false;
    }
    m_caption->SetText(LANGUAGE().GetText(u"ChooseProfile"), true);
    BringToFront(m_caption);
    AddScrollBarToContainer(u"scroll_top", u"scroll_bottom", u"scroll_back", u"scroll_thumb",
                            m_list, this);
    BringToFront(m_list);
    m_ok = BindRequiredButton(
        *this, u"ok", [this] { OnOk(); }, gui::kKeyReturn);
    m_cancel = BindRequiredButton(
        *this, u"cancelbutton", [this] { OnCancel(); }, gui::kKeyEscape);
    m_delete = BindRequiredButton(
        *this, u"delete", [this] { OnDelete(); }, 0);
    m_newUser = BindRequiredButton(
        *this, u"newuser", [this] { OnNewUser(); }, 0);
    if (!m_ok || !m_cancel || !m_delete || !m_newUser)
    {
        return false;
    }
    // Nothing is selected yet. From here on the button follows the selection: SelectUser and
    // OnProfileClicked enable it, ClearSelection disables it.
    m_delete->SetEnabled(false);
    return true;
}

const WString& GuiUserManager::GetSelectedId() const
{
    // The function returns a reference, so the empty result must outlive the call; it is used
    // until Init has made m_selection.
    static const WString none;
    return m_selection ? m_selection->GetName() : none;
}

void GuiUserManager::OnShow()
{
    if (!IsLoaded())
    {
        return;
    }
    UserManagerLink& users = *PARKSERVICES().users;
    // Kept by name and not by id: if CreateNewUser replaces this profile with one of the same
    // name, the id changes but OnCancel still finds it.
    m_previousUserName = users.GetUserName(users.GetCurrentUserId());
    // RefreshList brings back whatever was selected when the screen was last open; SelectUser then
    // moves the selection to the active user.
    RefreshList();
    SelectUser(users.GetCurrentUserId());
    SetModal(true);
    GuiAppContainer::OnShow();
}

void GuiUserManager::FillProfileList()
{
    if (!IsLoaded())
    {
        return;
    }
    m_list->ScrollToTop();
    UserManagerLink::UserMap users;
    PARKSERVICES().users->GetUsers(users);
    LanguageImpl& language = LANGUAGE();
    language.SelectFolder(u"mainmenu");
    FillUserRows(*m_list, users, m_selection.get(), language.GetText(u"captionusername"),
                 [this](gui::Component* clicked) { OnProfileClicked(clicked); });
    m_list->UpdateScroll();
}

void GuiUserManager::RefreshList()
{
    if (!IsLoaded())
    {
        return;
    }
    // A copy, because ClearSelection blanks the name. SelectUser puts the id back only if the user
    // still exists: after user 3 is deleted, "3" is not restored and the delete button stays off.
    const WString selected = m_selection->GetName();
    FillProfileList();
    // Must come before SelectUser, which skips an id that is already selected and would then leave
    // the delete button as it was.
    ClearSelection();
    if (!selected.empty())
    {
        SelectUser(ParseUserId(selected));
    }
}

void GuiUserManager::SelectUser(uint32_t id)
{
    UserManagerLink::UserMap users;
    PARKSERVICES().users->GetUsers(users);
    // An unknown id leaves the present selection untouched.
    if (!IsLoaded() || users.find(id) == users.end())
    {
        return;
    }
    const WString idText = ToWString(id);
    if (m_selection->GetName() != idText)
    {
        m_selection->SetName(idText);
        m_delete->SetEnabled(true);
    }
}

void GuiUserManager::ClearSelection()
{
    if (IsLoaded())
    {
        m_selection->SetName(u"");
        m_delete->SetEnabled(false);
    }
}

// Each row's button carries the user's id as its name, in the same decimal text SelectUser writes,
// so the two ways of selecting can be compared directly.
void GuiUserManager::OnProfileClicked(gui::Component* button)
{
    if (IsLoaded() && button && m_selection->GetName() != button->GetName())
    {
        m_selection->SetName(button->GetName());
        m_delete->SetEnabled(true);
    }
}

bool GuiUserManager::EnsureSomeUser()
{
    // A cancelled, empty or disallowed name gives NotCreated and the question comes again; only
    // Stopped ends the loop early.
    while (!HasUserOrAvatar())
    {
        if (CreateNewUser() == NewUserResult::Stopped)
        {
            return false;
        }
    }
    return true;
}

// A notice with a single Ok button, so its answer is ignored.
void GuiUserManager::AskToSelectOrCreate()
{
    UserBox(u"captionselectorcreatoruser", u"textselectorcreateuser", gui::MessageBoxW::kNoButton,
            gui::MessageBoxW::kOk, gui::MessageBoxW::kNoButton);
}

void GuiUserManager::OnOk()
{
    if (!IsLoaded())
    {
        return;
    }
    if (m_selection->GetName().empty())
    {
        if (HasUserOrAvatar())
        {
            AskToSelectOrCreate();
        }
        else if (EnsureSomeUser())
        {
            // CreateNewUser has normally selected the new profile, so the second pass activates
            // it. It cannot recurse further: a user or avatar now exists, so with no selection it
            // shows the notice instead.
            OnOk();
        }
        return;
    }
    // Passing true replaces the avatar even if the chosen user is already the active one.
    ActivateUser(ParseUserId(m_selection->GetName()), true);
}

void GuiUserManager::OnCancel()
{
    if (!IsLoaded())
    {
        return;
    }
    // With no user at all there is nothing to go back to, so cancelling leads into creating one.
    if (!HasUserOrAvatar())
    {
        if (EnsureSomeUser())
        {
            OnOk();
        }
        return;
    }
    UserManagerLink& users = *PARKSERVICES().users;
    uint32_t id = 0;
    // The name is not found when, for instance, OnDelete has cleared it. User 0 is then the
    // fallback if it exists; otherwise the notice is shown and the screen stays open.
    if (!users.FindUserId(m_previousUserName, id))
    {
        UserManagerLink::UserMap known;
        users.GetUsers(known);
        id = 0;
        if (known.find(id) == known.end())
        {
            AskToSelectOrCreate();
            return;
        }
    }
    // Going back to the user who is still active keeps the avatar in the world; only a change of
    // user removes it.
    ActivateUser(id, id != users.GetCurrentUserId());
}

void GuiUserManager::ActivateUser(uint32_t id, bool replaceAvatar)
{
    UserManagerLink& users = *PARKSERVICES().users;
    if (replaceAvatar)
    {
        // The avatar goes while its own user is still the active one.
        RemoveActiveAvatar();
        users.SetActiveUserId(id);
    }
    // Loading the user reads its level lists afresh.
    users.LoadActiveUser();
    GUIMAINMENU().UpdateUserInfo();
    Hide();
}

void GuiUserManager::OnNewUser()
{
    // The result is not needed: CreateNewUser has already refreshed the list and selected the new
    // profile.
    CreateNewUser();
}

GuiUserManager::NewUserResult GuiUserManager::CreateNewUser()
{
    // With this option set, the "newgame" state takes over from the name dialog. Stopped keeps
    // EnsureSomeUser from asking again behind it.
    if (ParseFlag(OPTIONS().GetValue("CreateAvatarScene")))
    {
        Hide();
        if (Application* application = GetApplication())
        {
            application->RequestState("newgame", false);
        }
        return NewUserResult::Stopped;
    }
    GuiManager* boxes = PARKSERVICES().gui;
    WString name;
    const int32_t answer =
        boxes ? boxes->ShowTextEditDialog(name, u"captiontextusername", u"textusername",
                                          gui::MessageBoxW::kOk, gui::MessageBoxW::kNoButton,
                                          gui::MessageBoxW::kCancel, u"", u"", u"", kLayer)
              : kDialogUnavailable;
    if (answer == kDialogUnavailable)
    {
        return NewUserResult::Stopped;
    }
    if (answer != gui::MessageBoxW::kOk)
    {
        return NewUserResult::NotCreated;
    }
    if (name.empty())
    {
        LogNotCreated();
        return NewUserResult::NotCreated;
    }
    // The name becomes the profile's file name: refused before anything is deleted.
    if (!UserManager::IsAllowedUserName(name))
    {
        UserBox(u"captiondisallowedusername", u"textdisallowedusername",
                gui::MessageBoxW::kNoButton, gui::MessageBoxW::kOk, gui::MessageBoxW::kCancel);
        return NewUserResult::NotCreated;
    }
    UserManagerLink& users = *PARKSERVICES().users;
    uint32_t replacedId = 0;
    // The old id is noted now because both profiles carry the same name between CreateUser and
    // DeleteUser.
    const bool replaces = users.FindUserId(name, replacedId);
    if (replaces &&
        UserBox(u"captionuseralreadyexists", u"textuseralreadyexists", gui::MessageBoxW::kOk,
                gui::MessageBoxW::kNoButton, gui::MessageBoxW::kCancel) != gui::MessageBoxW::kOk)
    {
        return NewUserResult::NotCreated;
    }
    // Remembered so that a failed CreateUser can make this user active again and reload it after
    // its avatar was removed.
    const uint32_t previousActive = users.GetCurrentUserId();
    RemoveActiveAvatar();
    // The new profile is made before the old one goes, so a failure loses nothing.
    if (!users.CreateUser(name))
    {
        LogNotCreated();
        users.SetActiveUserId(previousActive);
        users.LoadActiveUser();
        return NewUserResult::NotCreated;
    }
    if (replaces)
    {
        users.DeleteUser(replacedId);
    }
    RefreshList();
    uint32_t createdId = 0;
    // Looked up after the replaced profile is gone, so the name can only lead to the new one.
    if (users.FindUserId(name, createdId))
    {
        SelectUser(createdId);
    }
    return NewUserResult::Created;
}

void GuiUserManager::OnDelete()
{
    if (!IsLoaded() || m_selection->GetName().empty())
    {
        return;
    }
    UserManagerLink& users = *PARKSERVICES().users;
    const uint32_t id = ParseUserId(m_selection->GetName());
    UserManagerLink::UserMap known;
    users.GetUsers(known);
    const auto found = known.find(id);
    if (found == known.end())
    {
        return;
    }
    // Forgotten so that Cancel does not try to return to a deleted profile.
    if (found->second == m_previousUserName)
    {
        m_previousUserName.clear();
    }
    // The active user's avatar must not stay in the world without its profile.
    if (id == users.GetCurrentUserId())
    {
        RemoveActiveAvatar();
    }
    users.DeleteUser(id);
    // The deleted id is no longer in the list, so this also clears the selection and disables the
    // delete button.
    RefreshList();
}
