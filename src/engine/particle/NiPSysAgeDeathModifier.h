#pragma once
// Ages every particle by its elapsed time and removes those past their life
// span, optionally spawning children at the moment of death.

#include "engine/particle/NiPSysModifier.h"

class NiPSysSpawnModifier;

class NiPSysAgeDeathModifier : public NiPSysModifier
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    NiPSysAgeDeathModifier() = default;

    bool GetSpawnOnDeath() const { return m_bSpawnOnDeath; }
    void SetSpawnOnDeath(bool spawn) { m_bSpawnOnDeath = spawn; }
    NiPSysSpawnModifier* GetSpawnModifier() const { return m_pkSpawnModifier; }
    void SetSpawnModifier(NiPSysSpawnModifier* modifier) { m_pkSpawnModifier = modifier; }

    void Update(float time, NiPSysData* data) override;

    NiObject* CreateCopy(NiCloneContext& context) override;
    void FinishCopy(NiCloneContext& context) override;
    void LoadBinary(NiSceneStream& stream) override;
    void LinkObjects(NiSceneStream& stream) override;
    bool RegisterForStream(NiSceneStream& stream) override;
    void SaveBinary(NiSceneStream& stream) override;
    bool IsEqual(const NiObject* other) const override;
    void GetDebugStrings(NiDebugStrings& strings) const override;

private:
    bool m_bSpawnOnDeath = false;
    // A modifier of the system; not counted.
    NiPSysSpawnModifier* m_pkSpawnModifier = nullptr;
};

using NiPSysAgeDeathModifierPtr = NiRefPtr<NiPSysAgeDeathModifier>;
