/*
 * Picks a point in a cylinder from three random draws and hands it, with the velocity, to
 * MapToParticleSpace.
 */
#include "engine/particle/emitters/NiPSysCylinderEmitter.h"

#include "engine/main/math/NiMath.h"
#include "engine/main/stream/NiFieldObjectMethods.h"
#include "engine/particle/NiPSysRandom.h"

#include <cmath>

constexpr auto NiPSysCylinderEmitter::Fields()
{
    return std::tuple{
        NiField(&Self::m_fEmitterRadius, "Radius"),
        NiField(&Self::m_fEmitterHeight, "Height"),
    };
}

NI_IMPLEMENT_FIELD_CLASS(NiPSysCylinderEmitter, NiPSysVolumeEmitter);

NiPSysCylinderEmitter::NiPSysCylinderEmitter(const char* name, uint32_t order,
                                             NiAVObject* emitterObject, float radius, float height)
    : FieldObject(name, order, emitterObject), m_fEmitterRadius(radius), m_fEmitterHeight(height)
{
}

void NiPSysCylinderEmitter::PlaceInVolume(const NiXform& transform, NiPoint3& position,
                                          NiPoint3& velocity)
{
    // The draws run radius, angle, height; reordering them changes the result for a given random
    // sequence. Without a square root on the radius, half the particles fall in the inner quarter
    // of the disc.
    const float radius = NiPSysRandom::Unit() * m_fEmitterRadius;
    const float angle = NiPSysRandom::Unit() * NI_TWO_PI;
    // Centred on zero: a draw of 0.25 with height 4 gives -1.
    const float z = (NiPSysRandom::Unit() - 0.5f) * m_fEmitterHeight;
    MapToParticleSpace(transform, NiPoint3(std::cos(angle) * radius, std::sin(angle) * radius, z),
                       position, velocity);
}
