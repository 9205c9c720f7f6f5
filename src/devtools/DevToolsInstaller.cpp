/*
 * Registers the performance statistics and the developer windows with the service installer and
 * hands the game its links to them. The services get start, stop and device-reset callbacks, while
 * the links are plain pointers and a callback stored in the shared service structures. Game code
 * thus reaches the tools through those structures.
 */
#include "devtools/DevToolsInstaller.h"

#include "app/FrameServices.h"
#include "app/services/ServiceInstaller.h"
#include "core/Singleton.h"
#include "devtools/BrowserFolder.h"
#include "devtools/BrowserObject.h"
#include "devtools/CPerformanceStatistics.h"
#include "devtools/DeveloperBrowsers.h"
#include "devtools/DeveloperStates.h"
#include "devtools/DeveloperWindows.h"
#include "devtools/EditObject.h"
#include "game/links/GameServices.h"
#include "screens/GuiAppObjectBrowser.h"
#include "screens/ScreenServices.h"

void DevToolsInstaller::Install()
{
    ServiceInstaller::Install(
        "PERFORMANCESTATISTICS", [] { return PERFORMANCESTATISTICS().Initialize(); },
        [] { PERFORMANCESTATISTICS().Release(); },
        [](bool before) {
            if (before)
            {
                PERFORMANCESTATISTICS().OnDeviceLost();
            }
            else
            {
                PERFORMANCESTATISTICS().OnDeviceReset();
            }
            return true;
        });
    ServiceInstaller::Install(
        "GUIBROWSERFOLDER", [] { return gui::GUIBROWSERFOLDER().Create(); }, nullptr);
    ServiceInstaller::Install(
        "GUIBROWSEROBJECT", [] { return gui::GUIBROWSEROBJECT().Create(); }, nullptr);
    ServiceInstaller::Install(
        "GUIEDITOBJECT", [] { return gui::GUIEDITOBJECT().Create(); }, nullptr);
    DEVTOOLSERVICES().editor = &gui::GUIEDITOBJECT();
    // Static because the service structure keeps only the address; a plain local would be gone
    // when Install returns. The browsers and states below follow the same rule.
    static DeveloperWindows windows;
    FRAMESERVICES().developerTools = &windows;
    static DeveloperBrowsers browsers;
    SCREENSERVICES().developerBrowser = &browsers;
    // The object browser follows the park's selection.
    GAMESERVICES().objectBrowser = &Singleton<GuiAppObjectBrowser>::Instance();
    // The debug, performance-test and DS editor states.
    static DeveloperStates states;
    GAMESERVICES().developer = &states;
    FRAMESERVICES().writeReports = [](const WString& folder, bool memory) {
        CPerformanceStatistics& statistics = PERFORMANCESTATISTICS();
        WString status;
        // Update runs first so that the report shows current figures. The folder must end in a
        // separator, since the file name is appended directly.
        statistics.Update(status);
        statistics.DumpStatistics(folder + u"statistics.log");
        if (memory)
        {
            statistics.DumpMemory(folder + u"memory.log");
        }
    };
}
