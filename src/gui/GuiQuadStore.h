#pragma once
// The graphics core's store of render quads that pictures are drawn with.

#include "gui/GuiTexture.h"

namespace gui {

class GuiQuadStore
{
public:
    virtual ~GuiQuadStore() = default;
    virtual QuadHandle CreateQuad() = 0;
    virtual void ReleaseQuad(QuadHandle quad) = 0;
    // Places the quad on a screen rectangle.
    virtual void PlaceQuad(QuadHandle quad, float left, float top, float right, float bottom) = 0;
};

} // namespace gui
