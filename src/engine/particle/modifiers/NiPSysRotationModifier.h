#pragma once
// Spins every particle about its own axis at a fixed angular speed and gives
// each new particle its axis, random or fixed.

#include "engine/main/math/NiPoint3.h"
#include "engine/main/stream/NiFieldObject.h"
#include "engine/particle/modifiers/NiPSysModifier.h"

class NiPSysRotationModifier : public NiFieldObject<NiPSysRotationModifier, NiPSysModifier>
{
    NI_DECLARE_FIELD_CLASS;

public:
    NiPSysRotationModifier() = default;

    float GetRotationSpeed() const { return m_fRotationSpeed; }
    void SetRotationSpeed(float speed) { m_fRotationSpeed = speed; }
    bool GetRandomInitialAxis() const { return m_bRandomInitialAxis; }
    void SetRandomInitialAxis(bool random) { m_bRandomInitialAxis = random; }
    const NiPoint3& GetInitialAxis() const { return m_kInitialAxis; }
    void SetInitialAxis(const NiPoint3& axis) { m_kInitialAxis = axis; }

    void Update(float time, NiPSysData* data) override;
    void InitializeNewParticle(NiPSysData* data, uint16_t index) override;

private:
    float m_fRotationSpeed = 0.0f;
    bool m_bRandomInitialAxis = true;
    NiPoint3 m_kInitialAxis{1.0f, 0.0f, 0.0f};
};

extern template class NiFieldObject<NiPSysRotationModifier, NiPSysModifier>;

using NiPSysRotationModifierPtr = NiRefPtr<NiPSysRotationModifier>;
