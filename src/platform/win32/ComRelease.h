#pragma once
// The Release of the COM-shaped stand-in objects that count their own references: a new
// object holds one reference and the last Release deletes it. An object with a non-public
// destructor makes this function its friend.

#include "platform/win32/WinTypes.h"

template <typename T> ULONG ReleaseComObject(T* object, ULONG& references)
{
    const ULONG left = --references;
    if (left == 0)
    {
        delete object;
    }
    return left;
}
