#pragma once
// The base of the force fields anchored at a scene object (the field
// object): a magnitude, an attenuation with distance and an optional maximum
// distance beyond which particles feel nothing.

#include "engine/main/math/NiXform.h"
#include "engine/main/stream/NiFieldObject.h"
#include "engine/particle/NiPSysData.h"
#include "engine/particle/modifiers/NiPSysModifier.h"

class NiAVObject;

class NiPSysFieldModifier : public NiFieldObject<NiPSysFieldModifier, NiPSysModifier>
{
    NI_DECLARE_ABSTRACT_FIELD_CLASS;

public:
    NiAVObject* GetFieldObj() const { return m_pkFieldObj; }
    void SetFieldObj(NiAVObject* object) { m_pkFieldObj = object; }
    float GetMagnitude() const { return m_fMagnitude; }
    void SetMagnitude(float magnitude) { m_fMagnitude = magnitude; }
    float GetAttenuation() const { return m_fAttenuation; }
    void SetAttenuation(float attenuation) { m_fAttenuation = attenuation; }
    bool GetUseMaxDistance() const { return m_bUseMaxDistance; }
    void SetUseMaxDistance(bool use) { m_bUseMaxDistance = use; }
    float GetMaxDistance() const { return m_fMaxDistance; }
    // Also sets its square.
    void SetMaxDistance(float distance);
    float GetMaxDistanceSqr() const { return m_fMaxDistanceSqr; }

protected:
    NiPSysFieldModifier() = default;

    // False when the field acts on nothing this update: no active particles
    // or no field object. Otherwise the field object's frame in particle
    // space.
    bool GetFieldFrame(const NiPSysData& data, NiXform& frame) const;
    // Whether a particle this far (squared) from the field object feels it.
    bool InRange(float distanceSquared) const
    {
        return !m_bUseMaxDistance || distanceSquared <= m_fMaxDistanceSqr;
    }
    // Runs act(record, offset) for every active particle in range, offset
    // being its position less origin.
    template <class Act>
    void ForEachInRange(const NiPSysData& data, const NiPoint3& origin, Act act) const
    {
        NiPSysParticleRecord* records = data.GetParticleInfo();
        const NiPoint3* positions = data.GetVertices();
        for (uint16_t i = 0; i < data.GetActiveVertexCount(); ++i)
        {
            const NiPoint3 offset = positions[i] - origin;
            if (InRange(offset.SqrLength()))
            {
                act(records[i], offset);
            }
        }
    }

    // Owned by the scene.
    NiAVObject* m_pkFieldObj = nullptr;
    float m_fMagnitude = 0.0f;
    float m_fAttenuation = 0.0f;
    bool m_bUseMaxDistance = false;
    float m_fMaxDistance = 0.0f;
    float m_fMaxDistanceSqr = 0.0f;
};

extern template class NiFieldObject<NiPSysFieldModifier, NiPSysModifier>;

using NiPSysFieldModifierPtr = NiRefPtr<NiPSysFieldModifier>;
