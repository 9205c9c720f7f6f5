#pragma once
// Wind: particles slower than the wind along it are pushed towards its
// velocity. The wind blows along a direction, may be carried by the field
// object's own motion, and may spread out of the object in a cone.

#include "engine/main/math/NiPoint3.h"
#include "engine/main/stream/NiFieldObject.h"
#include "engine/particle/fields/NiPSysFieldModifier.h"
#include "engine/particle/fields/NiPSysSpreadCone.h"

class NiPSysAirFieldModifier : public NiFieldObject<NiPSysAirFieldModifier, NiPSysFieldModifier>
{
    NI_DECLARE_FIELD_CLASS;

public:
    NiPSysAirFieldModifier();

    const NiPoint3& GetDirection() const { return m_kDirection; }
    const NiPoint3& GetUnitDirection() const { return m_kUnitDirection; }
    // Also derives the unit direction; a zero direction gives (1, 0, 0).
    void SetDirection(const NiPoint3& direction);
    float GetAirFriction() const { return m_fAirFriction; }
    void SetAirFriction(float friction) { m_fAirFriction = friction; }
    float GetInheritVelocity() const { return m_fInheritVelocity; }
    void SetInheritVelocity(float inherit) { m_fInheritVelocity = inherit; }
    bool GetInheritRotation() const { return m_bInheritRotation; }
    void SetInheritRotation(bool inherit) { m_bInheritRotation = inherit; }
    // Kept and streamed; the update does not use it.
    bool GetComponentOnly() const { return m_bComponentOnly; }
    void SetComponentOnly(bool only) { m_bComponentOnly = only; }
    bool GetEnableSpread() const { return m_kSpread.m_bEnabled; }
    void SetEnableSpread(bool enable) { m_kSpread.m_bEnabled = enable; }
    float GetSpread() const { return m_kSpread.m_fSpread; }
    void SetSpread(float spread) { m_kSpread.m_fSpread = spread; }

    void Update(float time, NiPSysData* data) override;

private:
    // Where the field object was at the last update; FLT_MAX before any.
    NiPoint3 m_kLastFieldPosition;
    float m_fLastFieldTime;
    NiPoint3 m_kDirection;
    NiPoint3 m_kUnitDirection;
    float m_fAirFriction = 0.0f;
    float m_fInheritVelocity = 0.0f;
    bool m_bInheritRotation = false;
    bool m_bComponentOnly = false;
    NiPSysSpreadCone m_kSpread;
};

extern template class NiFieldObject<NiPSysAirFieldModifier, NiPSysFieldModifier>;

using NiPSysAirFieldModifierPtr = NiRefPtr<NiPSysAirFieldModifier>;
