#pragma once
// An emitter that places particles inside a shape given in the frame of an
// optional scene object (the system's own frame when there is none).

#include "engine/main/math/NiXform.h"
#include "engine/main/stream/NiFieldObject.h"
#include "engine/particle/emitters/NiPSysEmitter.h"

class NiAVObject;

class NiPSysVolumeEmitter : public NiFieldObject<NiPSysVolumeEmitter, NiPSysEmitter>
{
    NI_DECLARE_ABSTRACT_FIELD_CLASS;

public:
    // With the emitter's default emission settings.
    NiPSysVolumeEmitter(const char* name, uint32_t order, NiAVObject* emitterObject);

    // Not counted: the object lives in the same scene as the system.
    NiAVObject* GetEmitterObj() const { return m_pkEmitterObj; }
    void SetEmitterObj(NiAVObject* object) { m_pkEmitterObj = object; }

protected:
    NiPSysVolumeEmitter() = default;
    void PlaceNewParticle(NiPoint3& position, NiPoint3& velocity) override;
    // Draws a point of the shape in the emitter object's frame and maps it,
    // with the velocity turned, through the transform into particle space.
    virtual void PlaceInVolume(const NiXform& transform, NiPoint3& position,
                               NiPoint3& velocity) = 0;
    // Writes a point of the shape, given in the emitter object's frame, to
    // position and turns (never scales) the velocity.
    static void MapToParticleSpace(const NiXform& transform, const NiPoint3& local,
                                   NiPoint3& position, NiPoint3& velocity);

    NiAVObject* m_pkEmitterObj = nullptr;
};

extern template class NiFieldObject<NiPSysVolumeEmitter, NiPSysEmitter>;
