#pragma once
// Removes part of each particle's velocity along an axis every thirtieth of a
// second, fading out between a range and a falloff distance from a scene
// object.

#include "engine/main/math/NiPoint3.h"
#include "engine/main/stream/NiFieldObject.h"
#include "engine/particle/modifiers/NiPSysModifier.h"

#include <cfloat>

class NiAVObject;

class NiPSysDragModifier : public NiFieldObject<NiPSysDragModifier, NiPSysModifier>
{
    NI_DECLARE_FIELD_CLASS;

public:
    NiPSysDragModifier() = default;

    NiAVObject* GetDragObject() const { return m_pkDragObj; }
    void SetDragObject(NiAVObject* object) { m_pkDragObj = object; }
    const NiPoint3& GetDragAxis() const { return m_kDragAxis; }
    void SetDragAxis(const NiPoint3& axis) { m_kDragAxis = axis; }
    float GetPercentage() const { return m_fPercentage; }
    void SetPercentage(float percentage) { m_fPercentage = percentage; }
    float GetRange() const { return m_fRange; }
    void SetRange(float range) { m_fRange = range; }
    float GetRangeFalloff() const { return m_fFalloff; }
    void SetRangeFalloff(float falloff) { m_fFalloff = falloff; }

    void Update(float time, NiPSysData* data) override;

private:
    // Owned by the scene.
    NiAVObject* m_pkDragObj = nullptr;
    NiPoint3 m_kDragAxis{1.0f, 0.0f, 0.0f};
    float m_fPercentage = 0.05f;
    float m_fRange = FLT_MAX;
    float m_fFalloff = FLT_MAX;
};

extern template class NiFieldObject<NiPSysDragModifier, NiPSysModifier>;

using NiPSysDragModifierPtr = NiRefPtr<NiPSysDragModifier>;
