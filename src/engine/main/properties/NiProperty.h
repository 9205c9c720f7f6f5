#pragma once
// A piece of render state attached to scene objects. Each class has a type
// code and a process-wide default instance.

#include "engine/main/object/NiObjectNET.h"

#include <cstdint>

class NiProperty : public NiObjectNET
{
    NI_DECLARE_CLASS;

public:
    enum PropertyType : uint32_t
    {
        ALPHA = 0,
        DITHER = 1,
        FOG = 2,
        MATERIAL = 3,
        RENDERER_SPECIFIC = 4,
        SHADE = 5,
        SPECULAR = 6,
        STENCIL = 7,
        TEXTURING = 8,
        VERTEX_COLOR = 9,
        WIREFRAME = 10,
        ZBUFFER = 11,
        MAX_TYPES = 12
    };

    virtual uint32_t Type() const = 0;
    // Updates every controller of the property, in list order.
    virtual void Update(float time);

    void LoadBinary(NiSceneStream& stream) override;

    // The default instance of each type: set at engine start-up, released at
    // shutdown.
    static NiProperty* GetDefaultProperty(uint32_t type);
    static void SetDefaultProperty(uint32_t type, NiProperty* property);
    static void ReleaseDefaultProperties();

protected:
    NiProperty() = default;
};

using NiPropertyPtr = NiRefPtr<NiProperty>;
