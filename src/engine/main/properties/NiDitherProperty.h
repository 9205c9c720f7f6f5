/*
 * Gives the shared single-flag property its dithering names. The accessors go through the base's
 * GetBit and SetBit, so a change of the flag leaves the other fifteen bits of the word alone.
 */
#pragma once
// Render state with one flag: dithering on (bit 0, default 0).

#include "engine/main/properties/NiSingleFlagProperty.h"

class NiDitherProperty : public NiSingleFlagProperty<NiDitherProperty, NiProperty::DITHER>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiDitherProperty() : NiSingleFlagProperty(0) {}

    bool GetDithering() const { return GetBit(); }
    void SetDithering(bool on) { SetBit(on); }

private:
    friend FieldObject;
    static constexpr auto Fields() { return FlagFields("m_bDither"); }
};

extern template class NiFieldObject<NiDitherProperty, NiProperty>;

using NiDitherPropertyPtr = NiRefPtr<NiDitherProperty>;
