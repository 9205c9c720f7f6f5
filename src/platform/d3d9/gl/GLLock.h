#pragma once
// The lock of a GL resource's memory copy: at most one at a time, with the flags it was taken
// with, so that the unlock knows whether the memory may have changed and goes to GL.

#include "platform/d3d9/D3D9Types.h"

class GLLock
{
public:
    bool IsLocked() const { return m_bLocked; }

    // Marks the copy locked; the caller has checked that it was not.
    void Take(DWORD flags)
    {
        m_bLocked = true;
        m_uiFlags = flags;
    }

    // Ends the lock and calls write when the copy may have changed (the lock was not
    // read-only); D3DERR_INVALIDCALL without a lock.
    template <typename Write> HRESULT Release(Write write)
    {
        if (!m_bLocked)
        {
            return D3DERR_INVALIDCALL;
        }
        m_bLocked = false;
        if (!(m_uiFlags & D3DLOCK_READONLY))
        {
            write();
        }
        return D3D_OK;
    }

private:
    bool m_bLocked = false;
    DWORD m_uiFlags = 0;
};
