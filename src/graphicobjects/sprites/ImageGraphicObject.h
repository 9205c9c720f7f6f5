#pragma once
// The graphic object of an image resource (BMP, PNG, TGA, DDS): an upright
// quad as wide and high as the image has pixels, standing on the object's
// origin and textured with the image, seen from both sides.

#include "graphicobjects/GraphicObject.h"

class ImageGraphicObject : public GraphicObject
{
public:
    ImageGraphicObject(const WString& cast, const WString& name);

    // False when the entry is null or has no texture.
    bool Build(GraphicDataEntry* entry, const WString& parameter) override;
};
