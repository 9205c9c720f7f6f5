#pragma once
// The per-particle state beside the drawn arrays: motion, age and lineage.
// Its stream form is 40 bytes in field order.

#include "engine/main/math/NiPoint3.h"

#include <cstdint>

class NiSceneStream;

struct NiPSysParticleRecord
{
    NiPoint3 m_kVelocity{0.0f, 0.0f, 0.0f};
    NiPoint3 m_kRotationAxis{1.0f, 0.0f, 0.0f};
    float m_fAge = 0.0f;
    float m_fLifeSpan = 0.0f;
    // The system time up to which the particle's motion has been applied.
    float m_fLastUpdate = 0.0f;
    uint16_t m_usGeneration = 0;
    uint16_t m_usCode = 0;

    void LoadBinary(NiSceneStream& stream);
    void SaveBinary(NiSceneStream& stream) const;
    bool operator==(const NiPSysParticleRecord& other) const;
};
