#pragma once
// Emits from inside a sphere around the emitter object. The radius is drawn
// uniformly in distance, so particles gather towards the centre.

#include "engine/main/stream/NiFieldObject.h"
#include "engine/particle/emitters/NiPSysVolumeEmitter.h"

class NiPSysSphereEmitter : public NiFieldObject<NiPSysSphereEmitter, NiPSysVolumeEmitter>
{
    NI_DECLARE_FIELD_CLASS;

public:
    NiPSysSphereEmitter(const char* name, uint32_t order, NiAVObject* emitterObject, float radius);

    float GetEmitterRadius() const { return m_fEmitterRadius; }
    void SetEmitterRadius(float value) { m_fEmitterRadius = value; }

protected:
    NiPSysSphereEmitter() = default;
    void PlaceInVolume(const NiXform& transform, NiPoint3& position, NiPoint3& velocity) override;

    float m_fEmitterRadius = 0.0f;
};

extern template class NiFieldObject<NiPSysSphereEmitter, NiPSysVolumeEmitter>;
