#pragma once
// Emits from inside a box centred on the emitter object: width along its X
// axis, height along Y and depth along Z.

#include "engine/main/stream/NiFieldObject.h"
#include "engine/particle/emitters/NiPSysVolumeEmitter.h"

class NiPSysBoxEmitter : public NiFieldObject<NiPSysBoxEmitter, NiPSysVolumeEmitter>
{
    NI_DECLARE_FIELD_CLASS;

public:
    NiPSysBoxEmitter(const char* name, uint32_t order, NiAVObject* emitterObject, float width,
                     float height, float depth);

    float GetWidth() const { return m_fWidth; }
    void SetWidth(float value) { m_fWidth = value; }
    float GetHeight() const { return m_fHeight; }
    void SetHeight(float value) { m_fHeight = value; }
    float GetDepth() const { return m_fDepth; }
    void SetDepth(float value) { m_fDepth = value; }

protected:
    NiPSysBoxEmitter() = default;
    void PlaceInVolume(const NiXform& transform, NiPoint3& position, NiPoint3& velocity) override;

    float m_fWidth = 0.0f;
    float m_fHeight = 0.0f;
    float m_fDepth = 0.0f;
};

extern template class NiFieldObject<NiPSysBoxEmitter, NiPSysVolumeEmitter>;
