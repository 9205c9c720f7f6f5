/*
 * Joins the emitter's placement step to a shape: PlaceNewParticle finds the emitter object's frame
 * and hands it to the subclass's PlaceInVolume.
 */
#include "engine/particle/emitters/NiPSysVolumeEmitter.h"

#include "engine/main/object/NiCloneContext.h"
#include "engine/main/scene/NiAVObject.h"
#include "engine/main/stream/NiFieldObjectMethods.h"
#include "engine/particle/NiPSysHelpers.h"

constexpr auto NiPSysVolumeEmitter::Fields()
{
    return std::tuple{
        NiLinkField<NiPSysEmitterObjectRule>(&Self::m_pkEmitterObj, "Emitter Object"),
    };
}

NI_IMPLEMENT_ABSTRACT_FIELD_CLASS(NiPSysVolumeEmitter, NiPSysEmitter);

NiPSysVolumeEmitter::NiPSysVolumeEmitter(const char* name, uint32_t order,
                                         NiAVObject* emitterObject)
    : FieldObject(name, order), m_pkEmitterObj(emitterObject)
{
}

// The frame is worked out anew for each particle, so a moving object is followed.
void NiPSysVolumeEmitter::PlaceNewParticle(NiPoint3& position, NiPoint3& velocity)
{
    PlaceInVolume(FrameInParticleSpace(m_pkEmitterObj), position, velocity);
}

void NiPSysVolumeEmitter::MapToParticleSpace(const NiXform& transform, const NiPoint3& local,
                                             NiPoint3& position, NiPoint3& velocity)
{
    position = transform * local;
    // Only the rotation is applied, since the frame's translation would add a false speed.
    velocity = transform.m_Rotate * velocity;
}
