#pragma once
// The accessor shape of the screens: created on first use, entered in the
// singleton registry, and put under the GUI manager's root, which does not
// own it (the registry deletes it at exit).

#include "core/Singleton.h"
#include "gui/Manager.h"

template <typename Screen> Screen& ScreenSingleton()
{
    const bool created = !Singleton<Screen>::Exists();
    Screen& screen = Singleton<Screen>::Instance();
    if (created)
    {
        screen.SetAutoDelete(false);
        screen.SetParent(&gui::GUIMANAGER(), true, true, true, true);
    }
    return screen;
}
