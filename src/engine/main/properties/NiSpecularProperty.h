/*
 * Gives the shared single-flag property its specular names. The constructor passes 0, so specular
 * lighting stays off until SetSpecular(true) sets bit 0; the rest of the word is left as it was.
 */
#pragma once
// Render state with one flag: specular lighting on (bit 0, default 0).

#include "engine/main/properties/NiSingleFlagProperty.h"

class NiSpecularProperty : public NiSingleFlagProperty<NiSpecularProperty, NiProperty::SPECULAR>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiSpecularProperty() : NiSingleFlagProperty(0) {}

    bool GetSpecular() const { return GetBit(); }
    void SetSpecular(bool on) { SetBit(on); }

private:
    friend FieldObject;
    static constexpr auto Fields() { return FlagFields("m_bSpec"); }
};

extern template class NiFieldObject<NiSpecularProperty, NiProperty>;

using NiSpecularPropertyPtr = NiRefPtr<NiSpecularProperty>;
