#pragma once
// The graphics services the GUI draws through. The graphics core installs
// them at start-up; a GUI without them draws nothing and finds no textures.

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

// Plain pointers, never owned: safe to ask for from any destructor, even at exit.
inline GuiGraphics& GUIGRAPHICS()
{
    static GuiGraphics graphics;
    return graphics;
}

} // namespace gui
