#include "engine/particle/emitters/NiPSysCylinderEmitter.h"

#include "engine/main/math/NiMath.h"
#include "engine/main/stream/NiSceneStream.h"
#include "engine/particle/NiPSysRandom.h"

#include <cmath>

NI_IMPLEMENT_CLASS(NiPSysCylinderEmitter, NiPSysVolumeEmitter);
NI_IMPLEMENT_STREAM_CREATE(NiPSysCylinderEmitter);

NiPSysCylinderEmitter::NiPSysCylinderEmitter(const char* name, uint32_t order,
                                             NiAVObject* emitterObject, float radius, float height)
    : NiPSysVolumeEmitter(name, order, emitterObject, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                          NiColorA(1.0f, 1.0f, 1.0f, 1.0f), 1.0f, 0.0f, 0.0f),
      m_fEmitterRadius(radius), m_fEmitterHeight(height)
{
}

void NiPSysCylinderEmitter::PlaceInVolume(const NiXform& transform, NiPoint3& position,
                                          NiPoint3& velocity)
{
    const float radius = NiPSysRandom::Unit() * m_fEmitterRadius;
    const float angle = NiPSysRandom::Unit() * NI_TWO_PI;
    const float z = (NiPSysRandom::Unit() - 0.5f) * m_fEmitterHeight;
    MapToParticleSpace(transform, NiPoint3(std::cos(angle) * radius, std::sin(angle) * radius, z),
                       position, velocity);
}

NiObject* NiPSysCylinderEmitter::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiPSysCylinderEmitter;
    CopyFieldsTo(copy, context);
    copy->m_fEmitterRadius = m_fEmitterRadius;
    copy->m_fEmitterHeight = m_fEmitterHeight;
    return copy;
}

void NiPSysCylinderEmitter::LoadBinary(NiSceneStream& stream)
{
    NiPSysVolumeEmitter::LoadBinary(stream);
    m_fEmitterRadius = stream.ReadFloat();
    m_fEmitterHeight = stream.ReadFloat();
}

void NiPSysCylinderEmitter::SaveBinary(NiSceneStream& stream)
{
    NiPSysVolumeEmitter::SaveBinary(stream);
    stream.WriteFloat(m_fEmitterRadius);
    stream.WriteFloat(m_fEmitterHeight);
}

bool NiPSysCylinderEmitter::IsEqual(const NiObject* other) const
{
    if (!NiPSysVolumeEmitter::IsEqual(other))
    {
        return false;
    }
    const auto* cylinder = static_cast<const NiPSysCylinderEmitter*>(other);
    return m_fEmitterRadius == cylinder->m_fEmitterRadius &&
           m_fEmitterHeight == cylinder->m_fEmitterHeight;
}

void NiPSysCylinderEmitter::GetDebugStrings(NiDebugStrings& strings) const
{
    NiPSysVolumeEmitter::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiPSysCylinderEmitter"));
    strings.push_back(NiDebugString("Radius", m_fEmitterRadius));
    strings.push_back(NiDebugString("Height", m_fEmitterHeight));
}
