/*
 * Gives the single-flag base a wireframe meaning: the accessors forward to its one bit, and
 * Fields() passes it the name under which that bit is listed.
 */
#pragma once
// Render state with one flag: wireframe drawing on (bit 0, default 0).

#include "engine/main/properties/NiSingleFlagProperty.h"

class NiWireframeProperty : public NiSingleFlagProperty<NiWireframeProperty, NiProperty::WIREFRAME>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiWireframeProperty() : NiSingleFlagProperty(0) {}

    bool GetWireframe() const { return GetBit(); }
    void SetWireframe(bool on) { SetBit(on); }

private:
    // Lets the field base reach Fields(), which is private here.
    friend FieldObject;
    static constexpr auto Fields() { return FlagFields("m_bWireframe"); }
};

extern template class NiFieldObject<NiWireframeProperty, NiProperty>;

using NiWireframePropertyPtr = NiRefPtr<NiWireframeProperty>;
