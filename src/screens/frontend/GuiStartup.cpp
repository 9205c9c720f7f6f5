/*
 * Walks a fixed table of screens at game start, loading each layer now or registering it for
 * later, and hides the in-game screens on request. InitGui and HideAllScreens both name screens by
 * accessor strings, which ScreenByAccessor looks up first among this area's singletons and then in
 * the ScreenServices slots. The start mode decides which rows are skipped and where the walk ends.
 * The icons must be set up before the first screen loads, and the modal background follows only
 * when the walk reaches the end of the table.
 */
#include "screens/frontend/GuiStartup.h"

#include "core/ErrorImpl.h"
#include "gui/Manager.h"
#include "quest/QuestServices.h"
#include "quest/ShopLink.h"
#include "screens/GameIcons.h"
#include "screens/GuiAppContainer.h"
#include "screens/GuiInstructionPanel.h"
#include "screens/GuiNotice.h"
#include "screens/ScreenServices.h"
#include "screens/ScreenSingleton.h"
#include "screens/frontend/GUILogin.h"
#include "screens/frontend/GuiAvatarCreate.h"
#include "screens/frontend/GuiAvatarSelection.h"
#include "screens/frontend/GuiCredits.h"
#include "screens/frontend/GuiGallery.h"
#include "screens/frontend/GuiMainMenu.h"
#include "screens/frontend/GuiPictureView.h"
#include "screens/maps/GuiMapSelection.h"
#include "screens/settings/GuiColorSetting.h"
#include "screens/settings/GuiGlossary.h"
#include "screens/settings/GuiSettings.h"
#include "screens/widgets/GuiMouseGestures.h"

#include <memory>

namespace {

constexpr char16_t kStartupSource[] = u"Source\\GuiGlobals";

// Deferred registers a layer for later, LoadNow loads it at once, and ClientOnly loads it at once
// but only in client mode. The two Stop steps carry no screen; they end the whole walk in their
// mode, so their place in the table matters as much as their presence.
enum class Step
{
    Deferred,
    LoadNow,
    ClientOnly,
    StopInServerMode,
    StopInClientMode,
};

// One step of the start-up: a screen by its accessor name, how it loads and
// the entry its failure to load writes.
struct StartupRow
{
    Step step;
    const char* accessor;
    const char* failure;
};

// Taking the accessor as a template argument gives each screen a plain function of the one
// signature that the table stores. The accessor runs when get is called, not when the table is
// built.
template <auto Accessor> GuiAppContainer* Own()
{
    return &Accessor();
}

// The screens of this area, reached through their accessors; the screens of
// later areas come from their ScreenServices slots.
struct OwnScreen
{
    const char* accessor;
    GuiAppContainer* (*get)();
};
// A name without a row here is looked up in ScreenServices instead, so a screen that this area
// owns needs its row to be found directly.
constexpr OwnScreen kOwnScreens[] = {
    {"GUINOTICE", &Own<&ScreenSingleton<GuiNotice>>},
    {"GUICREDITS", &Own<GUICREDITS>},
    {"GUIINSTRUCTIONPANEL", &Own<GUIINSTRUCTIONPANEL>},
    {"GUIMOUSEGESTURES", &Own<&ScreenSingleton<GuiMouseGestures>>},
    {"GUILOGIN", &Own<GUILOGIN>},
    {"GUISETTINGS", &Own<GUISETTINGS>},
    {"GUIMAINMENU", &Own<GUIMAINMENU>},
    {"GUIAVATARCREATE", &Own<GUIAVATARCREATE>},
    {"GUIGALLERY", &Own<GUIGALLERY>},
    {"GUIPICTUREVIEW", &Own<GUIPICTUREVIEW>},
    {"GUICOLORSETTING", &Own<GUICOLORSETTING>},
    {"GUIMAPSELECTION", &Own<GUIMAPSELECTION>},
    {"GUIAVATARSELECTION", &Own<GUIAVATARSELECTION>},
    {"GUIGLOSSARY", &Own<GUIGLOSSARY>},
};

// The screens in start-up order. Rows for the screens of this area that are
// not built yet join the table as they arrive.
constexpr StartupRow kStartupRows[] = {
    {Step::Deferred, "GUINOTICE", nullptr},
    {Step::StopInServerMode, nullptr, nullptr},
    {Step::ClientOnly, "GUILOGIN", "Init GUILOGIN failed!"},
    {Step::ClientOnly, "GUICHAT", "Init GUICHAT failed!"},
    {Step::ClientOnly, "GUIFRONTMENUMMO", "Init GUIFRONTMENUMMO failed!"},
    {Step::Deferred, "GUICOMMAND", nullptr},
    {Step::Deferred, "GUIPIEMENU", nullptr},
    {Step::Deferred, "GUIDEPOSIT", nullptr},
    {Step::Deferred, "GUIFRONTEND", nullptr},
    {Step::Deferred, "GUIFRONTMENU", nullptr},
    {Step::Deferred, "GUIACHIEVEMENTMENU", nullptr},
    {Step::Deferred, "GUICUSTOMIZE", nullptr},
    {Step::Deferred, "GUICOLORSETTING", nullptr},
    {Step::Deferred, "GUIANIMALLIST", nullptr},
    {Step::Deferred, "GUIPLANTLIST", nullptr},
    {Step::Deferred, "GUIFACILITYLIST", nullptr},
    {Step::Deferred, "GUIVISITORLIST", nullptr},
    {Step::Deferred, "GUISTAFFLIST", nullptr},
    {Step::Deferred, "GUIGOODS", nullptr},
    {Step::Deferred, "GUIUPGRADES", nullptr},
    {Step::Deferred, "GUISKILLS", nullptr},
    {Step::Deferred, "GUIAVATARSTATUSQUESTLIST", nullptr},
    {Step::LoadNow, "GUIINSTRUCTIONPANEL", "Init GUIINSTRUCTIONPANEL failed!"},
    {Step::Deferred, "GUISTATISTICS", nullptr},
    {Step::LoadNow, "GUISETTINGS", "Init GUISETTINGS failed!"},
    {Step::StopInClientMode, nullptr, nullptr},
    {Step::Deferred, "GUIMAINMENU", nullptr},
    {Step::Deferred, "GUIAVATARCREATE", nullptr},
    {Step::Deferred, "GUIAVATARSELECTION", nullptr},
    {Step::Deferred, "GUIUSERMANAGER", nullptr},
    {Step::Deferred, "GUIGALLERY", nullptr},
    {Step::Deferred, "GUIPICTUREVIEW", nullptr},
    {Step::Deferred, "GUICREDITS", nullptr},
    {Step::Deferred, "GUIMOUSEGESTURES", nullptr},
    {Step::Deferred, "GUIGLOSSARY", nullptr},
    {Step::Deferred, "GUIFRONTENDBUILDOPTIONS", nullptr},
    {Step::Deferred, "GUIFRONTMENUBUILDOPTIONS", nullptr},
    {Step::Deferred, "GUIBUILDOPTIONS", nullptr},
    {Step::Deferred, "GUIBUILDOPTIONSSUB", nullptr},
    {Step::Deferred, "GUIINGAMEOPTIONS", nullptr},
    {Step::Deferred, "GUIMAPSELECTION", nullptr},
    {Step::Deferred, "GUICAMPAIGNMENU", nullptr},
    {Step::Deferred, "GUIOBJECTINFO", nullptr},
    {Step::Deferred, "GUITRADESHOPINFO", nullptr},
    {Step::Deferred, "GUINEWSMENU", nullptr},
    {Step::Deferred, "GUINEWSLIST", nullptr},
    {Step::Deferred, "GUIHELPMENU", nullptr},
};

// The screens HideAllScreens hides, alphabetical by class; the shop closes through its own
// operation. The trade shop bar is the park's too: left open it would stay drawn over the
// menus a state change leads to.
constexpr const char* kHiddenScreens[] = {
    "GUIACHIEVEMENTMENU",
    "GUIANIMALLIST",
    "GUIANIMALSTATUS",
    "GUIAVATARSTATUS",
    "GUIAVATARSTATUSQUESTLIST",
    "GUIBUILDOPTIONS",
    "GUICHAT",
    "GUICOLORSETTING",
    "GUICOMMAND",
    "GUICUSTOMIZE",
    "GUIDEPOSIT",
    "GUIFACILITYLIST",
    "GUIFRONTEND",
    "GUIFRONTENDBUILDOPTIONS",
    "GUIFRONTMENU",
    "GUIFRONTMENUBUILDOPTIONS",
    "GUIFRONTMENUINVENTORY",
    "GUIFRONTMENUMMO",
    "GUIGALLERY",
    "GUIGOODS",
    "GUIHELPMENU",
    "GUIINGAMEOPTIONS",
    "GUIINSTRUCTIONPANEL",
    "GUIINVENTORY",
    "GUIMOUSEGESTURES",
    "GUINEEDSTATUS",
    "GUINEWSLIST",
    "GUINEWSMENU",
    "GUINOTICE",
    "GUIOBJECTINFO",
    "GUIPICTUREVIEW",
    "GUIPIEMENU",
    "GUIPLANTLIST",
    "GUISHOP",
    "GUISKILLS",
    "GUISTAFFLIST",
    "GUISTATISTICS",
    "GUITRADESHOP",
    "GUIUPGRADES",
    "GUIVISITORLIST",
};

// The manager owns its modal background. It covers the screen where it stands and
// only fades in and out: moving in from above, it would sweep over the screen.
void CreateModalBackground()
{
    // The argument false loads the layer at once instead of deferring it.
    auto background = std::make_unique<GuiAppContainer>(u"modalback", 0.0f, 0.0f);
    background->LoadLayer(false);
    if (gui::Manager* manager = gui::Manager::Find())
    {
        // release() hands the background to the manager. Without a manager the unique_ptr still
        // holds it and destroys it on return.
        manager->SetModalBackdrop(background.release());
    }
}

} // namespace

GuiAppContainer* ScreenByAccessor(std::string_view accessor)
{
    for (const OwnScreen& screen : kOwnScreens)
    {
        if (screen.accessor == accessor)
        {
            return screen.get();
        }
    }
    return SCREENSERVICES().Screen(accessor);
}

void InitGui(const GuiStartMode& mode)
{
    // Set before the first return, so the services know the mode even when no screen is set up.
    SCREENSERVICES().clientMode = mode.client;
    if (mode.startState == "dseditor")
    {
        return;
    }
    // Failing here ends the start-up with no screen loaded and no modal background.
    if (!InitGameIcons())
    {
        ERRORLOG().At(kStartupSource, __LINE__).Debug("Init game icons failed!");
        return;
    }
    for (const StartupRow& row : kStartupRows)
    {
        // In server mode the walk ends at the second row, after GUINOTICE alone. In client mode it
        // goes on through GUISETTINGS and ends before GUIMAINMENU. Both return from the function,
        // so the modal background is not created either.
        if ((row.step == Step::StopInServerMode && mode.server) ||
            (row.step == Step::StopInClientMode && mode.client))
        {
            return;
        }
        // A Stop row whose mode is not active arrives here with a null accessor and must be
        // skipped, because a string_view cannot be made from a null pointer. Outside client mode
        // this also passes over GUILOGIN, GUICHAT and GUIFRONTMENUMMO.
        if ((row.step == Step::ClientOnly && !mode.client) || !row.accessor)
        {
            continue;
        }
        GuiAppContainer* screen = ScreenByAccessor(row.accessor);
        // A screen that cannot be found does not stop the start-up; the rows after it are still
        // handled.
        if (!screen)
        {
            continue;
        }
        // ClientOnly rows count as not deferred, so they load at once just as LoadNow rows do.
        const bool deferred = row.step == Step::Deferred;
        // A failed load is logged only for rows with a failure text, and the walk goes on either
        // way.
        if (!screen->LoadLayer(deferred) && row.failure)
        {
            ERRORLOG().At(kStartupSource, __LINE__).Debug(row.failure);
        }
        // The string_view makes this a comparison of characters; == on two plain char pointers
        // would compare addresses.
        if (std::string_view(row.accessor) == "GUIPIEMENU")
        {
            GuiAppContainer::SetFrontScreen(screen);
        }
    }
    CreateModalBackground();
}

void HideAllScreens()
{
    for (const char* accessor : kHiddenScreens)
    {
        // The shop is reached through the quest services and not through a screen pointer, so its
        // name must be caught before the lookup below. If the link is absent, that is reported and
        // the remaining screens are still hidden.
        if (std::string_view(accessor) == "GUISHOP")
        {
            if (ShopLink* shop = QUESTSERVICES().shop)
            {
                shop->Close(true);
            }
            else
            {
                SCREENSERVICES().ReportMissing("GUISHOP");
            }
        }
        else if (GuiAppContainer* screen = ScreenByAccessor(accessor))
        {
            // Nothing asks first whether the screen is showing or its layer has been loaded, so
            // each Hide has to cope with a screen that was only registered.
            screen->Hide();
        }
    }
}
