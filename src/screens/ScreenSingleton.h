#pragma once
// The accessor shape of the screens: created on first use, entered in the
// singleton registry, and put under the GUI manager's root when one runs; the
// root does not own it (the registry deletes it at exit).

#include "core/Singleton.h"
#include "gui/Manager.h"

template <typename Screen> Screen& ScreenSingleton()
{
    const bool created = !Singleton<Screen>::Exists();
    Screen& screen = Singleton<Screen>::Instance();
    if (created)
    {
        screen.SetAutoDelete(false);
        screen.SetParent(gui::Manager::Find(), true, true, true, true);
    }
    return screen;
}
