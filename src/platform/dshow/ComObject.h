#pragma once
// The reference counting and interface lookup the graph's small objects
// share: a new object holds one reference and the last Release deletes it.

#include "platform/dshow/DShow.h"
#include "platform/win32/ComRelease.h"

// The lookup of an object that answers only to IID_IUnknown, as the given
// interface.
template <typename Interface>
HRESULT QueryUnknownOnly(Interface* object, const GUID& iid, void** result)
{
    if (!result)
    {
        return E_POINTER;
    }
    if (iid != IID_IUnknown)
    {
        *result = nullptr;
        return E_NOINTERFACE;
    }
    object->AddRef();
    *result = object;
    return S_OK;
}
