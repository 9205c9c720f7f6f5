/*
 * Gives the shared single-flag property its smooth-shading names. The constructor passes 1, so a
 * new property is smooth until SetSmooth(false) clears bit 0; the other bits keep their values.
 */
#pragma once
// Render state with one flag: smooth shading (bit 0, default 1).

#include "engine/main/properties/NiSingleFlagProperty.h"

class NiShadeProperty : public NiSingleFlagProperty<NiShadeProperty, NiProperty::SHADE>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiShadeProperty() : NiSingleFlagProperty(1) {}

    bool GetSmooth() const { return GetBit(); }
    void SetSmooth(bool on) { SetBit(on); }

private:
    friend FieldObject;
    static constexpr auto Fields() { return FlagFields("m_bSmooth"); }
};

extern template class NiFieldObject<NiShadeProperty, NiProperty>;

using NiShadePropertyPtr = NiRefPtr<NiShadeProperty>;
