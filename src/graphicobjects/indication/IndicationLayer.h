#pragma once
// One texture layer of the indication system: a ground patch under an object,
// shown through the graphics core. Items are reused from frame to frame; each
// holds its texture with one load reference of the graphic registry.

#include "graphicobjects/GraphicsCoreLink.h"
#include "graphicobjects/data/GraphicDataTextureHolder.h"

struct IndicationLayer
{
    GraphicsCoreLink::LayerRequest request;
    GraphicDataTextureHolder texture;
    // Placed in this frame.
    bool inUse = false;
};
