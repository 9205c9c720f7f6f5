#pragma once
// Bends the horizontal motion of weather particles into the wind: each update
// pushes the velocity along the wind and rescales its horizontal part to the
// wind's strength; the vertical speed stays. Reports the base modifier's
// class.

#include "engine/particle/modifiers/NiPSysModifier.h"

class WindModifier : public NiPSysModifier
{
public:
    static constexpr uint32_t kOrder = 4000;

    WindModifier() : NiPSysModifier("WindModifier", kOrder) {}

    void Update(float time, NiPSysData* data) override;

    // The wind's direction in radians and its strength in units per second.
    void SetWind(float angle, float strength)
    {
        m_fWindAngle = angle;
        m_fWindStrength = strength;
    }
    float GetWindAngle() const { return m_fWindAngle; }
    float GetWindStrength() const { return m_fWindStrength; }

private:
    float m_fWindAngle = 0.0f;
    float m_fWindStrength = 0.0f;
    float m_fLastTime = 0.0f;
};

using WindModifierPtr = NiRefPtr<WindModifier>;
