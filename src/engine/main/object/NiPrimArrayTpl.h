#pragma once
// An array of plain elements for the primitive types; it behaves exactly like
// NiArrayTpl.

#include "engine/main/object/NiArrayTpl.h"

template <class T> class NiPrimArrayTpl : public NiArrayBase<T, T>
{
public:
    using NiArrayBase<T, T>::NiArrayBase;
};
