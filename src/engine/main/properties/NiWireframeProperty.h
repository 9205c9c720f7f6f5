#pragma once
// Render state with one flag: wireframe drawing on (bit 0, default 0).

#include "engine/main/properties/NiSingleFlagProperty.h"

class NiWireframeProperty : public NiSingleFlagProperty<NiProperty::WIREFRAME>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiWireframeProperty() : NiSingleFlagProperty(0) {}

    bool GetWireframe() const { return GetBit(); }
    void SetWireframe(bool on) { SetBit(on); }

    static NiWireframeProperty* GetDefault();

    NiObject* CreateCopy(NiCloneContext& context) override;
    void GetDebugStrings(NiDebugStrings& strings) const override;
};

using NiWireframePropertyPtr = NiRefPtr<NiWireframeProperty>;
