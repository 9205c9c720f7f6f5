/*
 * Picks a uniformly placed point in a box and hands it, with the velocity, to MapToParticleSpace.
 * The three extents are streamed fields and are read afresh for each particle.
 */
#include "engine/particle/emitters/NiPSysBoxEmitter.h"

#include "engine/main/stream/NiFieldObjectMethods.h"
#include "engine/particle/NiPSysRandom.h"

constexpr auto NiPSysBoxEmitter::Fields()
{
    return std::tuple{
        NiField(&Self::m_fWidth, "Width"),
        NiField(&Self::m_fHeight, "Height"),
        NiField(&Self::m_fDepth, "Depth"),
    };
}

NI_IMPLEMENT_FIELD_CLASS(NiPSysBoxEmitter, NiPSysVolumeEmitter);

NiPSysBoxEmitter::NiPSysBoxEmitter(const char* name, uint32_t order, NiAVObject* emitterObject,
                                   float width, float height, float depth)
    : FieldObject(name, order, emitterObject), m_fWidth(width), m_fHeight(height), m_fDepth(depth)
{
}

void NiPSysBoxEmitter::PlaceInVolume(const NiXform& transform, NiPoint3& position,
                                     NiPoint3& velocity)
{
    // Drawn depth first: the order of the draws is part of the sequence.
    const float depth = (NiPSysRandom::Unit() - 0.5f) * m_fDepth;
    // Subtracting 0.5 centres the range: a draw of 0.75 with height 4 gives 1.
    const float height = (NiPSysRandom::Unit() - 0.5f) * m_fHeight;
    const float width = (NiPSysRandom::Unit() - 0.5f) * m_fWidth;
    // The point is built in X, Y, Z order, the reverse of the order of the draws.
    MapToParticleSpace(transform, NiPoint3(width, height, depth), position, velocity);
}
