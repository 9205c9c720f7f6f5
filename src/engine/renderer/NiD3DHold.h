#pragma once
// Holds a reference to a Direct3D object in a slot: the new object gains a
// reference and the one held before loses its own. Either may be null, and
// holding the object already held changes nothing.

#include <type_traits>

template <class T> void NiD3DHold(T*& slot, std::type_identity_t<T>* object)
{
    if (object)
    {
        object->AddRef();
    }
    if (slot)
    {
        slot->Release();
    }
    slot = object;
}
