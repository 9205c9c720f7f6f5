/*
 * Lets the user pick an avatar model and type a name before going on to the airport. Init binds
 * the widgets and reads the model list; m_index then selects the model that ShowAvatar creates in
 * the park. Stepping changes the index and shows the screen again, and at most one avatar is meant
 * to stand at a time, so the active one is removed before another is made or the screen is left.
 * Continue checks the name and asks about a duplicate before it switches the location.
 */
#include "screens/frontend/GuiAvatarCreate.h"

#include "app/events/EventSystem.h"
#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "core/files/PathHelpers.h"
#include "gui/CursorIds.h"
#include "gui/KeyCodes.h"
#include "gui/Manager.h"
#include "gui/dialogs/MessageBoxW.h"
#include "gui/style/RecordValues.h"
#include "gui/widgets/EditText.h"
#include "objects/DataRef.h"
#include "park/ParkServices.h"
#include "park/online/UserManagerLink.h"
#include "park/ui/GuiManager.h"
#include "parkdata/AppGameObject.h"
#include "screens/GameLocationLink.h"
#include "screens/ScreenServices.h"
#include "screens/widgets/ScreenWidgets.h"

using gui::MessageBoxW;
using screens::BindButton;

namespace {

constexpr char16_t kAvatarSource[] = u"Source\\GuiAvatarCreate";

// Characters the name field never inserts: the name becomes a user's file
// and folder name.
constexpr char16_t kNameRefusedChars[] = u"-\\/:";

int32_t AskAvatarBox(const char16_t* caption, const char16_t* text, int32_t button1,
                     int32_t button2, int32_t button3)
{
    GuiManager* boxes = PARKSERVICES().gui;
    // Without a GUI manager no box appears and the answer is kNoButton, so callers must not take
    // every return value for a click.
    if (!boxes)
    {
        return GuiManager::kNoButton;
    }
    return boxes->ShowMessageBox(caption, text, button1, button2, button3, u"", u"", u"",
                                 GuiAvatarCreate::kLayer);
}

// A name that would name no file of its own.
bool IsNameEmpty(const WString& name)
{
    // "." and ".." pass as text but mean the current and the parent folder in a path.
    return name.empty() || name == u"." || name == u"..";
}

void RemoveActiveAvatar()
{
    const uint32_t id = PARKSERVICES().users->GetAvatarId();
    // An id of 0 means that there is no active avatar to remove.
    if (id != 0)
    {
        AppGameObject::RemoveObject(id, false, 0, false);
    }
}

void ToMainMenu()
{
    // GameLocation reports a missing link itself, so the switch is simply left out here.
    if (GameLocationLink* game = SCREENSERVICES().GameLocation())
    {
        game->SetLocationState("mainmenu", WString());
    }
}

} // namespace

GuiAvatarCreate::GuiAvatarCreate() : GuiAppContainer(kLayer, 0.0f, 0.0f) {}

bool GuiAvatarCreate::Init()
{
    m_previous = BindButton(*this, u"previous", [this] { OnPrevious(); });
    m_next = BindButton(*this, u"next", [this] { OnNext(); });
    BindButton(*this, u"back", [this] { OnBack(); })->AddAcceptedKey(gui::kKeyEscape);
    BindButton(*this, u"continue", [this] { OnContinue(); })->AddAcceptedKey(gui::kKeyReturn);
    BindButton(*this, u"editname", [this] { OnEditName(); });
    m_name = screens::FindRequired<gui::EditText>(*this, u"avatarname", gui::WidgetKind::EditText);
    if (!m_name)
    {
        return false;
    }
    m_name->SetMaxLines(1);
    // Characters are registered one at a time, up to the terminating zero of the string.
    for (const char16_t* c = kNameRefusedChars; *c; ++c)
    {
        m_name->AddPassOnChar(*c);
    }
    m_name->SetDrawBackground(true);
    m_name->scrollHorizontally = false;
    SetTextColors(look.textColor, look.textShadowColor);
    ReadModels();
    return true;
}

void GuiAvatarCreate::ReadModels()
{
    DataRef record;
    // Without the record the model list stays empty, yet Init still succeeds; ShowAvatar then logs
    // that there is no avatar.
    if (!record.Set(u"avatar", u"."))
    {
        return;
    }
    STDvector<String> list;
    gui::ReadRecordValue(record, "avatarlist", list);
    for (const String& entry : list)
    {
        Model model;
        // Each entry is a path, split into the record's name and its folder; both are lowercased
        // before they are kept for CreateObject.
        SplitPath(model.record, NarrowToWide(entry), model.folder);
        model.record = ToLowerAscii(model.record);
        model.folder = ToLowerAscii(model.folder);
        m_models.push_back(std::move(model));
    }
}

void GuiAvatarCreate::OnShow()
{
    if (!IsLoaded())
    {
        return;
    }
    // The avatar is rebuilt even when the screen is already showing; only the container's own Show
    // is held back while it shows or hides.
    ShowAvatar();
    if (!IsShowing() && !IsHiding())
    {
        Container::Show();
    }
}

WString GuiAvatarCreate::GetAvatarName() const
{
    return m_name ? m_name->GetText() : WString();
}

void GuiAvatarCreate::ShowAvatar()
{
    if (!IsLoaded())
    {
        return;
    }
    gui::Manager::SelectCursor(gui::kCursorLoading, false);
    // The old avatar goes first, so it is lost even if creating the next one fails.
    RemoveActiveAvatar();
    GameObjectPtr avatar;
    if (m_index < m_models.size())
    {
        const Model& model = m_models[m_index];
        avatar = AppGameObject::CreateObject(model.record, model.folder, NiPoint3(0.0f, 0.0f, 0.0f),
                                             AppGameObject::kDefaultRotation, true, 0, 0, 0);
        m_previous->SetEnabled(true);
        m_next->SetEnabled(true);
    }
    if (!avatar)
    {
        ERRORLOG().At(kAvatarSource, __LINE__).Debug(u"Avatar could not be created!");
    }
    AppGameObject::SelectPortal(avatar, true, true, WString());
    m_name->autoDeselect = false;
    m_name->Select();
    // Each rebuild empties the field, so a name typed for the previous model does not carry over.
    m_name->SetText(u"");
    gui::Manager::SelectCursor(gui::kCursorStandard, false);
}

void GuiAvatarCreate::OnPrevious()
{
    // At index 0 nothing happens, which keeps the unsigned index from wrapping round.
    if (IsLoaded() && m_index > 0 && m_index < m_models.size())
    {
        --m_index;
        Show();
    }
}

void GuiAvatarCreate::OnNext()
{
    // Adding to the index avoids size() - 1, which would wrap for an empty list: 0 + 1 < 0 is
    // simply false. With three models the last step is from 1 to 2.
    if (IsLoaded() && m_index + 1 < m_models.size())
    {
        ++m_index;
        Show();
    }
}

void GuiAvatarCreate::OnBack()
{
    if (!IsLoaded())
    {
        return;
    }
    gui::Manager::SelectCursor(gui::kCursorLoading, false);
    // The avatar is removed and the screen hidden before the location changes, so neither is
    // carried into the main menu.
    RemoveActiveAvatar();
    Hide();
    ToMainMenu();
    gui::Manager::SelectCursor(gui::kCursorStandard, false);
}

void GuiAvatarCreate::OnEditName()
{
    if (!IsLoaded() || !m_name)
    {
        return;
    }
    m_name->SetText(u"");
    m_name->SetCursor(0);
    m_name->RefreshLayout();
    m_name->Select();
}

void GuiAvatarCreate::OnContinue()
{
    if (!IsLoaded())
    {
        return;
    }
    const WString name = GetAvatarName();
    if (IsNameEmpty(name))
    {
        AskAvatarBox(u"labelnoname", u"textnoname", MessageBoxW::kNoButton, MessageBoxW::kOk,
                     MessageBoxW::kNoButton);
        return;
    }
    UserManagerLink& users = *PARKSERVICES().users;
    UserManagerLink::UserMap known;
    users.GetUsers(known);
    // The map's values are the user names; the comparison is exact, so names that differ only in
    // case count as different.
    const bool taken = std::any_of(known.begin(), known.end(),
                                   [&](const auto& user) { return user.second == name; });
    // The order matters: the box opens only for a taken name outside a replay, so a replay never
    // waits for an answer. Only No stops here; Yes goes on with the duplicate name.
    if (taken && !EVENTSYSTEM().IsReplaying() &&
        AskAvatarBox(u"labelnamealreadyused", u"textnamealreadyused", MessageBoxW::kYes,
                     MessageBoxW::kNoButton, MessageBoxW::kNo) == MessageBoxW::kNo)
    {
        return;
    }
    gui::Manager::SelectCursor(gui::kCursorLoading, false);
    // Without an avatar the location stays as it is, and the cursor is still set back below.
    if (users.GetAvatar())
    {
        if (GameLocationLink* game = SCREENSERVICES().GameLocation())
        {
            game->SetLocationState("airport", WString());
        }
    }
    gui::Manager::SelectCursor(gui::kCursorStandard, false);
}
