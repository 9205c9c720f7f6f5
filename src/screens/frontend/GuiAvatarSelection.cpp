/*
 * Lets the player pick, delete or continue a user while the picked user's avatar is shown in the
 * location. The selection lives in the name of one text holder that the rows are built with, and
 * both a row click and the automatic choice on showing end in Select. Select swaps the active user
 * and the avatar, and the later steps act on what it left: continue asks the user manager for the
 * avatar, delete parses the id from the holder. While the screen is not loaded, these steps return
 * early.
 */
#include "screens/frontend/GuiAvatarSelection.h"

#include "ai/controllers/StateMachine.h"
#include "core/LanguageImpl.h"
#include "core/StringConvert.h"
#include "gui/CursorIds.h"
#include "gui/KeyCodes.h"
#include "gui/Manager.h"
#include "gui/dialogs/MessageBoxW.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/ScrollableContainer.h"
#include "gui/widgets/Text.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/online/UserManagerLink.h"
#include "park/ui/GuiManager.h"
#include "parkdata/AppGameObject.h"
#include "screens/GameLocationLink.h"
#include "screens/ScreenServices.h"
#include "screens/frontend/UserListRows.h"
#include "screens/widgets/HighlightPresets.h"
#include "screens/widgets/ScreenWidgets.h"

#include <algorithm>

using screens::BindButton;

namespace {

// Acts on whichever avatar the user manager reports at the moment of the call, so callers run it
// before they change or delete the active user. An id of 0 means there is no avatar to remove.
void RemoveSelectedAvatar()
{
    const uint32_t id = PARKSERVICES().users->GetAvatarId();
    if (id != 0)
    {
        AppGameObject::RemoveObject(id, false, 0, false);
    }
}

void SetVisibleIf(gui::Component* widget, bool visible)
{
    if (widget)
    {
        widget->SetVisible(visible);
    }
}

} // namespace

GuiAvatarSelection::GuiAvatarSelection() : GuiAppContainer(kLayer) {}

GuiAvatarSelection::~GuiAvatarSelection() = default;

bool GuiAvatarSelection::Init()
{
    m_selection = std::make_unique<gui::Text>();
    BindButton(*this, u"back", [this] { OnBack(); })->AddAcceptedKey(gui::kKeyEscape);
    m_continue = BindButton(*this, u"continue_with_selected_avatar", [this] { OnContinue(); });
    m_continue->AddAcceptedKey(gui::kKeyReturn);
    m_delete = BindButton(*this, u"delete", [this] { OnDelete(); });
    m_delete->AddAcceptedKey(gui::kKeyDelete);
    m_list = FindWidget<gui::ScrollableContainer>(this, u"scrolltext",
                                                  gui::WidgetKind::ScrollableContainer);
    // The list's scroll bar (AddScrollBarToContainer from "scroll_top", "scroll_bottom",
    // "scroll_thumb" and "scroll_back") attaches here.
    m_listBack = screens::FindRequired<gui::Picture>(*this, u"avatarselectionback",
                                                     gui::WidgetKind::Picture);
    m_listCaption = screens::FindRequired<gui::Text>(*this, u"captionname", gui::WidgetKind::Text);
    return true;
}

// Before Init there is no holder, so a static empty string backs the returned reference.
const WString& GuiAvatarSelection::GetSelectedId() const
{
    static const WString none;
    return m_selection ? m_selection->GetName() : none;
}

void GuiAvatarSelection::OnShow()
{
    if (!IsLoaded())
    {
        return;
    }
    // The folder is scanned before the list is built, so a profile added on disk is listed.
    UserManagerLink& users = *PARKSERVICES().users;
    const uint32_t newest = users.FindNewestUser();
    BuildList();
    // Select ignores an id that is already selected. Were user 3 still selected from the last
    // showing and also the newest, SelectUser(3) would return at once and load no avatar; clearing
    // first forces the full load.
    ClearSelection();
    UserManagerLink::UserMap known;
    users.GetUsers(known);
    if (!known.empty())
    {
        SelectUser(newest);
    }
    Container::Show();
    ShowImmediately();
}

void GuiAvatarSelection::OnHide()
{
    Container::Hide();
    HideImmediately();
}

void GuiAvatarSelection::BuildList()
{
    if (!IsLoaded())
    {
        return;
    }
    LanguageImpl& language = LANGUAGE();
    language.SelectFolder(kLayer);
    UserManagerLink::UserMap users;
    PARKSERVICES().users->GetUsers(users);
    FillUserRows(*m_list, users, m_selection.get(), language.GetText(u"avatar"),
                 [this](gui::Component* clicked) { SelectRow(clicked); });
    const bool any = !users.empty();
    // With no users the list, its back, its caption and the delete button disappear together. The
    // casts give the braced list a single element type.
    for (gui::Component* widget :
         {static_cast<gui::Component*>(m_list), static_cast<gui::Component*>(m_listBack),
          static_cast<gui::Component*>(m_listCaption), static_cast<gui::Component*>(m_delete)})
    {
        SetVisibleIf(widget, any);
    }
}

void GuiAvatarSelection::ClearSelection()
{
    if (!IsLoaded())
    {
        return;
    }
    m_delete->SetEnabled(false);
    m_continue->SetEnabled(false);
    m_selection->SetName(u"");
}

void GuiAvatarSelection::SelectUser(uint32_t id)
{
    Select(ToWString(id), true);
}

// The row's name is the user id as text. A click leaves the guide's state alone, unlike
// SelectUser, which asks for the arrival state.
void GuiAvatarSelection::SelectRow(gui::Component* row)
{
    if (row)
    {
        Select(row->GetName(), false);
    }
}

void GuiAvatarSelection::Select(const WString& idText, bool setGuideState)
{
    if (!IsLoaded() || idText == m_selection->GetName())
    {
        return;
    }
    gui::Manager::SelectCursor(gui::kCursorLoading, false);
    m_selection->SetName(idText);
    m_delete->SetEnabled(true);
    m_continue->SetEnabled(true);
    // The old avatar has to go before the active user changes; after LoadActiveUser the user
    // manager could already report the new one, and that would be removed instead.
    RemoveSelectedAvatar();
    UserManagerLink& users = *PARKSERVICES().users;
    users.SetActiveUserId(ParseUserId(idText));
    users.LoadActiveUser();
    const GameObjectPtr avatar = users.GetAvatar();
    const GameObjectPtr guide = AppGameObject::ResolveGuideObject(avatar);
    AppGameObject::SelectPortal(guide, true, true, WString());
    // The resolved guide can be null or the avatar itself; only a separate guide object is sent to
    // the arrival state.
    if (setGuideState && guide && guide != avatar)
    {
        StateMachine::SetTargetState(guide, kGuideArrivalState);
    }
    gui::Manager::SelectCursor(gui::kCursorStandard, false);
}

void GuiAvatarSelection::OnBack()
{
    if (!IsLoaded())
    {
        return;
    }
    RemoveSelectedAvatar();
    if (GameLocationLink* game = SCREENSERVICES().GameLocation())
    {
        game->SetLocationState("mainmenu", WString());
    }
}

void GuiAvatarSelection::OnContinue()
{
    if (!IsLoaded())
    {
        return;
    }
    const GameObjectPtr avatar = PARKSERVICES().users->GetAvatar();
    // A missing avatar and a missing game link both end in a null game, so one test covers them.
    GameLocationLink* game = avatar ? SCREENSERVICES().GameLocation() : nullptr;
    if (!game)
    {
        return;
    }
    // An avatar without these variables passes on an empty state or location.
    const String state =
        avatar->HasVariable<String>(APPSTATE) ? avatar->GetVariable<String>(APPSTATE) : String();
    const WString location = avatar->HasVariable<WString>(APPLOCATION)
                                 ? avatar->GetVariable<WString>(APPLOCATION)
                                 : WString();
    game->SetLocationState(state, location);
}

void GuiAvatarSelection::OnDelete()
{
    if (!IsLoaded())
    {
        return;
    }
    GuiManager* boxes = PARKSERVICES().gui;
    if (!boxes)
    {
        return;
    }
    LANGUAGE().SelectFolder(kLayer);
    const int32_t answer = boxes->ShowMessageBox(
        u"captiondelete", u"textdelete", gui::MessageBoxW::kYes, gui::MessageBoxW::kNoButton,
        gui::MessageBoxW::kNo, u"", u"", u"", kLayer);
    if (answer != gui::MessageBoxW::kYes)
    {
        return;
    }
    gui::Manager::SelectCursor(gui::kCursorLoading, false);
    RemoveSelectedAvatar();
    // The id is read from the holder, so this has to come before ClearSelection empties it. No
    // other user is picked afterwards: delete and continue stay disabled until the next selection.
    PARKSERVICES().users->DeleteUser(ParseUserId(m_selection->GetName()));
    ClearSelection();
    BuildList();
    gui::Manager::SelectCursor(gui::kCursorStandard, false);
}
