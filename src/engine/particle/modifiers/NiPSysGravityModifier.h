/*
 * Holds the settings of the gravity modifier. The setters store their values unchecked, and Update
 * reads them afresh, so a change takes effect at the next update.
 */
#pragma once
// Accelerates particles along an axis (planar gravity) or towards a point
// (spherical gravity) given by a scene object, with optional decay with
// distance and random turbulence.

#include "engine/main/math/NiPoint3.h"
#include "engine/main/stream/NiFieldObject.h"
#include "engine/particle/modifiers/NiPSysModifier.h"

class NiAVObject;

class NiPSysGravityModifier : public NiFieldObject<NiPSysGravityModifier, NiPSysModifier>
{
    NI_DECLARE_FIELD_CLASS;

public:
    enum ForceType : int32_t
    {
        FORCE_PLANAR = 0,
        FORCE_SPHERICAL = 1
    };

    NiPSysGravityModifier() = default;

    NiAVObject* GetGravityObject() const { return m_pkGravityObj; }
    // Null turns the modifier off. The pointer is not counted, so it must be cleared or replaced
    // before the object is destroyed.
    void SetGravityObject(NiAVObject* object) { m_pkGravityObj = object; }
    const NiPoint3& GetGravityAxis() const { return m_kGravityAxis; }
    void SetGravityAxis(const NiPoint3& axis) { m_kGravityAxis = axis; }
    float GetDecay() const { return m_fDecay; }
    void SetDecay(float decay) { m_fDecay = decay; }
    float GetStrength() const { return m_fStrength; }
    void SetStrength(float strength) { m_fStrength = strength; }
    int32_t GetForceType() const { return m_eForceType; }
    // A value outside ForceType selects neither kind of pull.
    void SetForceType(int32_t type) { m_eForceType = type; }
    float GetTurbulence() const { return m_fTurbulence; }
    void SetTurbulence(float turbulence) { m_fTurbulence = turbulence; }
    float GetTurbulenceScale() const { return m_fScale; }
    void SetTurbulenceScale(float scale) { m_fScale = scale; }

    void Update(float time, NiPSysData* data) override;

private:
    // Owned by the scene.
    NiAVObject* m_pkGravityObj = nullptr;
    // Given in the gravity object's own space and turned by its frame on each update, so rotating
    // the object turns the pull.
    NiPoint3 m_kGravityAxis{1.0f, 0.0f, 0.0f};
    // Exponential falloff per unit of distance; 0 keeps the force constant.
    float m_fDecay = 0.0f;
    float m_fStrength = 1.0f;
    int32_t m_eForceType = FORCE_PLANAR;
    float m_fTurbulence = 0.0f;
    // Multiplies m_fTurbulence and has no effect while that is 0.
    float m_fScale = 1.0f;
};

extern template class NiFieldObject<NiPSysGravityModifier, NiPSysModifier>;

using NiPSysGravityModifierPtr = NiRefPtr<NiPSysGravityModifier>;
