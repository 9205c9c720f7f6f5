#pragma once
// The base of a dialog class T made from the program's resource T::kResource:
// it creates the window with T's dialog procedure.

#include "editor/CDialog.h"

template <typename T> class ResourceDialog : public CDialog
{
protected:
    HWND Create(HINSTANCE instance) override
    {
        return CreateFromResource<T>(instance, T::kResource);
    }
};
