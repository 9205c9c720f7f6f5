#include "engine/particle/emitters/NiPSysVolumeEmitter.h"

#include "engine/main/object/NiCloneContext.h"
#include "engine/main/scene/NiAVObject.h"
#include "engine/main/stream/NiSceneStream.h"

NI_IMPLEMENT_CLASS(NiPSysVolumeEmitter, NiPSysEmitter);

NiPSysVolumeEmitter::NiPSysVolumeEmitter(
    const char* name, uint32_t order, NiAVObject* emitterObject, float speed, float speedVariation,
    float declination, float declinationVariation, float planarAngle, float planarAngleVariation,
    NiColorA initialColor, float initialRadius, float lifeSpan, float lifeSpanVariation)
    : NiPSysEmitter(name, order, speed, speedVariation, declination, declinationVariation,
                    planarAngle, planarAngleVariation, initialColor, initialRadius, lifeSpan,
                    lifeSpanVariation),
      m_pkEmitterObj(emitterObject)
{
}

void NiPSysVolumeEmitter::PlaceNewParticle(NiPoint3& position, NiPoint3& velocity)
{
    PlaceInVolume(FrameInParticleSpace(m_pkEmitterObj), position, velocity);
}

void NiPSysVolumeEmitter::MapToParticleSpace(const NiXform& transform, const NiPoint3& local,
                                             NiPoint3& position, NiPoint3& velocity)
{
    position = transform * local;
    velocity = transform.m_Rotate * velocity;
}

void NiPSysVolumeEmitter::CopyFieldsTo(NiPSysVolumeEmitter* destination,
                                       NiCloneContext& context) const
{
    NiPSysEmitter::CopyFieldsTo(destination, context);
    destination->m_pkEmitterObj = m_pkEmitterObj;
}

void NiPSysVolumeEmitter::FinishCopy(NiCloneContext& context)
{
    NiPSysEmitter::FinishCopy(context);
    NiObject* copy = nullptr;
    NiObject* objectCopy = nullptr;
    if (m_pkEmitterObj && context.m_kCloneMap.GetAt(this, copy) &&
        context.m_kCloneMap.GetAt(m_pkEmitterObj, objectCopy))
    {
        static_cast<NiPSysVolumeEmitter*>(copy)->m_pkEmitterObj =
            static_cast<NiAVObject*>(objectCopy);
    }
}

void NiPSysVolumeEmitter::LoadBinary(NiSceneStream& stream)
{
    NiPSysEmitter::LoadBinary(stream);
    stream.ReadObjectLink();
}

void NiPSysVolumeEmitter::LinkObjects(NiSceneStream& stream)
{
    NiPSysEmitter::LinkObjects(stream);
    m_pkEmitterObj = stream.LookupLinkedObjectAs<NiAVObject>();
}

void NiPSysVolumeEmitter::SaveBinary(NiSceneStream& stream)
{
    NiPSysEmitter::SaveBinary(stream);
    stream.WriteLinkId(m_pkEmitterObj);
}

bool NiPSysVolumeEmitter::IsEqual(const NiObject* other) const
{
    return NiPSysEmitter::IsEqual(other) &&
           (m_pkEmitterObj != nullptr) ==
               (static_cast<const NiPSysVolumeEmitter*>(other)->m_pkEmitterObj != nullptr);
}

void NiPSysVolumeEmitter::GetDebugStrings(NiDebugStrings& strings) const
{
    NiPSysEmitter::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiPSysVolumeEmitter"));
    if (m_pkEmitterObj)
    {
        strings.push_back(NiDebugString("Emitter Object", m_pkEmitterObj->GetName()));
    }
}
