#pragma once
// The shared form of the properties that list their fields: the type code a
// class answers and the process-wide default instance of that type.

#include "engine/main/properties/NiProperty.h"
#include "engine/main/stream/NiFieldObject.h"

#include <cstdint>

template <class Derived, uint32_t TypeCode>
class NiTypedProperty : public NiFieldObject<Derived, NiProperty>
{
public:
    uint32_t Type() const override { return TypeCode; }
    static constexpr uint32_t GetType() { return TypeCode; }
    static Derived* GetDefault()
    {
        return static_cast<Derived*>(NiProperty::GetDefaultProperty(TypeCode));
    }
};
