/*
 * Keeps one counted reference per property type; a new set starts from the defaults, and
 * SetProperty replaces single slots.
 */
#include "engine/main/properties/NiPropertySet.h"

NiPropertySet::NiPropertySet()
{
    for (uint32_t type = 0; type < NiProperty::MAX_TYPES; ++type)
    {
        m_aspProps[type] = NiProperty::GetDefaultProperty(type);
    }
}

// The base is built afresh, not copied, because the new set needs a reference count of its own.
NiPropertySet::NiPropertySet(const NiPropertySet& other) : NiRefObject()
{
    for (uint32_t type = 0; type < NiProperty::MAX_TYPES; ++type)
    {
        m_aspProps[type] = other.m_aspProps[type];
    }
}

NiPropertySet::~NiPropertySet()
{
    // Releases from the last type to the first. The counter runs from 12 to 1 and the index is one
    // less, since an unsigned counter never drops below zero.
    for (uint32_t type = NiProperty::MAX_TYPES; type > 0; --type)
    {
        m_aspProps[type - 1] = nullptr;
    }
}

NiProperty* NiPropertySet::GetProperty(uint32_t type) const
{
    return type < NiProperty::MAX_TYPES ? m_aspProps[type].Get() : nullptr;
}

void NiPropertySet::SetProperty(NiProperty* property)
{
    if (property && property->Type() < NiProperty::MAX_TYPES)
    {
        m_aspProps[property->Type()] = property;
    }
}
