#pragma once
// The current property of each of the twelve types, as the scene graph hands
// it to the renderer.

#include "engine/main/object/NiRefObject.h"
#include "engine/main/properties/NiProperty.h"

class NiPropertySet : public NiRefObject
{
public:
    // Every slot holds its type's default instance.
    NiPropertySet();
    NiPropertySet(const NiPropertySet& other);
    ~NiPropertySet() override;
    NiPropertySet& operator=(const NiPropertySet&) = delete;

    NiProperty* GetProperty(uint32_t type) const;
    // Puts the property into the slot of its own type.
    void SetProperty(NiProperty* property);

private:
    NiPropertyPtr m_aspProps[NiProperty::MAX_TYPES];
};

using NiPropertySetPtr = NiRefPtr<NiPropertySet>;
