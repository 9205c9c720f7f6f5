#pragma once
// Pushes particles away from a scene object (a point, an axis or a plane)
// with a speed change that may decay with distance.

#include "engine/main/math/NiPoint3.h"
#include "engine/main/stream/NiFieldObject.h"
#include "engine/particle/modifiers/NiPSysModifier.h"

class NiAVObject;

class NiPSysBombModifier : public NiFieldObject<NiPSysBombModifier, NiPSysModifier>
{
    NI_DECLARE_FIELD_CLASS;

public:
    enum DecayType : int32_t
    {
        NONE = 0,
        LINEAR = 1,
        EXPONENTIAL = 2
    };
    enum SymmType : int32_t
    {
        SPHERICAL = 0,
        CYLINDRICAL = 1,
        PLANAR = 2
    };

    NiPSysBombModifier() = default;

    NiAVObject* GetBombObject() const { return m_pkBombObj; }
    void SetBombObject(NiAVObject* object) { m_pkBombObj = object; }
    const NiPoint3& GetBombAxis() const { return m_kBombAxis; }
    void SetBombAxis(const NiPoint3& axis) { m_kBombAxis = axis; }
    float GetDecay() const { return m_fDecay; }
    void SetDecay(float decay) { m_fDecay = decay; }
    float GetDeltaV() const { return m_fDeltaV; }
    void SetDeltaV(float deltaV) { m_fDeltaV = deltaV; }
    int32_t GetDecayType() const { return m_eDecayType; }
    void SetDecayType(int32_t type) { m_eDecayType = type; }
    int32_t GetSymmType() const { return m_eSymmType; }
    void SetSymmType(int32_t type) { m_eSymmType = type; }

    void Update(float time, NiPSysData* data) override;

private:
    // The push direction and the distance that decays it; a zero direction
    // where the symmetry gives none (a particle at the bomb itself).
    void DirectionAndDistance(const NiPoint3& offset, const NiPoint3& axis, NiPoint3& direction,
                              float& distance) const;
    float DecayFactor(float distance) const;

    // Owned by the scene.
    NiAVObject* m_pkBombObj = nullptr;
    NiPoint3 m_kBombAxis{1.0f, 0.0f, 0.0f};
    float m_fDecay = 0.0f;
    float m_fDeltaV = 0.0f;
    int32_t m_eDecayType = NONE;
    int32_t m_eSymmType = SPHERICAL;
};

extern template class NiFieldObject<NiPSysBombModifier, NiPSysModifier>;

using NiPSysBombModifierPtr = NiRefPtr<NiPSysBombModifier>;
