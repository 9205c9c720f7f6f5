/*
 * Scales one random draw onto the span; equal ends return that value.
 */
#include "environment/water/RandomSpan.h"

#include "engine/particle/NiPSysRandom.h"

float RandomSpan::Draw() const
{
    return NiPSysRandom::Unit() * (high - low) + low;
}
