#pragma once
// A pooled renderer object held through NiRefPtr: when the last reference
// goes, it is cleared and goes back to its pool (or is deleted when it was
// made with new).

#include "engine/renderer/NiD3DPooled.h"

#include <cstdint>

template <class T> class NiD3DPooledRefObject : public NiD3DPooled<T>
{
public:
    void IncRefCount() { ++m_uiRefCount; }
    void DecRefCount()
    {
        if (--m_uiRefCount == 0)
            NiD3DPooled<T>::Release(static_cast<T*>(this));
    }

private:
    uint32_t m_uiRefCount = 0;
};
