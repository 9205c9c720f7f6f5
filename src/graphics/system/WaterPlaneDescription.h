#pragma once
// The water plane of a frame, as the game's draw describes it to the water
// surface: centre, height and size in world units, the texture repeat over
// the plane, and the textures the water samples. Without a reflection
// texture the water is not drawn.

class NiTexture;

struct WaterPlaneDescription
{
    float centreX = 0.0f;
    float centreY = 0.0f;
    float height = 0.0f;
    float width = 0.0f;
    float depth = 0.0f;
    float repeat = 1.0f;
    NiTexture* reflectionTexture = nullptr;
    // The second texture: the copy of the scene behind the water, when made.
    NiTexture* refractionTexture = nullptr;
};
