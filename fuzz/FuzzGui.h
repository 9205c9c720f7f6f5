#pragma once
// The GUI manager of a layout target. Make it before the services, so that it
// goes after them at exit: the screens' pictures hold rectangles of its pool
// until they are destroyed.

#include "gui/Manager.h"
#include "park/ParkServices.h"

namespace fuzzing {

// Initialises the manager at 800 x 600 and installs it in the park services as
// the program installs its own; true, for a static flag that runs it once.
inline bool InstallGui(gui::Manager& manager)
{
    manager.Initialize("Verdana", 0, 800, 600);
    PARKSERVICES().gui = &manager;
    return true;
}

} // namespace fuzzing
