#include "engine/particle/emitters/NiPSysSphereEmitter.h"

#include "engine/main/math/NiMath.h"
#include "engine/main/stream/NiSceneStream.h"
#include "engine/particle/NiPSysRandom.h"

#include <cmath>

NI_IMPLEMENT_CLASS(NiPSysSphereEmitter, NiPSysVolumeEmitter);
NI_IMPLEMENT_STREAM_CREATE(NiPSysSphereEmitter);

NiPSysSphereEmitter::NiPSysSphereEmitter(const char* name, uint32_t order,
                                         NiAVObject* emitterObject, float radius)
    : NiPSysVolumeEmitter(name, order, emitterObject, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                          NiColorA(1.0f, 1.0f, 1.0f, 1.0f), 1.0f, 0.0f, 0.0f),
      m_fEmitterRadius(radius)
{
}

void NiPSysSphereEmitter::PlaceInVolume(const NiXform& transform, NiPoint3& position,
                                        NiPoint3& velocity)
{
    const float radius = NiPSysRandom::Unit() * m_fEmitterRadius;
    const float around = NiPSysRandom::Unit() * NI_TWO_PI;
    // The second angle runs over the full circle as well.
    const float down = NiPSysRandom::Unit() * NI_TWO_PI;
    const float ring = std::sin(down) * radius;
    MapToParticleSpace(
        transform,
        NiPoint3(ring * std::cos(around), ring * std::sin(around), std::cos(down) * radius),
        position, velocity);
}

NiObject* NiPSysSphereEmitter::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiPSysSphereEmitter;
    CopyFieldsTo(copy, context);
    copy->m_fEmitterRadius = m_fEmitterRadius;
    return copy;
}

void NiPSysSphereEmitter::LoadBinary(NiSceneStream& stream)
{
    NiPSysVolumeEmitter::LoadBinary(stream);
    m_fEmitterRadius = stream.ReadFloat();
}

void NiPSysSphereEmitter::SaveBinary(NiSceneStream& stream)
{
    NiPSysVolumeEmitter::SaveBinary(stream);
    stream.WriteFloat(m_fEmitterRadius);
}

bool NiPSysSphereEmitter::IsEqual(const NiObject* other) const
{
    return NiPSysVolumeEmitter::IsEqual(other) &&
           m_fEmitterRadius == static_cast<const NiPSysSphereEmitter*>(other)->m_fEmitterRadius;
}

void NiPSysSphereEmitter::GetDebugStrings(NiDebugStrings& strings) const
{
    NiPSysVolumeEmitter::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiPSysSphereEmitter"));
    strings.push_back(NiDebugString("Radius", m_fEmitterRadius));
}
