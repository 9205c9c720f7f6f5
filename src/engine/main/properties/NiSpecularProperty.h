#pragma once
// Render state with one flag: specular lighting on (bit 0, default 0).

#include "engine/main/properties/NiSingleFlagProperty.h"

class NiSpecularProperty : public NiSingleFlagProperty<NiProperty::SPECULAR>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiSpecularProperty() : NiSingleFlagProperty(0) {}

    bool GetSpecular() const { return GetBit(); }
    void SetSpecular(bool on) { SetBit(on); }

    static NiSpecularProperty* GetDefault();

    NiObject* CreateCopy(NiCloneContext& context) override;
    void GetDebugStrings(NiDebugStrings& strings) const override;
};

using NiSpecularPropertyPtr = NiRefPtr<NiSpecularProperty>;
