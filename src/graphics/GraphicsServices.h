#pragma once
// The graphics core's own service registry: the graphic system whole, for the
// graphics core itself and the layers above it (the layers below reach it
// through their links in the frame and park services). The composition root
// fills the slot when it installs the graphics core and empties it when the
// program ends; an empty slot means the caller goes on without.

#include "core/Singleton.h"
#include "graphics/system/GraphicServiceSlots.h"

class GraphicSystemImpl;

struct GraphicsServices
{
    GraphicSystemImpl* system = nullptr;
};

inline GraphicsServices& GRAPHICSSERVICES()
{
    return Singleton<GraphicsServices>::Instance();
}

// The services the installed graphic system drives; all empty while none is installed.
const GraphicServiceSlots& InstalledGraphicSlots();
