/*
 * Looks up the graphic system on each call, so a returned reference should not be kept across
 * install or release.
 */
#include "graphics/GraphicsServices.h"

#include "graphics/system/GraphicServiceSlots.h"
#include "graphics/system/GraphicSystemImpl.h"

const GraphicServiceSlots& InstalledGraphicSlots()
{
    static const GraphicServiceSlots kNone;
    const GraphicSystemImpl* system = GRAPHICSSERVICES().system;
    return system ? system->GetServiceSlots() : kNone;
}
