#pragma once
// The pie menu's connector: a line in screen pixels from a point of the GUI to
// where the camera sees an object's position.

#include <cstdint>

class GuiRenderer;
class NiCamera;
class NiPoint3;

// Draws the line with the GUI renderer; false, and nothing drawn, when the
// position lies behind the camera or outside its view.
bool DrawObjectConnector(GuiRenderer& renderer, const NiCamera& camera, int32_t screenWidth,
                         int32_t screenHeight, int32_t x, int32_t y, const NiPoint3& position);
