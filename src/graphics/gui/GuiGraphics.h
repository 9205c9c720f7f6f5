#pragma once
// The process-wide pointers through which the GUI reaches the graphics core's
// GUI renderer, texture manager and sprite-transform pool. Each of those
// services sets its pointer when it is created and clears it when destroyed;
// a GUI without them draws nothing and finds no textures.

#include "core/Singleton.h"

class GuiRenderer;
class TextureManager;
class SpriteTransformPool;

struct GuiGraphics
{
    GuiRenderer* renderer = nullptr;
    TextureManager* textures = nullptr;
    SpriteTransformPool* transforms = nullptr;
};

// Plain pointers, never owned: safe to ask for from any destructor, even at exit.
inline GuiGraphics& GUIGRAPHICS()
{
    static GuiGraphics graphics;
    return graphics;
}

// The service's one instance, created on first use and entered in its slot then.
template <typename Service, typename Slot> Service& GuiGraphicsService(Slot* GuiGraphics::*slot)
{
    const bool created = !Singleton<Service>::Exists();
    Service& service = Singleton<Service>::Instance();
    if (created)
    {
        GUIGRAPHICS().*slot = &service;
    }
    return service;
}
