#pragma once
// One shaft of light over deep water: where it stands, when it was born, how
// long it lives, and how it drifts and widens.

struct LightRayVolume
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float birthTime = 0.0f;
    float lifetime = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    float baseWidth = 0.0f;
    float growFactor = 1.0f;
    float velocityX = 0.0f;
    float velocityY = 0.0f;
    float velocityZ = 0.0f;
};
