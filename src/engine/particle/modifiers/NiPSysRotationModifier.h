/*
 * Pairs a spin speed shared by the whole system with a rule for choosing each particle's axis. The
 * axis is drawn once, when a particle is initialised, while the speed is read at each update.
 */
#pragma once
// Spins every particle about its own axis at a fixed angular speed and gives
// each new particle its axis, random or fixed.

#include "engine/main/stream/NiFieldObject.h"
#include "engine/particle/modifiers/NiPSysModifier.h"
#include "engine/particle/modifiers/NiPSysSpinAxis.h"

class NiPSysRotationModifier : public NiFieldObject<NiPSysRotationModifier, NiPSysModifier>
{
    NI_DECLARE_FIELD_CLASS;

public:
    NiPSysRotationModifier() = default;

    float GetRotationSpeed() const { return m_fRotationSpeed; }
    // Takes effect at the next Update, for existing particles too.
    void SetRotationSpeed(float speed) { m_fRotationSpeed = speed; }
    bool GetRandomInitialAxis() const { return m_kInitialAxis.m_bRandom; }
    void SetRandomInitialAxis(bool random) { m_kInitialAxis.m_bRandom = random; }
    const NiPoint3& GetInitialAxis() const { return m_kInitialAxis.m_kAxis; }
    // Used only while the random flag is off, and only by particles initialised afterwards.
    void SetInitialAxis(const NiPoint3& axis) { m_kInitialAxis.m_kAxis = axis; }

    void Update(float time, NiPSysData* data) override;
    void InitializeNewParticle(NiPSysData* data, uint16_t index) override;

private:
    // Radians per unit of time.
    float m_fRotationSpeed = 0.0f;
    NiPSysSpinAxis m_kInitialAxis;
};

extern template class NiFieldObject<NiPSysRotationModifier, NiPSysModifier>;

using NiPSysRotationModifierPtr = NiRefPtr<NiPSysRotationModifier>;
