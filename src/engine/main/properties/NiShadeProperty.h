#pragma once
// Render state with one flag: smooth shading (bit 0, default 1).

#include "engine/main/properties/NiSingleFlagProperty.h"

class NiShadeProperty : public NiSingleFlagProperty<NiProperty::SHADE>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiShadeProperty() : NiSingleFlagProperty(1) {}

    bool GetSmooth() const { return GetBit(); }
    void SetSmooth(bool on) { SetBit(on); }

    static NiShadeProperty* GetDefault();

    NiObject* CreateCopy(NiCloneContext& context) override;
    void GetDebugStrings(NiDebugStrings& strings) const override;
};

using NiShadePropertyPtr = NiRefPtr<NiShadeProperty>;
