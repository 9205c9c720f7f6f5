#pragma once
// Render state with one flag: dithering on (bit 0, default 0).

#include "engine/main/properties/NiSingleFlagProperty.h"

class NiDitherProperty : public NiSingleFlagProperty<NiProperty::DITHER>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiDitherProperty() : NiSingleFlagProperty(0) {}

    bool GetDithering() const { return GetBit(); }
    void SetDithering(bool on) { SetBit(on); }

    static NiDitherProperty* GetDefault();

    NiObject* CreateCopy(NiCloneContext& context) override;
    void GetDebugStrings(NiDebugStrings& strings) const override;
};

using NiDitherPropertyPtr = NiRefPtr<NiDitherProperty>;
