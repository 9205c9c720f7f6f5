#pragma once
// The name of one object rendered with a GDI font into a texture of its own,
// shown on the indication system's name-tag quad above the object. The texture
// is rendered again only when the text changes.

#include "core/Strings.h"
#include "engine/main/math/NiPoint3.h"
#include "engine/main/texture/NiTexture.h"

#include <cstdint>

struct NameVisualisationSettings;

class NameTag
{
public:
    NameTag() = default;
    virtual ~NameTag() = default;
    NameTag(const NameTag&) = delete;
    NameTag& operator=(const NameTag&) = delete;

    // Measures the text in the settings' font and renders it; false when no
    // texture could be made, which leaves the tag without one.
    bool RenderText(const WString& text, const NameVisualisationSettings& settings);
    // Renders a text of the measured pixel size into the smallest power-of-two
    // texture that holds it: glyphs in the text colour, everything else
    // transparent.
    bool RenderMeasured(const WString& text, const NameVisualisationSettings& settings,
                        uint16_t textWidth, uint16_t textHeight);

    NiTexturePtr texture;
    // Size of the quad in world units.
    float width = 0.0f;
    float height = 0.0f;
    // The share of the texture the text covers.
    float uExtent = 0.0f;
    float vExtent = 0.0f;
    WString text;
    // Centre of the tag's lower edge.
    NiPoint3 position;
    // Placed in this frame.
    bool visible = false;
};
