#pragma once
// The graphics services the GUI draws through. The graphics core installs
// them at start-up; a GUI without them draws nothing and finds no textures.

#include "core/Singleton.h"

namespace gui {

class GuiRenderer;
class GuiTextureManager;
class GuiQuadStore;

struct GuiGraphics
{
    GuiRenderer* renderer = nullptr;
    GuiTextureManager* textures = nullptr;
    GuiQuadStore* quads = nullptr;
};

inline GuiGraphics& GUIGRAPHICS()
{
    return Singleton<GuiGraphics>::Instance();
}

} // namespace gui
