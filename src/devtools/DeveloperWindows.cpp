/*
 * Switches the folder browser, the object browser and the object editor as one group.
 */
#include "devtools/DeveloperWindows.h"

#include "devtools/BrowserFolder.h"
#include "devtools/BrowserObject.h"
#include "devtools/EditObject.h"

#include <algorithm>
#include <array>

void DeveloperWindows::ToggleWindows()
{
    const std::array<gui::Container*, 3> windows = {
        &gui::GUIBROWSERFOLDER(), &gui::GUIBROWSEROBJECT(), &gui::GUIEDITOBJECT()};
    // One shown window is enough to hide all three, so a mixed state ends with everything hidden
    // and the next toggle shows them together.
    const bool anyShown = std::any_of(windows.begin(), windows.end(),
                                      [](gui::Container* window) { return window->IsShown(); });
    for (gui::Container* window : windows)
    {
        if (anyShown)
        {
            window->Hide();
        }
        else
        {
            window->Show();
        }
    }
}
