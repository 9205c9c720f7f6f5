#pragma once
// An array of counted pointers: storing adds a reference, overwriting or
// cutting a slot off releases one.

#include "engine/main/object/NiArrayTpl.h"
#include "engine/main/object/NiRefPtr.h"

template <class T> class NiObjArrayTpl : public NiArrayBase<NiRefPtr<T>, T*>
{
public:
    using NiArrayBase<NiRefPtr<T>, T*>::NiArrayBase;
};
