#pragma once
// A span of values that the deep-sea effects draw from at random, evenly
// between its low and high end, with the particle system's generator.

struct RandomSpan
{
    float low = 0.0f;
    float high = 0.0f;

    float Draw() const;
};
