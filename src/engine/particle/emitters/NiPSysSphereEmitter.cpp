/*
 * Places particles at random points of a sphere: PlaceInVolume draws a distance and two angles,
 * forms a local point and leaves the mapping to MapToParticleSpace.
 */
#include "engine/particle/emitters/NiPSysSphereEmitter.h"

#include "engine/main/math/NiMath.h"
#include "engine/main/stream/NiFieldObjectMethods.h"
#include "engine/particle/NiPSysRandom.h"

#include <cmath>

constexpr auto NiPSysSphereEmitter::Fields()
{
    return std::tuple{NiField(&Self::m_fEmitterRadius, "Radius")};
}

NI_IMPLEMENT_FIELD_CLASS(NiPSysSphereEmitter, NiPSysVolumeEmitter);

NiPSysSphereEmitter::NiPSysSphereEmitter(const char* name, uint32_t order,
                                         NiAVObject* emitterObject, float radius)
    : FieldObject(name, order, emitterObject), m_fEmitterRadius(radius)
{
}

void NiPSysSphereEmitter::PlaceInVolume(const NiXform& transform, NiPoint3& position,
                                        NiPoint3& velocity)
{
    const float radius = NiPSysRandom::Unit() * m_fEmitterRadius;
    const float around = NiPSysRandom::Unit() * NI_TWO_PI;
    // The second angle runs over the full circle as well.
    const float down = NiPSysRandom::Unit() * NI_TWO_PI;
    // The distance from the Z axis. With a radius of 5 and down at a quarter turn, ring is 5 and
    // the height about 0, so the point lies on the equator.
    const float ring = std::sin(down) * radius;
    MapToParticleSpace(
        transform,
        NiPoint3(ring * std::cos(around), ring * std::sin(around), std::cos(down) * radius),
        position, velocity);
}
