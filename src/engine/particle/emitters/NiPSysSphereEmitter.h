#pragma once
// Emits from inside a sphere around the emitter object. The radius is drawn
// uniformly in distance, so particles gather towards the centre.

#include "engine/particle/emitters/NiPSysVolumeEmitter.h"

class NiPSysSphereEmitter : public NiPSysVolumeEmitter
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiPSysSphereEmitter(const char* name, uint32_t order, NiAVObject* emitterObject, float radius);

    float GetEmitterRadius() const { return m_fEmitterRadius; }
    void SetEmitterRadius(float value) { m_fEmitterRadius = value; }

    NiObject* CreateCopy(NiCloneContext& context) override;
    void LoadBinary(NiSceneStream& stream) override;
    void SaveBinary(NiSceneStream& stream) override;
    bool IsEqual(const NiObject* other) const override;
    void GetDebugStrings(NiDebugStrings& strings) const override;

protected:
    NiPSysSphereEmitter() = default;
    void PlaceInVolume(const NiXform& transform, NiPoint3& position, NiPoint3& velocity) override;

    float m_fEmitterRadius = 0.0f;
};
