#pragma once
// A texture whose pixels are drawn in software in the display's colour depth,
// with the square outlines that mark objects on an overview map.

#include "graphics/textures/CanvasTexture.h"

#include <cstdint>

class DynamicTexture : public CanvasTexture
{
public:
    // The outline of the square of side 2 x half + 1 centred on the texel,
    // cut to the texture.
    void DrawSquare(int32_t x, int32_t y, int32_t half, uint8_t red, uint8_t green, uint8_t blue);
};
