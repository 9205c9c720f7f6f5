#include "engine/particle/emitters/NiPSysBoxEmitter.h"

#include "engine/main/stream/NiSceneStream.h"
#include "engine/particle/NiPSysRandom.h"

NI_IMPLEMENT_CLASS(NiPSysBoxEmitter, NiPSysVolumeEmitter);
NI_IMPLEMENT_STREAM_CREATE(NiPSysBoxEmitter);

NiPSysBoxEmitter::NiPSysBoxEmitter(const char* name, uint32_t order, NiAVObject* emitterObject,
                                   float width, float height, float depth)
    : NiPSysVolumeEmitter(name, order, emitterObject, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                          NiColorA(1.0f, 1.0f, 1.0f, 1.0f), 1.0f, 0.0f, 0.0f),
      m_fWidth(width), m_fHeight(height), m_fDepth(depth)
{
}

void NiPSysBoxEmitter::PlaceInVolume(const NiXform& transform, NiPoint3& position,
                                     NiPoint3& velocity)
{
    // Drawn depth first: the order of the draws is part of the sequence.
    const float depth = (NiPSysRandom::Unit() - 0.5f) * m_fDepth;
    const float height = (NiPSysRandom::Unit() - 0.5f) * m_fHeight;
    const float width = (NiPSysRandom::Unit() - 0.5f) * m_fWidth;
    MapToParticleSpace(transform, NiPoint3(width, height, depth), position, velocity);
}

NiObject* NiPSysBoxEmitter::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiPSysBoxEmitter;
    CopyFieldsTo(copy, context);
    copy->m_fWidth = m_fWidth;
    copy->m_fHeight = m_fHeight;
    copy->m_fDepth = m_fDepth;
    return copy;
}

void NiPSysBoxEmitter::LoadBinary(NiSceneStream& stream)
{
    NiPSysVolumeEmitter::LoadBinary(stream);
    m_fWidth = stream.ReadFloat();
    m_fHeight = stream.ReadFloat();
    m_fDepth = stream.ReadFloat();
}

void NiPSysBoxEmitter::SaveBinary(NiSceneStream& stream)
{
    NiPSysVolumeEmitter::SaveBinary(stream);
    stream.WriteFloat(m_fWidth);
    stream.WriteFloat(m_fHeight);
    stream.WriteFloat(m_fDepth);
}

bool NiPSysBoxEmitter::IsEqual(const NiObject* other) const
{
    if (!NiPSysVolumeEmitter::IsEqual(other))
    {
        return false;
    }
    const auto* box = static_cast<const NiPSysBoxEmitter*>(other);
    return m_fWidth == box->m_fWidth && m_fHeight == box->m_fHeight && m_fDepth == box->m_fDepth;
}

void NiPSysBoxEmitter::GetDebugStrings(NiDebugStrings& strings) const
{
    NiPSysVolumeEmitter::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiPSysBoxEmitter"));
    strings.push_back(NiDebugString("Width", m_fWidth));
    strings.push_back(NiDebugString("Height", m_fHeight));
    strings.push_back(NiDebugString("Depth", m_fDepth));
}
