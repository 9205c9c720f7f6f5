#pragma once
// Emits from inside a cylinder about the emitter object's Z axis, centred on
// the object. The radius is drawn uniformly in distance, so particles gather
// towards the axis.

#include "engine/main/stream/NiFieldObject.h"
#include "engine/particle/emitters/NiPSysVolumeEmitter.h"

class NiPSysCylinderEmitter : public NiFieldObject<NiPSysCylinderEmitter, NiPSysVolumeEmitter>
{
    NI_DECLARE_FIELD_CLASS;

public:
    NiPSysCylinderEmitter(const char* name, uint32_t order, NiAVObject* emitterObject, float radius,
                          float height);

    float GetEmitterRadius() const { return m_fEmitterRadius; }
    void SetEmitterRadius(float value) { m_fEmitterRadius = value; }
    float GetEmitterHeight() const { return m_fEmitterHeight; }
    void SetEmitterHeight(float value) { m_fEmitterHeight = value; }

protected:
    NiPSysCylinderEmitter() = default;
    void PlaceInVolume(const NiXform& transform, NiPoint3& position, NiPoint3& velocity) override;

    float m_fEmitterRadius = 0.0f;
    float m_fEmitterHeight = 0.0f;
};

extern template class NiFieldObject<NiPSysCylinderEmitter, NiPSysVolumeEmitter>;
