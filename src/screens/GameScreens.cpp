/*
 * Turns each screen request of the game's states into a lookup by accessor name, then shows, hides
 * or tests the screen that was found. Inventory, notices and the two slot calls go through links
 * that may be unset, in which case the request does nothing beyond, for some of them, a log entry.
 * The main menu, the credits and the avatar creation are reached through their own accessors
 * without a lookup. Dialogs go through the GUI manager and return a fixed answer when there is
 * none.
 */
#include "screens/GameScreens.h"

#include "core/StringConvert.h"
#include "gui/Manager.h"
#include "gui/dialogs/MessageBoxW.h"
#include "gui/widgets/LoadBar.h"
#include "park/ParkServices.h"
#include "park/ui/GuiInventoryLink.h"
#include "park/ui/NoticeData.h"
#include "park/ui/NoticeLink.h"
#include "screens/ScreenServices.h"
#include "screens/frontend/GuiAvatarCreate.h"
#include "screens/frontend/GuiCredits.h"
#include "screens/frontend/GuiMainMenu.h"
#include "screens/frontend/GuiStartup.h"

#include <algorithm>

namespace {

// A message box of the three buttons, its texts looked up in the section
// (none for texts shown as given); no button without a GUI.
int32_t ShowMessageBoxIn(std::u16string_view section, std::u16string_view caption,
                         std::u16string_view text, int32_t left, int32_t middle, int32_t right)
{
    gui::Manager* manager = gui::Manager::Find();
    if (!manager)
    {
        return gui::MessageBoxW::kNoButton;
    }
    return manager->ShowMessageBox(caption, text, left, middle, right, u"", u"", u"", section);
}

String AccessorOfClass(std::string_view className)
{
    String accessor(className);
    // Only the letters a to z are changed, so the result does not depend on the locale and other
    // characters pass through: "GuiFrontMenu" becomes "GUIFRONTMENU".
    std::transform(accessor.begin(), accessor.end(), accessor.begin(), [](char letter) {
        return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
    });
    return accessor;
}

// Runs the slot's operation, or logs once that nothing provides it.
template <typename Slot, typename... Arguments>
void CallSlot(const Slot& slot, std::string_view provider, Arguments... arguments)
{
    if (slot)
    {
        slot(arguments...);
    }
    else
    {
        SCREENSERVICES().ReportMissing(provider);
    }
}

GuiInventoryLink* InventoryScreen()
{
    GuiInventoryLink* inventory = PARKSERVICES().inventoryScreen;
    if (!inventory)
    {
        SCREENSERVICES().ReportMissing("GUIINVENTORY");
    }
    return inventory;
}

} // namespace

GuiAppContainer* GameScreens::FindScreen(std::string_view className)
{
    return ScreenByAccessor(AccessorOfClass(className));
}

void GameScreens::ShowFound(GuiAppContainer& screen)
{
    // A screen that is neither loaded nor deferred would ignore Show, because EnsureLoaded then
    // has nothing it may load. Registering it as deferred makes the Show below read the layer.
    if (!screen.IsLoaded() && !screen.IsDeferred())
    {
        screen.LoadLayer(true);
    }
    screen.Show();
}

void GameScreens::Toggle(std::string_view className)
{
    if (GuiAppContainer* screen = FindScreen(className))
    {
        if (screen->IsShown())
        {
            screen->Hide();
        }
        else
        {
            ShowFound(*screen);
        }
    }
}

void GameScreens::ShowScreen(std::string_view screen)
{
    if (GuiAppContainer* found = FindScreen(screen))
    {
        ShowFound(*found);
    }
}

void GameScreens::HideScreen(std::string_view screen)
{
    if (GuiAppContainer* found = FindScreen(screen))
    {
        found->Hide();
    }
}

bool GameScreens::IsScreenVisible(std::string_view screen) const
{
    const GuiAppContainer* found = FindScreen(screen);
    // An unknown name answers false, just like a hidden screen.
    return found && found->IsShown();
}

void GameScreens::CloseAllScreens()
{
    HideAllScreens();
}

void GameScreens::RefreshInventory()
{
    if (GuiInventoryLink* inventory = InventoryScreen())
    {
        inventory->Refresh();
    }
}

void GameScreens::ResetInventorySelection()
{
    CallSlot(SCREENSERVICES().resetInventorySelection, "GUIINVENTORY");
}

void GameScreens::ShowInventoryPage(int32_t page)
{
    if (GuiInventoryLink* inventory = InventoryScreen())
    {
        inventory->ShowCategory(page);
    }
}

void GameScreens::RefreshFrontMenuInventory()
{
    CallSlot(SCREENSERVICES().refreshFrontMenuInventory, "GUIFRONTMENUINVENTORY");
}

void GameScreens::ToggleFacilityList()
{
    Toggle("GuiFacilityList");
}

void GameScreens::BringFrontMenuToFront()
{
    if (GuiAppContainer* menu = FindScreen("GuiFrontMenu"))
    {
        // Only the drawing order changes here; the menu is neither loaded nor shown.
        gui::Manager::BringToFrontOfRoot(menu);
    }
}

void GameScreens::ClearNotices()
{
    // Unlike a missing inventory, a missing notices link is passed over without a log entry.
    if (NoticeLink* notices = PARKSERVICES().notices)
    {
        notices->ClearNotices();
    }
}

void GameScreens::ShowNotice(std::u16string_view key)
{
    if (NoticeLink* notices = PARKSERVICES().notices)
    {
        notices->ShowNotice(NoticeData(WideToNarrow(WString(key))));
    }
}

void GameScreens::RefreshMainMenu()
{
    GUIMAINMENU().UpdateUserInfo();
}

void GameScreens::SetMenuWithoutLocation(bool withoutLocation)
{
    // The main menu and the credits take the same flag, so both agree on whether there is a
    // location behind them.
    GUIMAINMENU().SetShowBackScreen(withoutLocation);
    GUICREDITS().showBackground = withoutLocation;
}

void GameScreens::BringLoadBarToFront()
{
    if (gui::Manager* manager = gui::Manager::Find())
    {
        manager->BringToFront(manager->GetLoadBar());
    }
}

void GameScreens::SetAvatarCreateEntry(int32_t index)
{
    // A negative index becomes 0 before the cast; -1 would otherwise turn into 4294967295.
    GUIAVATARCREATE().SetCurrentIndex(static_cast<uint32_t>(std::max(index, 0)));
}

WString GameScreens::GetAvatarCreateName() const
{
    return GUIAVATARCREATE().GetAvatarName();
}

int32_t GameScreens::ShowTextEditDialog(std::u16string_view section, std::u16string_view captionKey,
                                        std::u16string_view textKey, int32_t kind, WString& text)
{
    gui::Manager* manager = gui::Manager::Find();
    if (!manager)
    {
        return kDialogCancelled;
    }
    // The answer is compared with kOk alone, so the button given by the kind also ends as
    // kDialogCancelled unless its code is kOk itself.
    const int32_t answer =
        manager->ShowTextEditDialog(text, captionKey, textKey, gui::MessageBoxW::kOk, kind,
                                    gui::MessageBoxW::kCancel, u"", u"", u"", section);
    // A dialog closed without Ok, or answered unattended, counts as cancelled:
    // the callers ask again on any other answer.
    return answer == gui::MessageBoxW::kOk ? answer : kDialogCancelled;
}

int32_t GameScreens::ShowMessageBox(std::u16string_view caption, std::u16string_view text,
                                    int32_t left, int32_t middle, int32_t right)
{
    // The no-translation section is what keeps these texts from being looked up as keys;
    // ShowMessageBoxKeys differs only in naming a real section.
    return ShowMessageBoxIn(gui::MessageBoxW::kNoTranslation, caption, text, left, middle, right);
}

int32_t GameScreens::ShowMessageBoxKeys(std::u16string_view captionKey, std::u16string_view textKey,
                                        int32_t left, int32_t middle, int32_t right)
{
    // Both keys have to exist in the section "global", as the caller cannot choose another.
    return ShowMessageBoxIn(u"global", captionKey, textKey, left, middle, right);
}
