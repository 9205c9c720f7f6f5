/*
 * Projects a world position through the camera and draws a white line, one pixel wide, to it from
 * a given screen point.
 */
#include "graphics/scene/ObjectConnector.h"

#include "engine/main/math/NiColorA.h"
#include "engine/main/scene/NiCamera.h"
#include "graphics/gui/GuiRenderer.h"

bool DrawObjectConnector(GuiRenderer& renderer, const NiCamera& camera, int32_t screenWidth,
                         int32_t screenHeight, int32_t x, int32_t y, const NiPoint3& position)
{
    // Fractions of the view: on an 800 x 600 screen, (0.5, 0.25) puts the line's end at pixel
    // (400, 450).
    float portX = 0.0f;
    float portY = 0.0f;
    if (!camera.WorldPtToScreenPt(position, portX, portY))
    {
        return false;
    }
    // The view port counts from its bottom edge up, the screen from its top down.
    const GuiPoint line[2] = {
        {static_cast<float>(x), static_cast<float>(y)},
        {portX * static_cast<float>(screenWidth),
         (1.0f - portY) * static_cast<float>(screenHeight)},
    };
    renderer.BeginRender();
    renderer.DrawPolyline(line, 2, NiColorA(1.0f, 1.0f, 1.0f, 1.0f), 1.0f);
    renderer.EndRender();
    return true;
}
