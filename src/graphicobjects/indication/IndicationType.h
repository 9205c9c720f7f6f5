#pragma once
// One indication type of the data folder "indication": which signs the type
// puts on an object (a light ray, a texture layer under it, a name tag above
// it, an indication object beside it) and the settings of each. The settings
// records are read by the graphics core directly.

#include "core/Strings.h"
#include "engine/main/math/NiPoint3.h"

#include <cstdint>
#include <memory>

// A tall translucent beam standing on the object, drawn by the billboard system.
struct LightRaySettings
{
    WString texture;
    float width = 100.0f;
    float height = 100.0f;
    float alpha = 1.0f;
    float offsetZ = 0.0f;
    // Filled by the graphics core once it registered the texture as a sprite.
    uint16_t spriteIndex = 0;
};

// The object's name rendered into a texture and shown above the object.
struct NameVisualisationSettings
{
    WString fontName = u"Comic Sans MS";
    // The font's cell height in pixels.
    uint16_t fontSize = 32;
    NiPoint3 textColor{1.0f, 1.0f, 1.0f};
    NiPoint3 backgroundColor{0.0f, 0.0f, 0.0f};
    // World units per text pixel.
    float scale = 1.0f;
    // Height above the object's top.
    float offset = 0.0f;
    bool enabled = false;
};

// A separate game object made from a data record and kept at the parent's
// place, or in its sprite form a sprite drawn for the parent.
struct IndicationObjectSettings
{
    WString recordName;
    WString folder;
    // Scales the parent's dimension into the object's offset from the parent.
    NiPoint3 offsetScale{0.0f, 0.0f, 0.0f};
    bool sprite = false;
};

struct IndicationType
{
    std::unique_ptr<LightRaySettings> lightRay;
    std::unique_ptr<IndicationObjectSettings> indicationObject;
    std::unique_ptr<NameVisualisationSettings> nameVisualisation;
    // Texture of the layer under the object; empty for none.
    WString textureLayer;
    WString name;
};
