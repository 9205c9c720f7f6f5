#pragma once
// Swirls particles around an axis through the field object.

#include "engine/main/math/NiPoint3.h"
#include "engine/particle/fields/NiPSysFieldModifier.h"

class NiPSysVortexFieldModifier : public NiPSysFieldModifier
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiPSysVortexFieldModifier();

    const NiPoint3& GetDirection() const { return m_kDirection; }
    void SetDirection(const NiPoint3& direction) { m_kDirection = direction; }

    void Update(float time, NiPSysData* data) override;

    NiObject* CreateCopy(NiCloneContext& context) override;
    void LoadBinary(NiSceneStream& stream) override;
    void SaveBinary(NiSceneStream& stream) override;
    bool IsEqual(const NiObject* other) const override;
    void GetDebugStrings(NiDebugStrings& strings) const override;

private:
    NiPoint3 m_kDirection{0.0f, 0.0f, 0.0f};
};

using NiPSysVortexFieldModifierPtr = NiRefPtr<NiPSysVortexFieldModifier>;
