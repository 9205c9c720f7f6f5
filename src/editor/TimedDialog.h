#pragma once
// The base of a resource dialog that follows the game on its timer T::kTimer,
// which the dialog starts when its window opens: each tick shows the game's
// state anew, and closing or destroying the window stops the timer.

#include "editor/ResourceDialog.h"

template <typename T> class TimedDialog : public ResourceDialog<T>
{
protected:
    virtual void Tick() = 0;
    // A dialog with more to undo when it goes adds that to the timer's end.
    virtual void Stop() { KillTimer(this->GetWindow(), T::kTimer); }

    int OnDestroy(WPARAM, LPARAM) override
    {
        Stop();
        return 1;
    }
    int OnClose(WPARAM, LPARAM) override
    {
        Stop();
        return 1;
    }
    int OnTimer(WPARAM, LPARAM) override
    {
        Tick();
        return 1;
    }
};
