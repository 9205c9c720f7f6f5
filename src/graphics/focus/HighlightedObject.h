#pragma once
// Draws a game object in its highlight shaders into a camera's frame: a part
// hung on a node of its parent as that node of the parent's model, anything
// else as its own graphic and, when asked, the graphics of its children.

#include <cstdint>

class NiCamera;

class HighlightedObject
{
public:
    // True when the object's own graphic, or its node of the parent, was drawn.
    static bool Draw(uint32_t id, NiCamera& camera, bool withChildren);
};
